/*
 * On each day change, hides the buildings whose day has not come and shows the others. A building
 * once shown leaves constructionsToCheck, so later events cost less and never hide it again.
 */
#include "game/world/Constructions/ConstructionManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "packages/core/EventManager/EventManager.h"

void ConstructionManager::OnEnable() {
    Ostrel::Core::EventManager::Instance().AddListener<UpdateDay>(this, &ConstructionManager::ChangeConstructionVisibility);
}

void ConstructionManager::OnDisable() {
    Ostrel::Core::EventManager::Instance().RemoveListener<UpdateDay>(this, &ConstructionManager::ChangeConstructionVisibility);
}

void ConstructionManager::ChangeConstructionVisibility(UpdateDay& e) {
    for (const auto& ref : constructionsToCheck) {
        ConstructionDelayedAppearance* building = ref.get();
        if (!building) continue;
        // A building set for day 5 is hidden on day 4 and shown on day 5, or on the first later
        // day that is announced.
        if (e.day < building->GetDayToAppear()) {
            building->ChangeVisility(false);
        } else {
            building->ChangeVisility(true);
            checkedConstructions.push_back(ref);
        }
    }
    // Removal waits until the loop above is over, because erasing inside it would invalidate its
    // iterators. Empty references go out in the same pass.
    std::erase_if(constructionsToCheck, [this](const engine::Ref<ConstructionDelayedAppearance>& r) {
        return !r || std::find(checkedConstructions.begin(), checkedConstructions.end(), r) != checkedConstructions.end();
    });
    checkedConstructions.clear();
}

void ConstructionManager::CollectConstructions() {
    constructionsToCheck.clear();
    for (auto* b : gameObject()->GetComponentsInChildren<ConstructionDelayedAppearance>(true)) constructionsToCheck.emplace_back(b);
}
