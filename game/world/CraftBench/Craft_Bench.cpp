/*
 * Runs a crafting bench: its level and models, the goods it makes, and the breaking down of items
 * into parts. An upgrade passes through SwapModels, which shrinks the old model, then grows the
 * new one, with upgradePending_ refusing further upgrades until that is done. Extract puts
 * requests in a queue that a single coroutine works off one at a time, throwing the parts from
 * extractPoint towards productPoint. The trigger methods tell the player, the panel and the
 * outline whether the player is at the bench.
 */
#include "game/world/CraftBench/Craft_Bench.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTween.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Item/Item.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Others/Effect.h"
#include "game/core/Profiles/PlayerPrefKey.h"
#include "game/core/Profiles/PrefsFlushScope.h"
#include "game/player/CharacterController/PlayerCraftHandle.h"
#include "game/ui/UIMainManager/UIMainManager.h"

using engine::Vector3;
using Tarnwick::GameManager;

// Level n uses index n - 1. An index outside the list, such as -1 for level 0, gives null, so
// callers must test the result.
engine::GameObject* Craft_Bench::Model(int index) const {
    if (index < 0 || index >= static_cast<int>(levelObjects.size())) return nullptr;
    return levelObjects[static_cast<std::size_t>(index)].get();
}

void Craft_Bench::SetInfor() {
    GameManager* gm = GameManager::Instance();
    // Without a profile the level already held is kept.
    if (gm && gm->PlayerProfile()) currentLevel = gm->PlayerProfile()->CraftbenchLevel;
    engine::Debug::Log("Craft Bench Level: " + std::to_string(currentLevel));
    for (int i = 0; i < static_cast<int>(levelObjects.size()); ++i) {
        engine::GameObject* model = Model(i);
        if (!model) continue;
        // Level 2 shows index 1 and hides the rest. The scale is reset too, because an upgrade
        // leaves the old model shrunk.
        model->SetActive(currentLevel == i + 1);
        model->transform()->SetLocalScale(Vector3::one());
    }
}

// The argument is only checked against the number of models; the bench goes up by one level
// whichever valid value is passed.
void Craft_Bench::UpgradeBench(int level) {
    const int models = static_cast<int>(levelObjects.size());
    // A second craft within the delay would spend twice for one level.
    if (level <= 0 || models < level || currentLevel >= models || upgradePending_) return;
    upgradePending_ = true;
    // Saved with the craft that paid for it, not at quit.
    if (GameManager* gm = GameManager::Instance(); gm && gm->PlayerProfile()) {
        // currentLevel itself is raised only in SwapModels, after the delay, so the new level is
        // worked out here as currentLevel + 1.
        gm->PlayerProfile()->ChangeCraftBenchLevel(currentLevel + 1);
        engine::PlayerPrefs::SetInt(Tarnwick::PlayerPrefKey::CrafBench, currentLevel + 1);
        Tarnwick::PrefsFlushScope::RequestFlush();
    }
    if (UIMainManager* root = UIMainManager::Instance(); root && root->craftPanel) root->craftPanel->Hide();
    StartCoroutine(UpgradeAfterDelay());
}

// Goes straight to the swap, without the delay, the panel or the sound.
void Craft_Bench::UpgradeBench() {
    if (currentLevel >= static_cast<int>(levelObjects.size()) || upgradePending_) return;
    upgradePending_ = true;
    if (GameManager* gm = GameManager::Instance(); gm && gm->PlayerProfile())
        gm->PlayerProfile()->ChangeCraftBenchLevel(currentLevel + 1);
    SwapModels(false);
}

engine::Routine Craft_Bench::UpgradeAfterDelay() {
    co_await engine::WaitForSecondsRealtime{0.5f};
    SwapModels(true);
}

void Craft_Bench::SwapModels(bool withSound) {
    // Both models are looked up before the level is raised: going from level 1 to 2, the old one
    // is index 0 and the new one index 1.
    engine::Ref<engine::GameObject> oldModel(Model(currentLevel - 1));
    engine::Ref<engine::GameObject> newModel(Model(currentLevel));
    currentLevel += 1;
    // The animations end later, when the bench or a model may have been destroyed, so the
    // callbacks hold references and test them.
    engine::Ref<Craft_Bench> self(this);
    auto grow = [self, oldModel, newModel, withSound] {
        if (engine::GameObject* o = oldModel.get()) o->SetActive(false);
        Craft_Bench* bench = self.get();
        if (!bench) return;
        if (GameManager* gm = GameManager::Instance())
            if (Tarnwick::Effect* smoke = gm->objectPool.InstantiateEffect(Tarnwick::EffectType::vfx_Smoke,
                                                                          bench->transform()->position()))
                smoke->transform()->SetLocalScale(Vector3(6, 6, 6));
        if (withSound)
            if (Tarnwick::AudioManager* audio = Tarnwick::AudioManager::Instance())
                audio->PlaySound(Tarnwick::SoundType::workBenchUpgrade);
        engine::GameObject* n = newModel.get();
        if (!n) {
            // With no new model there is no growth animation to clear the flag, so it is cleared
            // here; otherwise later upgrades would be refused.
            bench->upgradePending_ = false;
            return;
        }
        n->SetActive(true);
        n->transform()->SetLocalScale(Vector3::zero());
        engine::TransformTween::Scale(n->transform(), 1.0f, bench->animDuration)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([self] {
                // Only a fully grown model opens the way for the next upgrade.
                if (Craft_Bench* b = self.get()) b->upgradePending_ = false;
            });
    };
    engine::GameObject* o = oldModel.get();
    // At level 0 there is no old model to shrink, so the new one grows at once.
    if (!o) {
        grow();
        return;
    }
    engine::TransformTween::Scale(o->transform(), scaleDownFactor, animDuration).OnComplete(grow);
}

void Craft_Bench::Manufacturing(GlobalItemID id, ProductCategory type) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const Vector3 p = transform()->position();
    // Goods appear 5 units above the bench and 5 along the world z axis, whichever way the bench
    // is turned.
    const Vector3 at(p.x, p.y + 5, p.z + 5);
    switch (type) {
        case ProductCategory::Weapon:
            // An id that is not a weapon converts to nothing, and no object is made.
            if (auto weapon = IdConverter::TryConvert<WeaponID>(id)) {
                gm->objectPool.GetWeapon(*weapon, at);
                engine::Debug::Log("id" + std::to_string(static_cast<int>(*weapon)) + " GlobalID" +
                                   std::to_string(static_cast<int>(id)) + "  " + ToString(id));
            }
            break;
        case ProductCategory::Bag:
            if (auto bag = IdConverter::TryConvert<BagID>(id)) gm->objectPool.GetBag(*bag, at);
            break;
        default: break;
    }
}

void Craft_Bench::Extract(GlobalItemID itemID) {
    _queue.push_back({itemID});
    // A running coroutine picks up the new request by itself. Starting a second one would make two
    // extractions overlap.
    if (!_isProcessing) StartCoroutine(ProcessQueue());
}

engine::Routine Craft_Bench::ProcessQueue() {
    _isProcessing = true;
    while (!_queue.empty()) {
        // Copied and taken off the queue before the wait, during which Extract may add more
        // requests; the loop condition then sees them.
        const ExtractRequest request = _queue.front();
        _queue.pop_front();
        co_await ExtractItem(request.itemID);
    }
    _isProcessing = false;
}

engine::Routine Craft_Bench::ExtractItem(GlobalItemID itemID) {
    GameManager* gm = GameManager::Instance();
    const RawTradingItem* row = gm ? gm->GetTradingData(itemID) : nullptr;
    // A request that cannot be carried out ends here without a wait, and ProcessQueue goes on to
    // the next.
    if (!row || !row->CanExtract || !extractPoint || !productPoint) co_return;
    for (int i = 0; i < row->Qty; ++i) {
        Item* item = gm->objectPool.GetTrading(row->ExtractProduct, extractPoint->position());
        const float a = engine::Random::Range(-spreadRadius, spreadRadius);
        const float b = engine::Random::Range(-spreadRadius, spreadRadius);
        Vector3 axis(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                     engine::Random::Range(-1.0f, 1.0f));
        // A vector close to zero has no usable direction, so it is replaced by zero and the part
        // flies without turning.
        axis = axis.magnitude() > 0.00001f ? axis.normalized() : Vector3::zero();
        if (item) {
            engine::Transform* t = item->transform();
            // A part looted in flight and handed out again still had its old flight.
            engine::Tween::KillTarget(t);
            engine::Ref<Item> part(item);
            // Flown by the tween, touching nothing on the way (a flying body would shove the parts
            // already down), at rest where it lands.
            if (engine::Collider* c = item->coll.get()) c->SetEnabled(false);
            if (engine::Rigidbody* rb = item->itemRb.get()) {
                rb->SetIsKinematic(true);
                rb->SetVelocity(Vector3::zero());
                rb->SetAngularVelocity(Vector3::zero());
            }
            // The two offsets are drawn separately, so parts land in a square around productPoint:
            // with a spreadRadius of 2, up to 2 units off along x and along z.
            const Vector3 target = productPoint->position() + Vector3(a, 0, b);
            // Landed, or its flight cut short (it went back to its pool): a body again.
            engine::TransformTween::Jump(t, target, 1, 1, throwDuration)
                .SetEase(engine::Ease::OutQuad)
                .OnKill([part] {
                    // The part may have been destroyed by the time its flight ends.
                    Item* p = part.get();
                    if (!p) return;
                    if (engine::Collider* c = p->coll.get()) c->SetEnabled(true);
                    if (engine::Rigidbody* rb = p->itemRb.get()) {
                        rb->SetIsKinematic(false);
                        rb->SetVelocity(Vector3::zero());
                        rb->SetAngularVelocity(Vector3::zero());
                    }
                });
            engine::TransformTween::Rotate(t, t->eulerAngles() + axis * torqueStrength, throwDuration,
                                           engine::RotateMode::FastBeyond360)
                .SetEase(engine::Ease::OutQuad);
        }
        // The wait also follows the last part, so a Qty of 3 takes three delays before the next
        // request starts.
        co_await engine::WaitForSeconds{delayBetweenItems};
    }
}

// The player, panel and outline are each looked up and tested separately, so one that is missing
// does not hold back the others.
void Craft_Bench::PlayerAtBench(bool at) {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    Tarnwick::pThirdPersonController* player = hub ? hub->_pThirdPersonController.get() : nullptr;
    if (player && player->_craftHandle) player->_craftHandle->Crafting = at;
    if (UIMainManager* root = UIMainManager::Instance(); root && root->inGamePanel) root->inGamePanel->ActivateButton();
    if (Outline* outline = _outline.get()) outline->SetEnabled(at);
}

void Craft_Bench::OnTriggerEnter(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag("Player")) PlayerAtBench(true);
}

void Craft_Bench::OnTriggerExit(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag("Player")) PlayerAtBench(false);
}
