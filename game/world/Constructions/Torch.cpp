/*
 * Lights or puts out a torch according to the campfire's fuel, and grants the player healing while
 * they stand in a lit one. Placement, the self-update event and UpdateTorch all end in
 * ChangeTorchStatus, which sets the flags, the obstacle and the two scale animations. The trigger
 * methods track the player and the boss. Enabled torches share the static list active_, so that
 * leaving one torch can take the others into account.
 */
#include "game/world/Constructions/Torch.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTween.h"
#include "game/core/Controllers/GameController.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/world/Campfire/CampfireScript.h"
#include "game/world/Flashlight/PlayerLightController.h"
#include "packages/core/EventManager/EventManager.h"

namespace {
PlayerLightController* PlayerLight() {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    auto* player = hub ? hub->_pThirdPersonController.get() : nullptr;
    return player ? player->_playerLightViewController.get() : nullptr;
}
}  // namespace

bool Torch::CampfireHasFuel() {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    CampfireScript* campfire = hub ? hub->Campfire() : nullptr;
    return campfire && campfire->campfireExperience > 0;
}

bool Torch::PlayerInLitTorch() {
    return std::any_of(active_.begin(), active_.end(), [](const engine::Ref<Torch>& t) {
        // A reference whose torch is gone tests false and is passed over.
        return t && t->playerCheck && t->torchStatus;
    });
}

void Torch::OnEnable() {
    CraftItemBase::OnEnable();
    active_.emplace_back(this);
    auto& bus = Ostrel::Core::EventManager::Instance();
    bus.AddListener<CraftItemSelfUpdate>(this, &Torch::OnSelfUpdate);
    bus.AddListener<UpdateTorch>(this, &Torch::UpdateTorchStatus);
}

void Torch::OnDisable() {
    CraftItemBase::OnDisable();
    // Entries of torches that no longer exist are dropped along with this one.
    std::erase_if(active_, [this](const engine::Ref<Torch>& t) { return !t || t.get() == this; });
    auto& bus = Ostrel::Core::EventManager::Instance();
    bus.RemoveListener<CraftItemSelfUpdate>(this, &Torch::OnSelfUpdate);
    bus.RemoveListener<UpdateTorch>(this, &Torch::UpdateTorchStatus);
}

void Torch::Init() {
    LoadRow();
    itemEffect = [this] { ChangeTorchStatus(CampfireHasFuel()); };
    itemUndoEffect = [this] {
        // Undoing a torch the player is not in leaves their healing untouched.
        if (playerCheck) CampfireScript::PlayerRegen(false);
    };
}

void Torch::OnSelfUpdate(CraftItemSelfUpdate&) { ChangeTorchStatus(CampfireHasFuel()); }

void Torch::ChangeTorchStatus(bool lit) {
    // The previous animation is stopped first; otherwise a quick change from lit to unlit would
    // leave two animations pulling at the same scale.
    changeFireIntensityAnimation.Kill();
    if (engine::GameObject* glow = fakeLight.get()) {
        if (lit)
            changeFireIntensityAnimation = engine::TransformTween::Scale(glow->transform(), kGlowScale, 0.2f);
        else
            changeFireIntensityAnimation = engine::TransformTween::Scale(glow->transform(), 0.0f, 0.2f);
        changeFireIntensityAnimation.SetEase(lit ? engine::Ease::OutBack : engine::Ease::Linear);
    }
    // A lit torch blocks the way only while the boss is outside. If the boss is inside, the
    // obstacle stays off until OnTriggerExit turns it on.
    if (engine::NavMeshObstacle* o = obstacle.get()) o->SetEnabled(lit && !bossInside);
    torchStatus = allowHpRegen = lit;
    fireAnimation.Kill();
    if (engine::ParticleSystem* flame = fire.get()) {
        // The callbacks run later, when the particle system may be gone, so they hold a reference
        // and test it.
        engine::Ref<engine::ParticleSystem> ref(flame);
        if (lit) {
            fireAnimation = engine::TransformTween::Scale(flame->transform(), fireOGSize, 0.5f);
            // Particles begin as the flame starts to grow, but when it goes out they stop only
            // after the half-second shrink, so the flame is seen dying down.
            fireAnimation.SetEase(engine::Ease::OutBack).OnStart([ref] {
                if (ref) ref->Play();
            });
        } else {
            fireAnimation = engine::TransformTween::Scale(flame->transform(), engine::Vector3::zero(), 0.5f);
            fireAnimation.SetEase(engine::Ease::Linear).OnComplete([ref] {
                if (ref) ref->Stop();
            });
        }
    }
}

void Torch::UpdateTorchStatus(UpdateTorch& e) {
    ChangeTorchStatus(e.torchStatus);
    // A torch the player is not in leaves the player's regeneration to whatever warms them.
    if (!playerCheck) return;
    // torchStatus already has its new value here. If this torch went out but the player also
    // stands in another lit one, the result is still true and healing goes on.
    CampfireScript::PlayerRegen(torchStatus || PlayerInLitTorch());
}

void Torch::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    if (go->CompareTag("Player")) {
        // Repeated enter events for the player change nothing until an exit has cleared the flag.
        if (playerCheck) return;
        playerCheck = true;
        if (PlayerLightController* light = PlayerLight()) {
            light->isNearCampfire = true;
            light->ForceChangePlayerLightStatus(false);
        }
        Ostrel::Core::EventManager::Instance().Raise(changePlayerLight);
        if (allowHpRegen) CampfireScript::PlayerRegen(true);
    } else if (go->CompareTag("Boss")) {
        bossInside = true;
    }
}

void Torch::OnTriggerExit(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    if (go->CompareTag("Player")) {
        if (!playerCheck) return;
        // Cleared before PlayerInLitTorch is asked below, or this torch would count itself and the
        // healing would go on.
        playerCheck = false;
        if (PlayerLightController* light = PlayerLight()) {
            light->isNearCampfire = false;
            light->ForceChangePlayerLightStatus(true);
        }
        Ostrel::Core::EventManager::Instance().Raise(changePlayerLight);
        Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
        CampfireScript* campfire = hub ? hub->Campfire() : nullptr;
        // Still warmed by the burning campfire or by another lit torch.
        if (!(campfire && campfire->WarmsPlayer()) && !PlayerInLitTorch()) CampfireScript::PlayerRegen(false);
    } else if (go->CompareTag("Boss")) {
        bossInside = false;
        // Puts back the obstacle that was held off while the boss stood inside; an unlit torch has
        // none to put back.
        if (torchStatus)
            if (engine::NavMeshObstacle* o = obstacle.get()) o->SetEnabled(true);
    }
}
