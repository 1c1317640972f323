#pragma once
// A small campfire: lit while the big fire has fuel. Inside a lit torch the player heals and the
// flashlight recharges; its obstacle keeps creatures out, unless the boss stands in it.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/core/Event/ChangePlayerLightEvent.h"
#include "game/core/Event/UpdateTorch.h"
#include "game/world/Constructions/CraftItemBase.h"

class Torch : public CraftItemBase {
public:
    static constexpr float kGlowScale = 17.0f;  // the lit glow's uniform scale
    bool torchStatus = false;
    bool bossInside = false;
    engine::Ref<engine::ParticleSystem> fire;
    engine::Ref<engine::GameObject> fakeLight;
    engine::Vector3 fireOGSize = engine::Vector3::one();
    engine::Ref<engine::NavMeshObstacle> obstacle;
    ChangePlayerLightEvent changePlayerLight;
    engine::Tween changeFireIntensityAnimation;
    engine::Tween fireAnimation;
    bool playerCheck = false;
    bool allowHpRegen = true;

    bool _bossInside() const { return bossInside; }

    void OnEnable() override;
    void OnDisable() override;
    void Init() override;
    void ChangeTorchStatus(bool lit);
    void UpdateTorchStatus(UpdateTorch& e);
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // The player stands inside a lit torch.
    static bool PlayerInLitTorch();

private:
    void OnSelfUpdate(CraftItemSelfUpdate&);
    static bool CampfireHasFuel();
    static inline std::vector<engine::Ref<Torch>> active_;
};
