/*
 * Times an effect's life from being enabled to going back to the pool. OnEnable plays it and
 * starts WaitToDestroy, which either returns it directly or goes on through StopAndDestroy for a
 * second wait.
 */
#include "game/core/Others/Effect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Managers/GameManager.h"

namespace Tarnwick {

// With clearParticle there is one wait of waitToDestroyTime. Otherwise the two add up: 0.5 to stop
// and 2 to destroy return the effect after 2.5 seconds.
void Effect::Awake() {
    if (clearParticle) {
        waitToStop = waitToDestroyTime;
        hasSecondWait = false;
    } else {
        waitToStop = waitToStopTime;
        waitToDestroy = waitToDestroyTime;
        hasSecondWait = true;
    }
}

void Effect::OnEnable() {
    if (isLoop || !seftDestroy) return;
    if (trail) trail->Clear();
    if (particleSystem) particleSystem->Play(true);
    StartCoroutine(WaitToDestroy());
}

void Effect::OnDisable() { StopEmitting(); }

void Effect::StopEmitting() {
    if (particleSystem)
        particleSystem->Stop(true, clearParticle ? engine::ParticleSystemStopBehavior::StopEmittingAndClear
                                                 : engine::ParticleSystemStopBehavior::StopEmitting);
    if (trail) trail->Clear();
}

void Effect::SetInfo(const engine::Vector3& up) {
    // A length of about a millionth or less has no usable direction to normalize.
    if (up.sqrMagnitude() <= 1e-12f) return;
    transform()->SetUp(up.normalized());
}

engine::Routine Effect::WaitToDestroy() {
    co_await engine::WaitForSeconds{waitToStop};
    if (clearParticle) {
        DestroyEffect();
        co_return;
    }
    StartCoroutine(StopAndDestroy());
}

engine::Routine Effect::StopAndDestroy() {
    StopEmitting();
    co_await engine::WaitForSeconds{waitToDestroy};
    DestroyEffect();
}

// Skips the first wait and stops the emission at once.
void Effect::WaitAndDestroyEffect() { StartCoroutine(StopAndDestroy()); }

void Effect::DestroyEffect() {
    // Detached and rescaled before the return, so the next use does not inherit this parent or
    // scale.
    transform()->SetParent(nullptr, true);
    transform()->SetLocalScale(rootScale);
    if (GameManager* gm = GameManager::Instance()) {
        gm->objectPool.DestroyEffect(effectType, gameObject());
    } else {
        // With no pool to go back to it is only switched off.
        gameObject()->SetActive(false);
    }
}

}  // namespace Tarnwick
