/*
 * Brings up the game scene and applies outfit changes to everything that shows or depends on them.
 * SetInfo walks the scene's managers in a fixed order, loading inventory and products first, and
 * equips the saved outfit midway, once the UI has been set up. EquipSkin is the shared path for
 * start-up and for newly unlocked outfits: it writes the choice to the profile, then updates the
 * models, slots, held item, bonuses and pose. The profile and the pools come from GameManager,
 * without which these steps return early. ShakeCamera stands apart and only touches the camera
 * rig.
 */
#include "game/core/Controllers/GameController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Event/CraftItemSelfUpdate.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Others/Effect.h"
#include "game/player/Skin/PlayerSkin.h"
#include "game/ui/OutfitPanel/SlotOutfit.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/core/EventManager/EventManager.h"

namespace Tarnwick {

namespace {
// The scene must provide every reference the start-up uses; a missing one is reported and its
// step skipped rather than followed into nothing.
template <class T>
T* Need(const engine::Ref<T>& ref, const char* what) {
    // Logs and still returns null, so each caller tests the result within its own if and the later
    // steps carry on.
    if (!ref) engine::EngineLog::Errorf("[GameController] the scene has no {}", what);
    return ref.get();
}
}  // namespace

void GameController::SetInfo() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->PlayerProfile()) {
        engine::EngineLog::Error("[GameController] no game manager: the run cannot start");
        return;
    }
    PlayerProfiles& profile = *gm->PlayerProfile();

    if (_vehicleController) {
        _vehicleController->gameObject()->SetActive(false);
        // A hidden vehicle is not ridden: the player moves on its own until a vehicle is mounted.
        _vehicleController.Reset();
    }
    isNoelEvent = false;
    if (auto* inventory = Need(_playerInventory, "player inventory")) inventory->LoadInventory();
    if (auto* p = Need(productManager, "product manager")) p->LoadData();
    if (auto* k = Need(kidManager, "kid manager")) k->SetInfor();
    pThirdPersonController* player = Need(_pThirdPersonController, "player");
    if (player) player->gameObject()->SetActive(true);
    if (auto* cam = Need(CameraController_, "camera rig")) {
        // The camera follows the player's look-at point, and keeps its current target when there
        // is no player.
        if (cam->FollowPlayer_ && player) cam->FollowPlayer_->SetTarget(player->_lookAtPoint.get());
    }
    if (auto* v = Need(_vehicleManager, "vehicle manager")) v->Init();
    if (auto* p = Need(_petManager, "pet manager")) p->Init();
    if (auto* s = Need(_skinManager, "skin manager")) s->Init();
    if (auto* c = Need(_contruction, "construction placement")) c->SetInfor();
    if (auto* b = Need(craftBench, "crafting bench")) b->SetInfor();
    if (auto* l = Need(playerLevel, "player level")) l->SetInfor();
    if (UIMainManager* ui = UIMainManager::Instance())
        ui->SetInfo();
    else
        engine::EngineLog::Error("[GameController] the scene has no UI root");
    // Re-applies the saved outfit, so the profile keeps its value. The vehicle reference was
    // cleared above, which makes the pose set at the end of EquipSkin the one for
    // VehicleType::None.
    EquipSkin(profile.outfitProfile.skinEquip);
    if (auto* r = Need(ratingManager, "rating manager")) r->Init();
    if (auto* m = Need(_mapManager, "map")) m->Init();
    if (auto* t = Need(_timeController, "clock")) t->Init();
    if (auto* w = Need(_weatherEffectController, "weather effects")) w->Init();
    if (auto* c = Need(_chestOnMapManager, "chest manager")) c->Init();
    if (auto* u = Need(_ufoSpawnController, "saucer spawner")) u->Init();
    if (auto* f = Need(_flashlightMainManager, "flashlight manager")) f->Init();
    // Raised after the managers' set-up calls, so listeners that registered during them receive
    // the current day.
    CraftItemSelfUpdate update(profile.playerDay);
    Ostrel::Core::EventManager::Instance().Raise(update);
    profile.playerCupBonusProfile.AdditionalLoadingProcess(gm->data);
}

void GameController::EquipSkin(CharacterType type) {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->PlayerProfile()) return;
    // Stored before the player is looked up, so the choice is kept even when the scene has no
    // player.
    gm->PlayerProfile()->outfitProfile.skinEquip = type;
    pThirdPersonController* player = _pThirdPersonController.get();
    if (player) {
        // Copied: a model's set-up may touch the list.
        auto skins = player->_playerSkin;
        // Each model receives the new outfit, not just the visible one. The type is assigned after
        // SetCharacterType and before SetActiveObject, so the latter already sees the new value.
        for (auto& skin : skins) {
            if (!skin) continue;
            skin->SetCharacterType();
            skin->characterType = type;
            skin->SetActiveObject();
            skin->SetCharacterMaterial(type);
        }
        // Several outfits can share a body, so the config translates the outfit into a PlayerType.
        player->SetPlayerType(gm->data.gameConfig.GetPlayerType(type));
    }
    StartCoroutine(SetType());
    // Looked up with find, because indexing the map would add an empty slot for an outfit that has
    // none yet.
    if (auto it = gm->objectPool.slotOutfitPool.find(type); it != gm->objectPool.slotOutfitPool.end() && it->second)
        if (auto* slot = it->second->GetComponent<SlotOutfit>()) slot->SetSibling();
    if (UIMainManager* ui = UIMainManager::Instance())
        if (ui->inGamePanel && ui->inGamePanel->currentSlot) ui->inGamePanel->currentSlot->Select();
    if (player) {
        // The held item is applied again after the models have changed.
        player->CustomItemOnLeftHand(ItemType::Weapon, player->currItemLH);
        if (const RawOutfit* row = gm->data.rawOutfitData.GetOutfitData(type)) {
            if (player->playerElements) {
                // Assigned rather than added: going from an outfit with a bonus of 5 to one with 3
                // leaves 3, not 8.
                player->playerElements->_attackBonus_Outfit = row->AtkBonus;
                player->playerElements->ApplyHpBonus_Outfit(static_cast<float>(row->HpBonus));
            }
        } else {
            engine::EngineLog::Errorf("[GameController] no outfit row for {}; its bonuses stay as they were",
                                      ToString(type));
        }
    }
    // A new body model rides with the ridden vehicle's pose.
    SetPlayerAnimation(_vehicleController ? _vehicleController->_vehicleType : VehicleType::None);
}

engine::Routine GameController::SetType() {
    // The smoke waits one frame, so the manager and the player are checked again afterwards;
    // either may be gone by then. It appears at the position the player has at that moment.
    co_await engine::NextFrame{};
    GameManager* gm = GameManager::Instance();
    if (!gm || !_pThirdPersonController) co_return;
    if (Effect* smoke =
            gm->objectPool.InstantiateEffect(EffectType::vfx_Smoke, _pThirdPersonController->transform()->position()))
        smoke->transform()->SetLocalScale(engine::Vector3(5, 5, 5));
}

void GameController::GetSkin(CharacterType type) {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->PlayerProfile()) return;
    auto& unlocked = gm->PlayerProfile()->outfitProfile.skinUnlocked;
    // A second unlock of the same outfit would only repeat it in the saved list.
    if (std::find(unlocked.begin(), unlocked.end(), type) == unlocked.end()) unlocked.push_back(type);
    // Unlocking also equips, and EquipSkin saves the choice. This runs whether or not the outfit
    // was already in the list.
    EquipSkin(type);
    if (LevelManager) LevelManager->GainExpFromUnlockSkin(type);
    gm->PlayerProfile()->playerCupBonusProfile.CheckForGrantingBonus_Outfit(type, gm->data);
}

void GameController::ShakeCamera(float duration, float magnitude) {
    // Without a shake component nothing is switched off, so follow and collider can't be left
    // disabled by a shake that never starts.
    if (!CameraController_ || !CameraController_->ShakeCamera_) return;
    // The callbacks may run after this function has returned, so they hold their own copy of the
    // reference and check it on each call, in case the rig has been destroyed meanwhile.
    engine::Ref<Tarnwick::CameraController> rig = CameraController_;
    auto setFollow = [rig](bool on) {
        if (!rig) return;
        if (rig->FollowPlayer_) rig->FollowPlayer_->SetEnabled(on);
        if (rig->CameraCollider_) rig->CameraCollider_->SetEnabled(on);
    };
    // The first callback turns follow and collider off, the second turns them back on. Both
    // capture setFollow by value, because the local is gone once this function returns.
    CameraController_->ShakeCamera_->StartShake(
        duration, magnitude, [setFollow] { setFollow(false); }, [setFollow] { setFollow(true); });
}

}  // namespace Tarnwick
