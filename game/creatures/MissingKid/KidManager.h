#pragma once
// Lost children: the rescued ones, saved under "R_Kid" as their KidType numbers joined by ",".
#include <vector>

#include "engine/core/Component.h"
#include "game/core/ScriptData/KidType.h"

class KidManager : public engine::Component {
public:
    static constexpr const char* kRescuedKey = "R_Kid";

    std::vector<KidType> rescuedKids;

    // Loads the rescued children (a missing key means none; unreadable pieces are skipped).
    virtual void SetInfor();
    bool IsKidRescued(KidType type) const;

    int SetInforCalls = 0;
};
