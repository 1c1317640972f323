#pragma once
// Alternative arrangements of loose items (the container's children); one random one is shown.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class ItemSetContainer : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> itemSets;
    engine::Ref<engine::GameObject> currentlyActiveSetRef;
    int chosenSetNumber = 0;
    bool hasBeenSetup = false;

    // Once: every arrangement hidden.
    void Init();
    // Shows one arrangement drawn at random; those shown before stay as they are.
    void ActivateRandomSet();
    // Authoring: the arrangements are the container's children, in order.
    void CollectSets();
};
