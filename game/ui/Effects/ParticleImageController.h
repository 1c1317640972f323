#pragma once
// The interface bursts that fly to the counters: cups to the rank, gold to the gold counter,
// ammunition to the bullet counter. It is the profile's feedback while the game scene runs.
#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/UiParticleBurst.h"
#include "game/core/Profiles/PlayerProfiles.h"
#include "game/core/ScriptData/AmmoType.h"
#include "packages/core/Singletons/Singleton.h"

class ParticleImageController : public Ostrel::Core::Singleton<ParticleImageController>, public Tarnwick::ProfileFeedback {
public:
    engine::Ref<engine::UiParticleBurst> cupEffect;
    engine::Ref<engine::UiParticleBurst> goldEffect;
    engine::Ref<engine::UiParticleBurst> revolverAmmoEffect;
    engine::Ref<engine::UiParticleBurst> shotgunAmmoEffect;
    engine::Ref<engine::UiParticleBurst> energyAmmoEffect;
    engine::Ref<engine::UiParticleBurst> snowballAmmoEffect;
    engine::Ref<engine::UiParticleBurst> crossbowAmmoEffect;
    engine::Ref<engine::UiParticleBurst> frozenShurikenAmmoEffect;
    engine::Ref<engine::UiParticleBurst> tempParticleImageRef;

    static constexpr float kCallbackDelay = 0.5f;

    void Init() override {}
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    virtual void PlayCupAttaction(std::function<void()> onComplete);
    virtual void PlayDollaAttaction(std::function<void()> onComplete);
    virtual void PlayAmmoAttaction(AmmoType ammoType);

    // The profile's feedback.
    void PlayCupBurst() override { PlayCupAttaction(nullptr); }
    void PlayGoldBurst() override { PlayDollaAttaction(nullptr); }
    void Vibrate(VibraType type) override;

private:
    void TakeMissingFromRoot();
    void PlayWithCallback(engine::UiParticleBurst* burst, std::function<void()> onComplete);
    engine::UiParticleBurst* AmmoBurst(AmmoType type) const;
};
