#pragma once
// One saucer group: the saucer and the alien zone under it, present or absent together.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GuardZone;
class UFOAnimation;

class AlienGroupController : public engine::Component {
public:
    int groupID = 0;  // the group's sibling index + 1
    engine::Ref<UFOAnimation> ufoAnimation;
    engine::Ref<GuardZone> enemyZone;

    // The group lands with its aliens, wherever the player is.
    void Activate();
    void Deactivate();
    int GetGroupID() const { return groupID; }
};
