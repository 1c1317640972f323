/*
 * Drives production by the day: enabling subscribes to the run-start and day events and notes
 * today's day, and a later day event calls the derived class's Produce once the row's interval has
 * passed. Init ties the same Produce and RemoveProduced to the item's effect and its undo.
 */
#include "game/world/Constructions/Producer.h"

#include "game/core/Controllers/GameController.h"
#include "game/core/Controllers/TimeController.h"
#include "game/core/Managers/GameManager.h"
#include "packages/core/EventManager/EventManager.h"

void Producer::OnEnable() {
    CraftItemBase::OnEnable();
    auto& bus = Ostrel::Core::EventManager::Instance();
    bus.AddListener<CraftItemSelfUpdate>(this, &Producer::OnSelfUpdate);
    bus.AddListener<UpdateDay>(this, &Producer::OnDayEvent);
    StartUpToday();
}

void Producer::OnDisable() {
    CraftItemBase::OnDisable();
    auto& bus = Ostrel::Core::EventManager::Instance();
    bus.RemoveListener<CraftItemSelfUpdate>(this, &Producer::OnSelfUpdate);
    bus.RemoveListener<UpdateDay>(this, &Producer::OnDayEvent);
}

void Producer::StartUpToday() {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    Hollowmere::TimeController* clock = hub ? hub->_timeController.get() : nullptr;
    if (!Tarnwick::GameManager::Instance() || !clock) return;
    StartUp(clock->GetDay());
}

void Producer::StartUp(int day) {
    lastSpawnedDay = day;
    if (!dataUpdated) Init();
}

void Producer::Init() {
    LoadRow();
    itemEffect = [this] {
        // Placing restarts the count before producing, so the next production comes a full
        // interval after this day.
        StartUpToday();
        Produce();
    };
    itemUndoEffect = [this] { RemoveProduced(); };
}

void Producer::OnDay(UpdateDay& e) {
    if (!dataUpdated) return;
    // Without a row there is no interval: nothing is produced.
    if (!contructionData) return;
    // With lastSpawnedDay 4 and an interval of 3, days 5 and 6 pass and day 7 produces.
    if (e.day - lastSpawnedDay >= RefreshInterval()) {
        Produce();
        lastSpawnedDay = e.day;
    }
}
