/*
 * Counts an angle down from 360 degrees while isFill is set, mirrors it into the material and
 * invokes action at zero. At 1000 degrees per second a full run takes 0.36 s. Call ResetProcess
 * before another run, since the angle is left at or below zero.
 */
#include "game/ui/Effects/ProgressReward.h"

#include <fmt/format.h>

#include "engine/core/Time.h"

void ProgressReward::Awake() {
    if (engine::SpriteRenderer* s = sprite.get()) {
        // A ring without a material still needs one to hold its angle.
        if (!s->sharedMaterial()) s->SetSharedMaterial(std::make_shared<engine::Material>("Sprites/Default"));
        material = s->material();
    }
    speed = 1000.0f;
    ResetProcess();
}

void ProgressReward::ResetProcess() {
    isFill = false;
    angle = 360.0f;
    if (material) material->SetFloat(_name, 360.0f);
}

void ProgressReward::SetTextInfoReward(int cur, int max) {
    if (engine::TextMesh* t = txtInfoReward.get()) t->SetText(fmt::format("{0}/{1}", cur, max));
}

void ProgressReward::OnTickableUpdated(float) {
    if (!isFill) return;
    angle -= speed * engine::Time::deltaTime();
    if (material) material->SetFloat(_name, angle);
    if (angle <= 0.0f) {
        // Cleared before the callbacks, so one of them can set it again to start a new run.
        isFill = false;
        action.Invoke();
    }
}
