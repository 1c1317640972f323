/*
 * Fills a ring while the player stands on the pad and raises the speed buff event when it is full.
 * The trigger handlers start and stop the Fill routine, and progressFillCoroutine tells whether
 * one is running. The arc value runs backwards: 360 is the idle ring and 0 the full one.
 */
#include "game/world/Constructions/BoostPad.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/Event/RegisterBuffDurationForTracking.h"
#include "packages/core/EventManager/EventManager.h"

void BoostPad::Awake() {
    if (engine::SpriteRenderer* ring = activateBuffProgress.get()) progressImageMat = ring->material();
    if (progressImageMat) SetArc(360.0f);
}

void BoostPad::SetArc(float value) {
    if (progressImageMat) progressImageMat->SetFloat(MatPropertyName, value);
}

void BoostPad::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    if (!dataUpdated) Init();
    if (progressFillCoroutine) {
        StopCoroutine(progressFillCoroutine);
        SetArc(0.0f);
        progressFillCoroutine = {};
    }
    progressFillCoroutine = StartCoroutine(Fill());
}

void BoostPad::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    if (!progressFillCoroutine) return;
    // Stopping the routine before its end means the event is never raised, so leaving early grants
    // nothing.
    StopCoroutine(progressFillCoroutine);
    SetArc(360.0f);
    progressFillCoroutine = {};
}

engine::Routine BoostPad::Fill() {
    const float start = progressImageMat ? progressImageMat->GetFloat(MatPropertyName) : 360.0f;
    const float span = buffActivateAfter_InSeconds;
    float elapsed = 0.0f;
    while (elapsed < span) {
        elapsed += engine::Time::deltaTime();
        // From 360 with a span of 5 seconds, 2.5 seconds on the pad give 360 - 360 * 0.5 = 180.
        SetArc(start + (0.0f - start) * std::clamp(span > 0.0f ? elapsed / span : 1.0f, 0.0f, 1.0f));
        // Leaves without waiting another frame, so the buff comes in the frame that completes the
        // ring.
        if (elapsed >= span) break;
        co_await engine::NextFrame{};
    }
    SetArc(0.0f);
    RegisterBuffDurationForTracking buff(BuffType::SpeedBuff, 0, 0, 30, true);
    Ostrel::Core::EventManager::Instance().Raise(buff);
    progressFillCoroutine = {};
    SetArc(360.0f);
}
