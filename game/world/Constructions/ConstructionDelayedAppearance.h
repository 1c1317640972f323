#pragma once
// A building of the map that shows up only from a given day, with an optional placeholder before.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

class ConstructionDelayedAppearance : public engine::Component {
public:
    int dayToAppear = 0;
    std::vector<engine::Ref<engine::Collider>> constructionPartsColliders;
    engine::Ref<engine::GameObject> visibleAnimation;
    engine::Ref<engine::GameObject> fakeObject;

    void ChangeVisility(bool visible);
    void ChangePartsColliders(bool on);
    int GetDayToAppear() const { return dayToAppear; }
    // Lists every collider of the building and its children.
    void CollectColliders();
};
