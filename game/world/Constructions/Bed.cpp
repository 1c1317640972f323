/*
 * Adds the bed's bonus days to the time controller and takes them back. Init stores the two steps
 * as the base class's effects, and a CraftItemSelfUpdate event also applies the bonus.
 * effectActivated keeps both routes from adding it twice.
 */
#include "game/world/Constructions/Bed.h"

#include "engine/core/Debug.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Controllers/TimeController.h"
#include "packages/core/EventManager/EventManager.h"

namespace {
Hollowmere::TimeController* Clock() {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    return hub ? hub->_timeController.get() : nullptr;
}
}  // namespace

void Bed::OnEnable() {
    CraftItemBase::OnEnable();
    Ostrel::Core::EventManager::Instance().AddListener<CraftItemSelfUpdate>(this, &Bed::OnSelfUpdate);
}

void Bed::OnDisable() {
    CraftItemBase::OnDisable();
    Ostrel::Core::EventManager::Instance().RemoveListener<CraftItemSelfUpdate>(this, &Bed::OnSelfUpdate);
}

void Bed::Init() {
    LoadRow();
    // ActivateItemEffect and DeactivateItemEffect in the base class call these, after running Init
    // if the row has not been loaded.
    itemEffect = [this] { ApplyEffect(); };
    itemUndoEffect = [this] { ReverseEffect(); };
}

void Bed::ApplyEffect() {
    // Each further event ends here until ReverseEffect clears the flag.
    if (effectActivated) return;
    if (!contructionData) {
        engine::Debug::LogWarningFormat("[Bed] no construction row for {0}: no bonus days", ToString(craftItemId));
        return;
    }
    if (auto* clock = Clock()) clock->ChangeDayIncrementBonus(contructionData->DayIncrementBonus, false);
    effectActivated = true;
}

void Bed::ReverseEffect() {
    if (!effectActivated || !contructionData) return;
    // Passes the same amount as ApplyEffect, with the flag turned to true to undo it.
    if (auto* clock = Clock()) clock->ChangeDayIncrementBonus(contructionData->DayIncrementBonus, true);
    effectActivated = false;
}
