/*
 * Carries a construction from selection to placement. ActiveContruction shows the tablet and the
 * matching ghost, and PutContructionOnGround checks that ghost, finds the ground under it and
 * swaps one carried item for a real object. CurrFake links the two steps and is not cleared by
 * DeactiveContruction, so the holding flag and the ghost's active state must be checked before
 * placing.
 */
#include "game/player/Construction/PlayerContruction.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Profiles/PrefsFlushScope.h"
#include "game/player/Construction/FakeContruction.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/world/Constructions/CraftItemBase.h"
#include "game/world/Constructions/ProductManager.h"

void PlayerContruction::SetInfor() { DeactiveContruction(); }

// The numbers fit together: 60 particles a second for 0.4 seconds gives 24, the particle limit.
// The last one fades about a second after the start, 0.4 of emission plus 0.6 of lifetime.
engine::ParticleSystem* PlayerContruction::MakeCraftEffect() {
    auto* burst = engine::GameObject::Create("CraftEffect")->AddComponent<engine::ParticleSystem>();
    // One short puff where a construction lands.
    burst->main.playOnAwake = false;
    burst->main.loop = false;
    burst->main.duration = 0.4f;
    burst->main.startLifetime = 0.6f;
    burst->main.startSpeed = 2.0f;
    burst->main.startSize = 0.3f;
    burst->main.maxParticles = 24;
    burst->emission.rateOverTime = 60;
    return burst;
}

void PlayerContruction::ActiveContruction(ProductID id) {
    if (Tablet) Tablet->SetActive(true);
    isHoldingContruction = true;
    // A kind without a ghost must not leave the last one to be put down.
    CurrFake = nullptr;
    // Every entry is visited, so ghosts of other kinds are switched off in the same pass. If two
    // entries share an id, both are shown and the later one becomes CurrFake.
    for (const auto& ref : contructions) {
        FakeContruction* fake = ref.get();
        if (!fake) continue;
        const bool mine = fake->productID == id;
        fake->gameObject()->SetActive(mine);
        if (!mine) continue;
        // Clears a red look left from an earlier showing, before the ghost's own Refresh has run.
        if (fake->meshRenderer && green) fake->meshRenderer->SetSharedMaterial(green);
        CurrFake = fake;
    }
    if (!CurrFake) engine::Debug::LogWarningFormat("[PlayerContruction] no ghost for {0}", ToString(id));
}

void PlayerContruction::DeactiveContruction() {
    if (Tablet) Tablet->SetActive(false);
    isHoldingContruction = false;
    for (const auto& ref : contructions)
        if (FakeContruction* fake = ref.get()) fake->gameObject()->SetActive(false);
}

void PlayerContruction::PutContructionOnGround() {
    FakeContruction* fake = CurrFake.get();
    if (!fake) return;
    // The ghost outlives the hidden tablet: only a shown, free ghost of a carried kind is put down.
    if (!isHoldingContruction || !fake->gameObject()->activeInHierarchy() || fake->Blocked()) return;
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    ::PlayerInventory* inventory = hub ? hub->PlayerInventory() : nullptr;
    const ProductID product = fake->productID;
    const GlobalItemID id = IdConverter::ToGlobalID(product);
    if (!hub || !gm || !inventory || !inventory->HasContruction(id, 1)) return;

    const engine::Vector3 p = fake->transform()->position();
    const auto* player = hub->_pThirdPersonController.get();
    const engine::Vector3 forward = player ? player->transform()->forward() : transform()->forward();
    const engine::Quaternion r = engine::Quaternion::LookRotation(forward, engine::Vector3::up());
    engine::RaycastHit hit;
    // The ray starts 5 above the ghost, so ground slightly higher than the ghost is still hit.
    // With the ghost at height 2 it runs from 7 down to -43. The default mask, 1 << 3, selects
    // layer 3 alone, the layer that the ghost's contact test ignores.
    if (!engine::Physics::Raycast(p + engine::Vector3(0, 5, 0), engine::Vector3::down(), hit, 50.0f, groundLayer,
                                  engine::QueryTriggerInteraction::Ignore)) {
        engine::Debug::LogWarning("Không tìm thấy Ground để đặt công trình!");
        return;
    }
    // One write of the inventory, the bar and the registry.
    Tarnwick::PrefsFlushScope scope;
    // The object is obtained before the item is taken, so a null result costs the player nothing.
    engine::GameObject* placed = gm->objectPool.GetContruction(id, hit.point, r);
    if (!placed) return;
    inventory->RemoveContruction(id, 1);
    if (ProductManager* registry = hub->productManager.get()) registry->RegisterProduct(product, hit.point, r);
    // The effect is created at the first placement and then moved and replayed for later ones.
    if (!CraftEffect) CraftEffect = MakeCraftEffect();
    if (engine::ParticleSystem* effect = CraftEffect.get()) {
        effect->transform()->SetPosition(hit.point);
        effect->Play();
    }
    placed->transform()->SetRotation(r);
    if (auto* construction = placed->GetComponent<CraftItemBase>()) construction->ActivateItemEffect();
    if (auto* audio = Tarnwick::AudioManager::Instance()) audio->PlaySound(Tarnwick::SoundType::pickUp);
}
