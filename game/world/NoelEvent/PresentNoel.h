#pragma once
// A Christmas present: opens when the event record arrives while the Christmas switch is on,
// and is gone 3 s later.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/core/Event/ChangeNoelEvent.h"

class PresentNoel : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;

    void OnEnable() override;
    void OnDisable() override;
    void SetAnim(ChangeNoelEvent& e);

private:
    engine::Routine CloseLater();
    bool listening_ = false;
};
