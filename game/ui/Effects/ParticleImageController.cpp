/*
 * Plays the reward bursts and, when asked, runs a callback shortly after a burst's first particle
 * finishes. The object hands itself to PlayerProfiles in Start and withdraws in OnDestroy, so the
 * profile is not left with a pointer to a dead object. Cup and gold bursts that are not assigned
 * here are borrowed from the UI root.
 */
#include "game/ui/Effects/ParticleImageController.h"

#include <memory>

#include "game/core/Managers/GameManager.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace {
engine::Routine CallAfter(float seconds, std::function<void()> fn) {
    // Real time, so the callback still comes while game time is stopped.
    co_await engine::WaitForSecondsRealtime{seconds};
    if (fn) fn();
}
}  // namespace

void ParticleImageController::OnEnable() { TakeMissingFromRoot(); }

void ParticleImageController::Start() { Tarnwick::PlayerProfiles::SetFeedback(this); }

void ParticleImageController::OnDestroy() { Tarnwick::PlayerProfiles::SetFeedback(nullptr); }

void ParticleImageController::TakeMissingFromRoot() {
    UIMainManager* root = UIMainManager::Instance();
    if (!root) return;
    // Only empty references are filled, so a burst assigned to this object wins over the root's.
    if (!cupEffect) cupEffect = root->cupEffetc;
    if (!goldEffect) goldEffect = root->goldEffect;
}

void ParticleImageController::PlayCupAttaction(std::function<void()> onComplete) {
    TakeMissingFromRoot();
    PlayWithCallback(cupEffect.get(), std::move(onComplete));
}

void ParticleImageController::PlayDollaAttaction(std::function<void()> onComplete) {
    PlayWithCallback(goldEffect.get(), std::move(onComplete));
}

void ParticleImageController::PlayAmmoAttaction(AmmoType ammoType) {
    engine::UiParticleBurst* burst = AmmoBurst(ammoType);
    if (!burst) return;
    tempParticleImageRef = burst;
    burst->Play();
}

void ParticleImageController::Vibrate(VibraType type) {
    if (Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance()) gm->data.vibrationData.SetVibra(type);
}

void ParticleImageController::PlayWithCallback(engine::UiParticleBurst* burst, std::function<void()> onComplete) {
    // Without a burst nothing plays and onComplete is not called.
    if (!burst) return;
    burst->Play();
    // Each play listens once and then takes only its own listener away, so a burst started while
    // another's callback is pending keeps its own.
    auto id = std::make_shared<int>(0);
    // The listener stays registered through the delay, so this flag makes it ignore further events
    // of the burst in that time.
    auto fired = std::make_shared<bool>(false);
    engine::Ref<ParticleImageController> self(this);
    engine::Ref<engine::UiParticleBurst> b(burst);
    *id = burst->onFirstParticleFinished.AddListener([self, b, id, fired, onComplete] {
        if (*fired || !self) return;
        *fired = true;
        self->StartCoroutine(CallAfter(kCallbackDelay, [b, id, onComplete] {
            if (onComplete) onComplete();
            // The id was not yet known when the lambda was made; the shared int lets it read the
            // value AddListener returned later.
            if (b) b->onFirstParticleFinished.RemoveListener(*id);
        }));
    });
}

engine::UiParticleBurst* ParticleImageController::AmmoBurst(AmmoType type) const {
    switch (type) {
        case AmmoType::Revolver_Ammo: return revolverAmmoEffect.get();
        case AmmoType::Shotgun_Ammo: return shotgunAmmoEffect.get();
        case AmmoType::Crossbow_Ammo: return crossbowAmmoEffect.get();
        case AmmoType::RayGun_Ammo: return energyAmmoEffect.get();
        case AmmoType::SnowBall_Ammo: return snowballAmmoEffect.get();
        case AmmoType::FrozenShuriken_Ammo: return frozenShurikenAmmoEffect.get();
        // A type without a burst of its own gives null, and PlayAmmoAttaction then plays nothing.
        default: return nullptr;
    }
}
