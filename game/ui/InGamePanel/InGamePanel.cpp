/*
 * Runs the in-game display: it decides which action buttons are shown for the item in the selected
 * quick slot and passes their clicks to the player, the inventory or another panel. SetInfo wires
 * the buttons, the keys and the rank listener. The light event and ReturnBag lead to
 * ActivateButton and then HandleData, which work out the visible buttons from currentSlot and the
 * state of the world. Handlers look up the player and the slot anew on each click, since either
 * can be missing.
 */
#include "game/ui/InGamePanel/InGamePanel.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTween.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/Item.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/CharacterController/PlayerCraftHandle.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/player/Item/BulletCount.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Campfire/CampfireScript.h"
#include "game/world/Flashlight/FlashlightMainManager.h"
#include "game/world/Flashlight/PlayerLightController.h"
#include "packages/core/EventManager/EventManager.h"

using Tarnwick::GameController;
using Tarnwick::GameManager;
using Tarnwick::pThirdPersonController;

namespace {
pThirdPersonController* Player() {
    GameController* hub = GameController::Instance();
    return hub ? hub->_pThirdPersonController.get() : nullptr;
}
UIMainManager* Root() { return UIMainManager::Instance(); }
void PlaySound(Tarnwick::SoundType type) {
    if (Tarnwick::AudioManager* audio = Tarnwick::AudioManager::Instance()) audio->PlaySound(type);
}
// These are the foods that get the fire button in HandleData.
bool IsMeat(GlobalItemID id) { return id == GlobalItemID::Morsel || id == GlobalItemID::Steak; }
}  // namespace

// Switches the whole object, which also takes the button away from its key, since HudKeys taps
// only buttons active in the hierarchy.
void InGamePanel::SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

// ------------------------------------------------------------------ set-up

void InGamePanel::SetInfo() {
    if (ButtonWeapon* w = buttonWeapon.get()) w->SetInfor();
    if (ButtonGun* g = buttonGun.get()) g->SetInfo();
    ChangeTextRank();
    // The flag keeps the rank listener single when SetInfo runs again.
    if (!cupListening_) {
        // Lasts as long as the scene; removed only when the panel goes.
        Ostrel::Core::EventManager::Instance().AddListener<AddCupEvent>(this, &InGamePanel::ChangeTextRankEvent);
        cupListening_ = true;
    }
    GameManager* gm = GameManager::Instance();
    // The weapon button is hidden when the config says iOS; without a game manager it is shown.
    if (ButtonWeapon* w = buttonWeapon.get()) w->gameObject()->SetActive(!(gm && gm->data.gameConfig.is_ios));

    engine::Ref<InGamePanel> self(this);
    // Each listener holds a Ref and tests it, so a click after the panel is gone does nothing.
    auto bind = [&](const engine::Ref<engine::Button>& b, void (InGamePanel::*action)()) {
        if (engine::Button* button = b.get()) button->onClick.AddListener([self, action] {
            if (self) (self.get()->*action)();
        });
    };
    bind(btnInventory, &InGamePanel::InventoryBtn);
    bind(btnBag, &InGamePanel::BagBtn);
    bind(btnAxe, &InGamePanel::OnAttack);
    bind(btnRemove, &InGamePanel::RemoveItem);
    bind(btnLoot, &InGamePanel::LootBtn);
    bind(btnEat, &InGamePanel::EatBtn);
    bind(btnFire, &InGamePanel::FireBtn);
    bind(btnReturnBag, &InGamePanel::ReturnBag);
    bind(btnRecuse, &InGamePanel::RecusedKid);
    bind(btnCraft, &InGamePanel::ShowCraftPanel);
    bind(btnExtract, &InGamePanel::ExtractBtn);
    bind(btnPutDown, &InGamePanel::PutDown);
    bind(btnHeal, &InGamePanel::Heal);
    bind(btnFlashlight, &InGamePanel::ToggleFlashlight);
    bind(btnBuyAmmo, &InGamePanel::ShowBuyAmmoPanel);
    SetShown(btnRecuse, false);
    // Screens not built yet: their buttons stay hidden rather than doing nothing.
    UIMainManager* root = Root();
    // HandleData and ActivateBuyAmmoButton repeat the craft and ammo tests; without them a later
    // pass would show those two buttons again.
    if (!root || !root->inventoryPanel) SetShown(btnInventory, false);
    if (!root || !root->bagPanel) SetShown(btnBag, false);
    if (!root || !root->ammoCratePanel) SetShown(btnBuyAmmo, false);
    if (!root || !root->craftPanel) SetShown(btnCraft, false);
    BindKeys();
}

void InGamePanel::BindKeys() {
    using engine::KeyCode;
    // Drops this panel's earlier bindings, so a second SetInfo does not bind the same key twice.
    keys_.UnbindAll();
    keys_.Bind(KeyCode::Space, "Jump", {btnJump});
    // Order matters: a melee weapon that can chop shows both btnAtK and btnAxe, and the key taps
    // btnAtK. With a gun both are hidden and btnShoot gets the tap.
    keys_.Bind(KeyCode::Q, "Attack", {btnAtK, btnAxe, btnShoot});
    keys_.Bind(KeyCode::MouseRight, "Attack", {btnAtK, btnAxe, btnShoot});
    keys_.Bind(KeyCode::F, "Fire", {btnFire});
    // When several are shown, btnLoot comes before btnRecuse, and btnBuyAmmo last.
    keys_.Bind(KeyCode::E, "Use", {btnLoot, btnRecuse, btnBuyAmmo});
    keys_.Bind(KeyCode::R, "Eat", {btnEat});
    keys_.Bind(KeyCode::H, "Heal", {btnHeal});
    keys_.Bind(KeyCode::X, "Throw one", {btnRemove});
    keys_.Bind(KeyCode::Z, "Return to bag", {btnReturnBag});
    keys_.Bind(KeyCode::C, "Craft", {btnCraft});
    keys_.Bind(KeyCode::V, "Extract", {btnExtract});
    keys_.Bind(KeyCode::G, "Put down", {btnPutDown});
    keys_.Bind(KeyCode::L, "Flashlight", {btnFlashlight});
    keys_.Bind(KeyCode::I, "Inventory", {btnInventory});
    keys_.Bind(KeyCode::B, "Bag", {btnBag});
}

void InGamePanel::OnEnable() {
    if (lightListening_) return;
    // The light listener follows the enabled state, while the cup listener stays until OnDestroy.
    // The cast picks the event overload of ActivateButton; OnDisable has to name the same one to
    // remove it.
    Ostrel::Core::EventManager::Instance().AddListener<ChangePlayerLightEvent>(
        this, static_cast<void (InGamePanel::*)(ChangePlayerLightEvent&)>(&InGamePanel::ActivateButton));
    lightListening_ = true;
}

void InGamePanel::OnDisable() {
    if (!lightListening_) return;
    Ostrel::Core::EventManager::Instance().RemoveListener<ChangePlayerLightEvent>(
        this, static_cast<void (InGamePanel::*)(ChangePlayerLightEvent&)>(&InGamePanel::ActivateButton));
    lightListening_ = false;
}

void InGamePanel::OnDestroy() {
    keys_.UnbindAll();
    // The bus outlives the scene.
    if (cupListening_)
        Ostrel::Core::EventManager::Instance().RemoveListener<AddCupEvent>(this, &InGamePanel::ChangeTextRankEvent);
    cupListening_ = false;
    BaseUI::OnDestroy();
}

// ------------------------------------------------------------------ context buttons

void InGamePanel::ActivateButton(ChangePlayerLightEvent&) { ActivateButton(); }

void InGamePanel::ActivateButton() {
    // Triggers and the light event can come before the quick bar's first selection.
    if (Tarnwick::SlotCustom* slot = currentSlot.get()) {
        const ItemType type = slot->type;
        // Same test as canReturnBag, so the two have to change together.
        SetShown(btnReturnBag, type != ItemType::Weapon && type != ItemType::None);
    }
    // Runs even without a slot, where HandleData hides the item buttons.
    HandleData();
}

// Works out visibility in passes: first from the item and its type, then groups are hidden again
// for an empty slot, a held construction and crafting. Later passes override earlier ones, so
// their order is part of the result. For example, Fuel near the campfire shows btnFire at first,
// and crafting then hides it.
void InGamePanel::HandleData() {
    Tarnwick::SlotCustom* slot = currentSlot.get();
    if (!slot) {
        for (auto* b : {&btnAtK, &btnEat, &btnFire, &btnRemove, &btnAxe, &btnExtract, &btnPutDown, &btnCraft, &btnRecuse,
                        &btnHeal, &btnBuyAmmo, &btnShoot, &btnFlashlight})
            SetShown(*b, false);
        return;
    }
    const GlobalItemID id = slot->itemID;
    const ItemType type = slot->type;
    pThirdPersonController* player = Player();
    // A key hides the action buttons and returns, so the campfire, bullet counter and flashlight
    // steps below are skipped.
    if (id == GlobalItemID::Key) {
        if (player) player->FindTheKid();
        for (auto* b : {&btnAtK, &btnEat, &btnFire, &btnRemove, &btnAxe, &btnExtract, &btnPutDown, &btnCraft, &btnRecuse,
                        &btnHeal, &btnShoot, &btnFlashlight})
            SetShown(*b, false);
        return;
    }
    GameManager* gm = GameManager::Instance();
    GameController* hub = GameController::Instance();
    CampfireScript* campfire = hub ? hub->Campfire() : nullptr;
    const bool crafting = player && player->_craftHandle && player->_craftHandle->Crafting;
    const bool near = player && player->_playerLightViewController && player->_playerLightViewController->isNearCampfire;
    // No campfire counts as a fire that is out.
    const bool fireOut = !campfire || campfire->CampfireTurnOff();
    UIMainManager* root = Root();

    SetShown(btnCraft, crafting && root && root->craftPanel);
    SetShown(btnExtract, crafting && gm && player && gm->canExtract(player->currItemRH));
    const bool gun = GameManager::isGun(id);
    // The count is loaded only for a gun held as a weapon, after its object is switched on.
    if (::BulletCount* count = BulletCount.get()) {
        count->gameObject()->SetActive(gun && type == ItemType::Weapon);
        if (gun && type == ItemType::Weapon) count->LoadCount();
    }
    SetShown(btnAtK, type == ItemType::Weapon && !gun);
    SetShown(btnAxe, type == ItemType::Weapon && !gun);
    SetShown(btnShoot, type == ItemType::Weapon && gun);
    SetShown(btnFlashlight, GameManager::isFL(id));
    SetShown(btnEat, type == ItemType::Food);
    // Fuel needs only the campfire nearby, lit or not; meat also needs it burning.
    SetShown(btnFire, (type == ItemType::Fuel && near) || (IsMeat(id) && near && !fireOut));
    SetShown(btnRemove, type != ItemType::Weapon && type != ItemType::None && id != GlobalItemID::Key);
    SetShown(btnHeal, id == GlobalItemID::Bandage);
    // The outline follows the fuel half of the test above, so meat does not light it.
    if (campfire) campfire->ChangeCampfireOutline(type == ItemType::Fuel && near);
    if (type == ItemType::Weapon && !gun) {
        // A weapon without a row cannot chop.
        const RawWP* row = gm ? gm->GetWeaponData(id) : nullptr;
        // A row with SmallTreeChop 1 and BigTreeChop 0 keeps the axe button; SmallTreeChop 0 hides
        // it and leaves btnAtK.
        if (!row || !(row->SmallTreeChop >= 1 && row->BigTreeChop >= 0)) SetShown(btnAxe, false);
    }
    if (type == ItemType::None)
        for (auto* b : {&btnAtK, &btnEat, &btnFire, &btnRemove, &btnAxe, &btnHeal, &btnShoot, &btnFlashlight})
            SetShown(*b, false);
    const bool holding = hub && hub->_contruction && hub->_contruction->isHoldingContruction;
    // A held construction replaces the item actions with btnPutDown, which is set at the end from
    // the same flag.
    if (holding)
        for (auto* b : {&btnAtK, &btnEat, &btnFire, &btnRemove, &btnAxe, &btnExtract, &btnHeal, &btnShoot, &btnFlashlight})
            SetShown(*b, false);
    // btnCraft and btnExtract are left out of this list, since crafting is the state that shows
    // them.
    if (crafting)
        for (auto* b : {&btnFire, &btnRecuse, &btnLoot, &btnHeal, &btnShoot, &btnFlashlight}) SetShown(*b, false);
    // A flashlight cannot be thrown, which overrides the btnRemove rule above. Other items clear
    // the holding flag and put the icon back to off.
    if (GameManager::isFL(id)) {
        SetShown(btnRemove, false);
        if (player && player->_pThirdPersonAction) player->_pThirdPersonAction->_HoldingFlashLight = true;
    } else {
        if (player && player->_pThirdPersonAction) player->_pThirdPersonAction->_HoldingFlashLight = false;
        ForceChangeFlashlightIcon(false);
    }
    SetShown(btnPutDown, holding);
}

void InGamePanel::ActivateBuyAmmoButton(bool status) {
    UIMainManager* root = Root();
    // A status of true is not enough: the button also needs its panel.
    SetShown(btnBuyAmmo, status && root && root->ammoCratePanel);
}

bool InGamePanel::canReturnBag() const {
    Tarnwick::SlotCustom* slot = currentSlot.get();
    if (!slot) return false;
    const ItemType type = slot->type;
    return type != ItemType::Weapon && type != ItemType::None;
}

void InGamePanel::ReturnBag() {
    Tarnwick::SlotCustom* slot = currentSlot.get();
    if (!slot) {
        HandleData();
        return;
    }
    if (!canReturnBag()) return;
    // Slot, then hand, then buttons: ActivateButton reads the slot, so it has to find it already
    // emptied. No inventory call is made here, unlike in RemoveItem.
    slot->ClearInfor();
    if (pThirdPersonController* player = Player()) player->CustomItemOnRightHand(ItemType::None, GlobalItemID::None);
    ActivateButton();
}

void InGamePanel::RemoveItem() {
    Tarnwick::SlotCustom* slot = currentSlot.get();
    if (!slot) {
        HandleData();
        return;
    }
    const int index = slot->index;
    const ItemType type = slot->type;
    // Slot 0 is never thrown from, and slot 1 is not while it holds a weapon; slot 1 with food
    // goes on.
    if (index == 0 || (index == 1 && type == ItemType::Weapon)) return;
    pThirdPersonController* player = Player();
    GameController* hub = GameController::Instance();
    ::PlayerInventory* inventory = hub ? hub->PlayerInventory() : nullptr;
    if (!player || !inventory) return;
    // Copied now because the steps below still need it once the slot may have changed.
    const GlobalItemID id = slot->itemID;
    ::PlayerInventory::ItemPtr entry = inventory->GetItemByID(id);
    // Nothing to throw when the inventory holds none of it.
    if (!entry) return;
    // The unit leaves the inventory for good: the last one takes its entry with it, and the
    // change is saved and announced.
    inventory->ConsumeItem(id, 1);
    if (GameManager* gm = GameManager::Instance()) {
        const engine::Vector3 at = player->transform()->position() + engine::Vector3(0, 0.5f, 1.0f);
        if (Item* item = gm->GetItem(id, type, at)) player->ThrowItem(item);
    }
    UpdateQuantitySlot(id);
    // Throwing one of 3 leaves 2 and keeps slot and hand; throwing the last leaves 0 and empties
    // both. This relies on entry showing the remainder after ConsumeItem.
    if (entry->number <= 0) {
        if (Tarnwick::SlotCustom* s = currentSlot.get()) s->ClearInfor();
        player->CustomItemOnRightHand(ItemType::None, GlobalItemID::None);
    }
}

// btnAxe calls this directly; ButtonGun and ButtonWeapon call it from behind their own cooldowns.
void InGamePanel::OnAttack() {
    pThirdPersonController* player = Player();
    if (player && player->_pThirdPersonAction) player->_pThirdPersonAction->SetAttack();
}

void InGamePanel::OnJump() {
    GameController* hub = GameController::Instance();
    // A vehicle takes the jump, and the player does not jump as well.
    if (hub && hub->_vehicleController) {
        hub->_vehicleController->OnJump();
        return;
    }
    if (pThirdPersonController* player = Player()) player->OnJump();
}

// ------------------------------------------------------------------ clicks

void InGamePanel::InventoryBtn() {
    PlaySound(Tarnwick::SoundType::buttonClick);
    if (UIMainManager* root = Root(); root && root->inventoryPanel) root->inventoryPanel->Open();
}

void InGamePanel::BagBtn() {
    PlaySound(Tarnwick::SoundType::buttonClick);
    if (UIMainManager* root = Root(); root && root->bagPanel) root->bagPanel->Open();
}

void InGamePanel::EatBtn() {
    Tarnwick::SlotCustom* slot = currentSlot.get();
    pThirdPersonController* player = Player();
    if (!slot || !player) return;
    player->EatFood(slot->itemID);
    PlaySound(Tarnwick::SoundType::eat);
}

void InGamePanel::FireBtn() {
    Tarnwick::SlotCustom* slot = currentSlot.get();
    pThirdPersonController* player = Player();
    if (!slot || !player) return;
    const GlobalItemID id = slot->itemID;
    // The slot type picks the action. HandleData offers the button for two foods only, but this
    // switch passes on whatever food the slot holds.
    switch (slot->type) {
        case ItemType::Fuel: player->AddFuel(id); break;
        case ItemType::Food: player->CookFood(id); break;
        default: break;
    }
}

void InGamePanel::LootBtn() {
    if (pThirdPersonController* player = Player()) player->LootItem();
}

void InGamePanel::RecusedKid() {
    if (pThirdPersonController* player = Player()) player->RecuseKid();
    SetShown(btnRecuse, false);
}

void InGamePanel::ShowCraftPanel() {
    if (UIMainManager* root = Root(); root && root->craftPanel) root->craftPanel->Show();
}

void InGamePanel::ExtractBtn() {
    if (pThirdPersonController* player = Player()) player->Extract();
}

void InGamePanel::PutDown() {
    GameController* hub = GameController::Instance();
    if (hub && hub->_contruction) hub->_contruction->PutContructionOnGround();
}

void InGamePanel::Heal() {
    Tarnwick::SlotCustom* slot = currentSlot.get();
    pThirdPersonController* player = Player();
    if (!slot || !player) return;
    player->ButtonHeal(slot->itemID);
}

void InGamePanel::ShowBuyAmmoPanel() {
    if (UIMainManager* root = Root(); root && root->ammoCratePanel) root->ammoCratePanel->Show();
}

// ------------------------------------------------------------------ rank

void InGamePanel::ChangeTextRank() {
    GameManager* gm = GameManager::Instance();
    // A rank of 12 reads "#12"; without a profile the old text stays.
    if (txtRankCup && gm && gm->PlayerProfile()) txtRankCup->SetText("#" + std::to_string(gm->PlayerProfile()->Rank));
}

// The refresh waits in real time, so it comes even while game time is stopped. Two events close
// together start two refreshes, and each reads the rank afresh.
void InGamePanel::ChangeTextRankEvent(AddCupEvent&) { StartCoroutine(RankRefreshAfter()); }

engine::Routine InGamePanel::RankRefreshAfter() {
    // The leaderboard's own listener of the same event recomputes the rank first.
    co_await engine::WaitForSecondsRealtime{0.1f};
    ChangeTextRank();
}

// ------------------------------------------------------------------ flashlight

void InGamePanel::ToggleFlashlight() {
    // Fetched on first use and kept; while it is empty, each click looks again.
    if (!flashlightMainManager)
        if (GameController* hub = GameController::Instance()) flashlightMainManager = hub->_flashlightMainManager;
    FlashlightMainManager* lights = flashlightMainManager.get();
    if (!lights) return;
    auto icons = [&](bool on) {
        if (flashlightIcon_On) flashlightIcon_On->gameObject()->SetActive(on);
        if (flashlightIcon_Off) flashlightIcon_Off->gameObject()->SetActive(!on);
    };
    // Turning off comes first and needs no charge; turning on, further down, needs a battery above
    // 0.
    if (lights->flashlightCurrentStatus) {
        lights->FlashlightTurnOff();
        icons(false);
        currentFlashlightBtnStatus = false;
        return;
    }
    if (lights->GetBattery() <= 0) return;
    lights->FlashlightTurnOn();
    icons(true);
    currentFlashlightBtnStatus = true;
}

void InGamePanel::ForceChangeFlashlightIcon(bool status) {
    // Relies on ToggleFlashlight keeping the status in step with the icons. HandleData repeats the
    // call with false for other items, and this makes the repeats free.
    if (status == currentFlashlightBtnStatus) return;
    if (flashlightIcon_On) flashlightIcon_On->gameObject()->SetActive(status);
    if (flashlightIcon_Off) flashlightIcon_Off->gameObject()->SetActive(!status);
    currentFlashlightBtnStatus = status;
}

void InGamePanel::UpdateFlashLightBattery(float colorChangeValue, int currentBattery) {
    if (!txtFlashlightBattery) return;
    txtFlashlightBattery->SetText(fmt::format("{}%", currentBattery));
    // Value 1 is green, 0 is red, and 0.25 gives red 0.75 with green 0.25; values outside 0 to 1
    // are clamped. The colour is not derived from currentBattery, so the caller has to pass a
    // matching pair.
    txtFlashlightBattery->SetColor(
        engine::Color(engine::Mathf::Clamp01(1.f - colorChangeValue), engine::Mathf::Clamp01(colorChangeValue), 0, 1));
}

// ------------------------------------------------------------------ effects

void InGamePanel::PlayUpgradeEffect() {
    engine::Tween::KillTarget(transform());
    // Counter pulse; the counter is the quick bar's text when it exists.
    engine::Text* counter = slotNumber.get();
    if (!counter) return;
    // Stops a pulse still running on the counter. The new sequence takes the same transform as its
    // target, so the next call can find it.
    engine::Tween::KillTarget(counter->transform());
    counter->SetColor(_highlightColor);
    engine::Sequence seq = engine::Sequence::Create();
    // With _duration 1 the counter grows for 0.5 s, holds for 0.25 s and shrinks for 0.4 s, 1.15 s
    // in all; the hold does not scale with _duration.
    seq.Append(engine::TransformTween::Scale(counter->transform(), _scaleUp, _duration * 0.5f).SetEase(engine::Ease::OutBack));
    seq.AppendInterval(0.25f);
    seq.Append(engine::TransformTween::Scale(counter->transform(), 1.f, _duration * 0.4f).SetEase(engine::Ease::InBack));
    engine::Ref<InGamePanel> self(this);
    seq.OnComplete([self] {
        if (self) self->UpdateText();
    });
    seq.SetTarget(counter->transform());
}

void InGamePanel::DoAmmoReceiveAnimation() {
    // A second call cuts off the running pulse, and the new one still ends at scale 1 from
    // wherever that stopped.
    ammoReceiveAnimation.Kill();
    engine::Button* bag = btnBag.get();
    if (!bag) return;
    engine::Sequence seq = engine::Sequence::Create();
    seq.Append(engine::TransformTween::Scale(bag->transform(), 1.5f, 0.1f).SetEase(engine::Ease::Linear));
    seq.Append(engine::TransformTween::Scale(bag->transform(), 1.f, 0.1f).SetEase(engine::Ease::Linear));
    engine::Ref<InGamePanel> self(this);
    seq.OnComplete([self] {
        if (self) self->ammoReceiveAnimation = engine::Tween();
    });
    seq.SetTarget(bag->transform());
    ammoReceiveAnimation = seq;
}
