/*
 * Finds the descendants that carry the authored name, turns them into containers and asks each
 * listed container for a random set. The search fills the object list that building and reverting
 * walk; collecting fills the separate container list that Init reads, so it has to run after
 * building.
 */
#include "game/world/ItemRespawner/ItemSetSpawner.h"

#include "engine/core/Transform.h"

namespace {
// Depth-first, `t` itself not tested. The search continues below a match, so a match nested inside
// another is listed too.
void Under(engine::Transform* t, const std::string& name, std::vector<engine::Ref<engine::GameObject>>& out) {
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        if (child->gameObject()->name() == name) out.emplace_back(child->gameObject());
        Under(child, name, out);
    }
}
}  // namespace

void ItemSetSpawner::Init() {
    for (auto& container : itemSetContainers)
        if (container) container->ActivateRandomSet();
}

void ItemSetSpawner::FindObjectsWithName() {
    gameObjectsWithSpecifiedName.clear();
    Under(transform(), gameObjectNameToBecomeContainer, gameObjectsWithSpecifiedName);
}

void ItemSetSpawner::BuildContainers() {
    for (auto& go : gameObjectsWithSpecifiedName)
        if (go && !go->GetComponent<ItemSetContainer>()) go->AddComponent<ItemSetContainer>();
}

void ItemSetSpawner::RevertContainers() {
    for (auto& go : gameObjectsWithSpecifiedName)
        if (go)
            if (auto* container = go->GetComponent<ItemSetContainer>()) engine::Object::DestroyImmediate(container);
}

void ItemSetSpawner::CollectContainers() {
    itemSetContainers.clear();
    for (ItemSetContainer* c : GetComponentsInChildren<ItemSetContainer>(true)) itemSetContainers.emplace_back(c);
}
