#pragma once
// Turns the objects of one authored name into item-set containers and shows one set of each.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/world/ItemRespawner/ItemSetContainer.h"

class ItemSetSpawner : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> gameObjectsWithSpecifiedName;
    std::vector<engine::Ref<ItemSetContainer>> itemSetContainers;
    std::string gameObjectNameToBecomeContainer;

    // A random set of every container, in list order (the run's start-up does not call it).
    void Init();

    // Authoring.
    void FindObjectsWithName();
    void BuildContainers();
    void RevertContainers();
    void CollectContainers();
};
