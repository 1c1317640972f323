#pragma once
// The night boss's view of what it hunts: the player or a bot.
namespace engine {
class Transform;
}

class IBossTarget {
public:
    virtual ~IBossTarget() = default;
    virtual bool IsDead() = 0;
    virtual bool InCampFire() = 0;
    virtual bool IsTarget() = 0;
    virtual engine::Transform* TargetTransform() = 0;
    virtual void WoftStartHunt() = 0;
    virtual void WoftStopHunt() = 0;
};
