#pragma once
// Lost children: the rescued ones, saved under "R_Kid" as their KidType numbers joined by ",".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ScriptData/KidType.h"

class Kid;

class KidManager : public engine::Component {
public:
    static constexpr const char* kRescuedKey = "R_Kid";

    std::vector<KidType> rescuedKids;

    // Loads the rescued children (a missing key means none; unreadable pieces are skipped).
    virtual void SetInfor();
    bool IsKidRescued(KidType type) const;

    int SetInforCalls = 0;

    // Used by the player's rescue (the children's own work replaces these recording stand-ins).
    virtual void RescueKid(Kid* kid) {
        lastRescued = kid;
        ++rescueCalls;
    }
    // The next kid still to be found, or none.
    virtual Kid* KidTarget() { return kidTarget.get(); }
    engine::Ref<Kid> kidTarget;
    Kid* lastRescued = nullptr;
    int rescueCalls = 0;
};
