#pragma once
// A lost child waiting in a guarded camp. Only what the player's rescue uses is here; its state
// changes are recorded.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/Others/Outline.h"
#include "game/core/ScriptData/KidType.h"

struct KidFollowState {};

class Kid : public engine::Component {
public:
    bool _isRescued = false;
    engine::Ref<Outline> outLine;
    KidType type = KidType::None;

    template <class S>
    void ChangeState() {
        ++stateChanges;
    }
    int stateChanges = 0;
};
