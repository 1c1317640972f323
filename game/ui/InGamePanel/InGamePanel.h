#pragma once
// The action part of the head-up display: the context buttons that act on the item selected in
// the quick bar, the buttons shown by place (loot, rescue, buy ammunition), the inventory and
// bag buttons, the inventory counter and the player's rank. Every button has a desktop key.
// It holds the quick bar and the selected slot; it runs while covered (hidden, not inactive).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Event/AddCupEvent.h"
#include "game/core/Event/ChangePlayerLightEvent.h"
#include "game/ui/InGamePanel/ButtonGun.h"
#include "game/ui/InGamePanel/ButtonWeapon.h"
#include "game/ui/InGamePanel/HudKeys.h"
#include "game/player/Item/QuickBarManager.h"
#include "game/player/Item/SlotCustom.h"
#include "packages/ui/BaseUI.h"

class BulletCount;
class FlashlightMainManager;

class InGamePanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<ButtonWeapon> buttonWeapon;
    engine::Ref<ButtonGun> buttonGun;
    engine::Ref<engine::Button> btnInventory;
    engine::Ref<engine::Button> btnBag;
    engine::Ref<engine::Button> btnRemove;
    engine::Ref<engine::Button> btnFire;
    engine::Ref<engine::Button> btnEat;
    engine::Ref<engine::Button> btnAxe;
    engine::Ref<engine::Button> btnAtK;
    engine::Ref<engine::Button> btnShoot;
    engine::Ref<engine::Button> btnReturnBag;
    engine::Ref<engine::Button> btnCraft;
    engine::Ref<engine::Button> btnExtract;
    engine::Ref<engine::Button> btnPutDown;
    engine::Ref<engine::Button> btnHeal;
    engine::Ref<engine::Button> btnBuyAmmo;
    engine::Ref<engine::Button> btnRecuse;
    // The loot button: the player shows it exactly while an item is highlighted.
    engine::Ref<engine::Button> btnLoot;
    engine::Ref<engine::Button> btnFlashlight;
    // The jump button, bound to OnJump by the scene; held here for its key.
    engine::Ref<engine::Button> btnJump;
    engine::Ref<engine::Image> flashlightIcon_On;
    engine::Ref<engine::Image> flashlightIcon_Off;
    engine::Ref<engine::Text> txtFlashlightBattery;
    engine::Ref<engine::Text> txtRankCup;
    engine::Ref<Tarnwick::SlotCustom> currentSlot;
    engine::Ref<FlashlightMainManager> flashlightMainManager;
    bool currentFlashlightBtnStatus = false;
    engine::Tween ammoReceiveAnimation;
    engine::Color _highlightColor = engine::Color(0, 1, 0, 1);
    float _scaleUp = 1.3f;
    float _duration = 0.3f;

    // ---- Quick bar ----
    engine::Ref<Tarnwick::QuickBarManager> quickBarManager;
    engine::Ref<::BulletCount> BulletCount;
    // The capacity text.
    engine::Ref<engine::Text> slotNumber;
    engine::Color fullSlotColor = engine::Color(1.f, 0.3f, 0.25f, 1.f);

    // The slot with that index becomes current and is sent Select, the others UnSelected.
    void Switch(int index);
    // The same without Select (the slot selects itself).
    void SelectSlot(int index);
    // Every used slot of the id (flashlights excepted) shows the inventory's stack again.
    void UpdateQuantitySlot(GlobalItemID id);
    // The inventory's units over its capacity, in the full colour while full.
    void UpdateText();

    virtual void SetInfo();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ActivateButton(ChangePlayerLightEvent& e);
    virtual void ActivateButton();
    virtual void HandleData();
    void ChangeTextRank();
    void ChangeTextRankEvent(AddCupEvent& e);
    void GetRankDisPlay(AddCupEvent& e) { ChangeTextRank(); }
    void ToggleFlashlight();
    void ForceChangeFlashlightIcon(bool status);
    void UpdateFlashLightBattery(float colorChangeValue, int currentBattery);
    void ActivateBuyAmmoButton(bool status);
    void ReturnBag();
    void RemoveItem();
    void OnAttack();
    void OnJump();
    virtual void PlayUpgradeEffect();
    void DoAmmoReceiveAnimation();
    bool canReturnBag() const;

    void InventoryBtn();
    void BagBtn();
    void EatBtn();
    void FireBtn();
    void RecusedKid();
    void ShowCraftPanel();
    void ExtractBtn();
    void PutDown();
    void Heal();
    void LootBtn();
    void ShowBuyAmmoPanel();

private:
    static void SetShown(const engine::Ref<engine::Button>& button, bool shown);
    engine::Routine RankRefreshAfter();
    void BindKeys();
    HudKeys keys_;
    bool lightListening_ = false;
    bool cupListening_ = false;
};
