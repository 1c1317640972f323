/*
 * Counts days since the last production, draws them as an arc on a ring, and takes a fuel can from
 * the object pool once the interval has passed. StartUp sets the day the count begins; day events
 * then reach OnDay, which updates the ring and calls Produce when due. RemoveProduced hands the
 * last can back to the pool.
 */
#include "game/world/Constructions/OilRig.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/core/Managers/GameManager.h"

void OilRig::Awake() {
    if (engine::SpriteRenderer* ring = oilProgressImage.get()) progressImageMat = ring->material();
    if (progressImageMat) SetArc(360.0f);
}

void OilRig::SetArc(float value) {
    if (progressImageMat) progressImageMat->SetFloat(MatPropertyName, value);
}

// The result is at least 1, which OnDay needs because it divides by it.
int OilRig::Interval() const {
    const int row = RefreshInterval();
    if (row > 0) return row;
    return spawnOilEvery_X_Days > 0 ? spawnOilEvery_X_Days : 1;
}

void OilRig::StartUp(int day) {
    lastSpawnedDay = day;
    dayToSpawnOil = lastSpawnedDay + spawnOilEvery_X_Days;
    if (!dataUpdated) Init();
}

void OilRig::OnDay(UpdateDay& e) {
    currentDay = e.day;
    if (!dataUpdated) return;
    // The ring and the production share one interval.
    const int interval = Interval();
    // With an interval of 2, one day gone gives 1 * 360 / 2 = 180 degrees and two days give 360.
    // The clamp holds the arc at 360 when more days have passed.
    const float value = std::clamp(static_cast<float>(currentDay - lastSpawnedDay) * 360.0f / static_cast<float>(interval), 0.0f, 360.0f);
    tempValue = value;
    SetArc(value);
    if (e.day - lastSpawnedDay >= interval) {
        Produce();
        lastSpawnedDay = e.day;
        dayToSpawnOil = e.day + spawnOilEvery_X_Days;
        StartCoroutine(ResetRing());
    }
}

engine::Routine OilRig::ResetRing() {
    co_await engine::WaitForSecondsRealtime{3.0f};
    SetArc(360.0f);
}

void OilRig::Produce() {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    engine::GameObject* point = spawnPoint.get();
    if (!gm || !point) return;
    const engine::Vector3 at = point->transform()->position();
    auto* can = dynamic_cast<::Fuel*>(gm->objectPool.GetFuel(fuelID, at));
    if (!can) return;
    can->transform()->SetPosition(at);
    spawnedOil = can;
}

void OilRig::RemoveProduced() {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    ::Fuel* can = spawnedOil.get();
    // An inactive can is treated as already gone, so it is not handed to the pool again.
    if (!gm || !can || !can->gameObject()->activeInHierarchy()) return;
    gm->objectPool.DestroyFuel(fuelID, can->gameObject());
    spawnedOil = nullptr;
}
