#pragma once
// Lost children: the scene's children and the rescued ones, saved under "R_Kid" as their KidType
// numbers joined by "," in the order they were rescued.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/core/ScriptData/KidType.h"

class Kid;

class KidManager : public engine::Component {
public:
    static constexpr const char* kRescuedKey = "R_Kid";

    std::vector<engine::Ref<Kid>> _kids;
    // Every saved number is kept, also one naming no child, so a save never loses it.
    std::vector<int> _rescuedKids;
    float maxRadius = 5;
    float minRadius = 5;

    // Loads the rescued children (a missing key means none; unreadable pieces are skipped) and
    // sends those of the scene home to the fire.
    virtual void SetInfor();
    bool IsKidRescued(KidType type) const;
    // Adds the child's kind to the rescued ones and saves them at once; a second time nothing.
    void RescueKid(Kid* kid);
    // The first child still waiting to be found, or none.
    Kid* KidTarget() const;
    // A point minRadius to maxRadius from the fire, at its height.
    engine::Vector3 RandomPos() const;

private:
    void Save() const;
};
