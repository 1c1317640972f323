/*
 * Hides its item sets once, then shows one picked at random.
 */
#include "game/world/ItemRespawner/ItemSetContainer.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

void ItemSetContainer::Init() {
    if (hasBeenSetup) return;
    hasBeenSetup = true;
    for (auto& set : itemSets)
        if (set) set->SetActive(false);
}

void ItemSetContainer::ActivateRandomSet() {
    // Makes sure the sets are hidden even if Init was not called before; otherwise it returns at
    // once.
    Init();
    if (itemSets.empty()) return;
    const int count = static_cast<int>(itemSets.size());
    chosenSetNumber = count == 1 ? 0 : engine::Random::Range(0, count);
    currentlyActiveSetRef = itemSets[static_cast<std::size_t>(chosenSetNumber)];
    if (currentlyActiveSetRef) currentlyActiveSetRef->SetActive(true);
}

void ItemSetContainer::CollectSets() {
    itemSets.clear();
    engine::Transform* t = transform();
    // Takes direct children only, so deeper objects stay part of their set.
    for (int i = 0; i < t->childCount(); ++i) itemSets.emplace_back(t->GetChild(i)->gameObject());
}
