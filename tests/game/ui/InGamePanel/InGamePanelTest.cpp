/*
 * Drives the in-game panel through its methods, its buttons and its keys, and checks which buttons
 * an item brings up, how a thrown item leaves the inventory and how long the weapon buttons wait.
 * The fixture turns the inherited hud into a real canvas with laid-out buttons and adds the light,
 * campfire and action parts the panel consults. A test selects an item with Hold(), then calls
 * HandleData() or clicks, and Context() names the buttons showing. Where events, weapon buttons or
 * keys matter, SetInfo() comes first.
 */
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyBindings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Others/MapManager.h"
#include "game/player/CharacterController/PlayerCraftHandle.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/world/Campfire/CampfireScript.h"
#include "game/world/Flashlight/PlayerLightController.h"
#include "packages/ui/UIPanel.h"
#include "tests/game/player/InventoryFixture.h"

using namespace engine;
using G = GlobalItemID;
using T = ItemType;

namespace {

class InGamePanelTest : public playertest::InventoryTest {
protected:
    InGamePanelTest() {
        app.GetSubsystem<UiSystem>();
        app.GetSubsystem<InputSystem>();
        gm->data.rawWeaponData.rawWPs.push_back({WeaponID::Machele, 1, 5, 0, 0, 1, 0});  // cannot chop small trees
        Lifecycle::Batch batch;
        GameObject* h = hud->gameObject();
        h->AddComponent<RectTransform>()->SetSizeDelta({1280, 720});
        h->AddComponent<Canvas>();
        h->AddComponent<GraphicRaycaster>();
        auto* panel = h->AddComponent<Ostrel::UI::UIPanel>();
        panel->useBackground = false;
        panel->inAnimations.scale.enabled = true;
        // Short animations let Hide() and Show() finish well within the 0.2 s the key test waits.
        panel->inAnimations.scale.duration = 0.05f;
        panel->outAnimations.scale.enabled = true;
        panel->outAnimations.scale.duration = 0.05f;
        float x = -600;
        auto button = [&](Ref<Button>& field, const char* name) {
            GameObject* go = GameObject::Create(name, h->transform());
            auto* rt = go->AddComponent<RectTransform>();
            rt->SetSizeDelta({70, 70});
            rt->SetAnchoredPosition({x, -300});
            // Buttons 70 wide are set 75 apart, so none overlaps its neighbour and a tap on one
            // cannot be caught by another.
            x += 75;
            go->AddComponent<Image>();
            field = go->AddComponent<Button>();
            // Keyed by object, so Context() and the failure messages can name a button from its
            // reference.
            names[go] = name;
        };
        button(hud->btnAtK, "AtK");
        button(hud->btnEat, "Eat");
        button(hud->btnFire, "Fire");
        button(hud->btnRemove, "Remove");
        button(hud->btnAxe, "Axe");
        button(hud->btnExtract, "Extract");
        button(hud->btnPutDown, "PutDown");
        button(hud->btnCraft, "Craft");
        button(hud->btnRecuse, "Recuse");
        button(hud->btnHeal, "Heal");
        button(hud->btnBuyAmmo, "BuyAmmo");
        button(hud->btnShoot, "Shoot");
        button(hud->btnFlashlight, "Flashlight");
        button(hud->btnLoot, "Loot");
        button(hud->btnReturnBag, "ReturnBag");
        button(hud->btnInventory, "Inventory");
        button(hud->btnBag, "Bag");
        button(hud->btnJump, "Jump");
        // The weapon and gun helpers sit on the same objects as their buttons, so hiding a button
        // hides its helper too.
        hud->buttonWeapon = hud->btnAtK->gameObject()->AddComponent<ButtonWeapon>();
        hud->buttonWeapon->btnUseWeapon = hud->btnAtK;
        hud->buttonGun = hud->btnShoot->gameObject()->AddComponent<ButtonGun>();
        hud->buttonGun->btnUseGun = hud->btnShoot;
        hud->txtRankCup = GameObject::Create("Rank", h->transform())->AddComponent<Text>();
        action = playerObject->AddComponent<Tarnwick::pThirdPersonAction>();
        player->_pThirdPersonAction = action;
        light = playerObject->AddComponent<PlayerLightController>();
        player->_playerLightViewController = light;
        auto* map = GameObject::Create("Map")->AddComponent<MapManager>();
        campfire = GameObject::Create("Campfire", map->transform())->AddComponent<CampfireScript>();
        map->campfire = campfire;
        hub->_mapManager = map;
    }
    // Bindings are global and would otherwise carry over into the next test.
    ~InGamePanelTest() override { KeyBindings::Clear(); }

    // The slot at `index` holding one stack of `id`, made current.
    Tarnwick::SlotCustom* Hold(T type, G id, int index = 3) {
        // Fills the slot directly and leaves the inventory untouched. A test that throws an item
        // must add the entry itself, or RemoveItem() finds nothing to take.
        Tarnwick::SlotCustom& slot = S(index);
        slot.type = type;
        slot.itemID = id;
        slot.isUsed = type != T::None;
        hud->currentSlot = &slot;
        return &slot;
    }
    // Looks at the buttons that depend on the selected item. Loot, return-to-bag, inventory, bag
    // and jump are left out, so a test that cares about those checks them separately.
    std::set<std::string> Context() const {
        std::set<std::string> shown;
        for (const Ref<Button>* b : {&hud->btnAtK, &hud->btnEat, &hud->btnFire, &hud->btnRemove, &hud->btnAxe,
                                     &hud->btnExtract, &hud->btnPutDown, &hud->btnCraft, &hud->btnRecuse, &hud->btnHeal,
                                     &hud->btnBuyAmmo, &hud->btnShoot, &hud->btnFlashlight})
            if ((*b)->gameObject()->activeSelf()) shown.insert(names.at((*b)->gameObject()));
        return shown;
    }
    // One frame down and one frame up, so the key counts as a single tap and is released before
    // the next press.
    void Press(KeyCode key) {
        InputInjector::PressKey(key);
        Step();
        InputInjector::ReleaseKey(key);
        Step();
    }

    std::map<const GameObject*, std::string> names;
    Tarnwick::pThirdPersonAction* action = nullptr;
    PlayerLightController* light = nullptr;
    CampfireScript* campfire = nullptr;
};

TEST_F(InGamePanelTest, HandleDataShowsTheButtonsOfTheSelectedItem) {
    // One row gives the selected item and its surroundings, with the exact set of buttons
    // expected. A button missing or left over fails the row.
    struct Case {
        const char* what;
        T type;
        G id;
        bool near, fuel, holding;
        std::set<std::string> shown;
    };
    using S_ = std::set<std::string>;
    // The rows run in order on the same panel, so each also proves that the previous row's buttons
    // were taken down. A log offers Fire even at a dead fire, since it can feed it, while raw food
    // needs one that burns. A construction in hand overrides the item: the last row is a log in
    // range, yet shows just PutDown.
    const Case cases[] = {
        {"log away from the fire", T::Fuel, G::Log, false, true, false, S_{"Remove"}},
        {"log in range", T::Fuel, G::Log, true, true, false, S_{"Fire", "Remove"}},
        {"log in range of a dead fire", T::Fuel, G::Log, true, false, false, S_{"Fire", "Remove"}},
        {"raw steak at a burning fire", T::Food, G::Steak, true, true, false, S_{"Fire", "Eat", "Remove"}},
        {"raw morsel at a dead fire", T::Food, G::Morsel, true, false, false, S_{"Eat", "Remove"}},
        {"cooked steak at the fire", T::Food, G::CookedSteak, true, true, false, S_{"Eat", "Remove"}},
        {"axe", T::Weapon, G::Axe_1, false, true, false, S_{"AtK", "Axe"}},
        {"weapon that cannot chop", T::Weapon, G::Machele, false, true, false, S_{"AtK"}},
        {"weapon without a row", T::Weapon, G::Glaive, false, true, false, S_{"AtK"}},
        {"gun", T::Weapon, G::ShotGun, false, true, false, S_{"Shoot"}},
        {"flashlight (no weapon row)", T::Weapon, G::FlashLight_1, false, true, false, S_{"AtK", "Flashlight"}},
        {"bandage", T::Other, G::Bandage, false, true, false, S_{"Heal", "Remove"}},
        {"empty slot", T::None, G::None, true, true, false, S_{}},
        {"holding a construction", T::Fuel, G::Log, true, true, true, S_{"PutDown"}},
    };
    // Present throughout the table but not crafting, so it has no say in these rows.
    auto* bench = playerObject->AddComponent<PlayerCraftHandle>();
    player->_craftHandle = bench;
    // Driven from outside (the crate, the sight): hidden here.
    hud->btnBuyAmmo->gameObject()->SetActive(false);
    // HandleData() leaves this one alone for a selected item, so unless it were hidden first it
    // would appear in each row's set.
    hud->btnRecuse->gameObject()->SetActive(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        light->isNearCampfire = c.near;
        // The fire counts as burning while it has experience left: 10 here for burning, 0 for
        // dead.
        campfire->campfireExperience = c.fuel ? 10 : 0;
        hub->_contruction->isHoldingContruction = c.holding;
        Hold(c.type, c.id);
        hud->HandleData();
        EXPECT_EQ(Context(), c.shown);
        // The bullet counter shows for the gun row and must be gone again in the next.
        EXPECT_EQ(hud->BulletCount->gameObject()->activeSelf(), c.id == G::ShotGun);
        // The flag must also drop when another item is selected, or the player would go on holding
        // a flashlight no longer in the slot.
        EXPECT_EQ(action->_HoldingFlashLight, c.id == G::FlashLight_1);
    }

    // At the bench, with the fire in range: the bench takes Fire away and offers Craft, but only
    // when the scene has the craft screen.
    bench->Crafting = true;
    // Away from the bench these settings give Fire and Remove, as the second row shows, so the
    // missing Fire below is the bench's doing.
    light->isNearCampfire = true;
    campfire->campfireExperience = 10;
    hub->_contruction->isHoldingContruction = false;
    Hold(T::Fuel, G::Log);
    hud->HandleData();
    EXPECT_EQ(Context(), (S_{"Remove"}));
    // Nothing but the craft screen changes between the two calls, so Craft depends on it being
    // there.
    ui->craftPanel = GameObject::Create("Craft")->AddComponent<CraftPanel>();
    hud->HandleData();
    EXPECT_EQ(Context(), (S_{"Craft", "Remove"}));
    bench->Crafting = false;

    // The key: its twelve buttons go; loot, buy-ammo and return-to-bag keep what their drivers set.
    for (auto* b : {&hud->btnLoot, &hud->btnBuyAmmo, &hud->btnReturnBag, &hud->btnFire}) (*b)->gameObject()->SetActive(true);
    Hold(T::Other, G::Key);
    hud->HandleData();
    // Fire was switched on just above and must be gone, while buy-ammo stays.
    EXPECT_EQ(Context(), (S_{"BuyAmmo"}));
    // Context() does not cover these two, so they are looked at directly.
    EXPECT_TRUE(hud->btnLoot->gameObject()->activeSelf());
    EXPECT_TRUE(hud->btnReturnBag->gameObject()->activeSelf());

    // No slot: all thirteen go, buy-ammo included.
    hud->currentSlot.Reset();
    // Buy-ammo was still showing from the key's case, so the empty set proves that having no slot
    // clears more than the key does.
    hud->HandleData();
    EXPECT_EQ(Context(), S_{});
}

TEST_F(InGamePanelTest, ClicksWithoutASlotDoNothingAndTheLastUnitThrownLeavesTheInventory) {
    Step();
    // Switched on by hand, so the check after the calls shows it was actively hidden and not just
    // never shown.
    hud->btnFire->gameObject()->SetActive(true);
    hud->currentSlot.Reset();
    hud->ActivateButton();
    hud->ReturnBag();
    hud->RemoveItem();
    hud->FireBtn();
    hud->EatBtn();
    hud->Heal();
    EXPECT_FALSE(hud->btnFire->gameObject()->activeSelf());

    inventory->SlotNumber = 10;
    // A single log, so one throw takes the last unit.
    ASSERT_TRUE(inventory->AddItem(playertest::Entry(T::Fuel, G::Log, 1)));
    // Slot 0 (the axe's) never throws.
    Hold(T::Fuel, G::Log, 0);
    hud->RemoveItem();
    // The entry is still there, so the refusal came from the slot and not from a lack of logs.
    ASSERT_NE(inventory->GetItemByID(G::Log), nullptr);

    Tarnwick::SlotCustom* slot = Hold(T::Fuel, G::Log, 3);
    // The log is also put in the right hand, because throwing the last one must empty the hand as
    // well as the slot.
    player->CustomItemOnRightHand(T::Fuel, G::Log);
    // Events are compared with a starting count, since adding the item may already have raised
    // some.
    const int before = raises;
    hud->RemoveItem();
    EXPECT_EQ(inventory->GetItemByID(G::Log), nullptr);  // no "x0" stack left behind
    EXPECT_GT(raises, before);
    EXPECT_EQ(slot->type, T::None);
    EXPECT_EQ(player->currItemRH, G::None);
    // The saved inventory must lose the entry too, or it would return with the next load.
    EXPECT_EQ(engine::PlayerPrefs::GetString("P_I").find("22"), std::string::npos);
    // Nothing left to throw: the entry is gone, so nothing happens.
    Hold(T::Fuel, G::Log, 3);
    hud->RemoveItem();
    EXPECT_EQ(inventory->GetItemByID(G::Log), nullptr);
}

TEST_F(InGamePanelTest, TheRankShowsATenthOfASecondAfterACupAwardEvenWhilePaused) {
    gm->PlayerProfile()->Rank = 975;
    // Shows the rank at once; later changes wait for the cup event.
    hud->SetInfo();
    EXPECT_EQ(hud->txtRankCup->text(), "#975");
    Time::SetTimeScale(0);
    gm->PlayerProfile()->Rank = 20;
    AddCupEvent e;
    Ostrel::Core::EventManager::Instance().Raise(e);
    // Three steps of 0.02 s make 0.06 s, still short of the tenth of a second. Four more bring it
    // to 0.14 s, past the delay. With the time scale at zero, the wait must run on unscaled time.
    Step(3, 0.02f);
    EXPECT_EQ(hud->txtRankCup->text(), "#975");
    Step(4, 0.02f);
    EXPECT_EQ(hud->txtRankCup->text(), "#20");
    Time::SetTimeScale(1);
}

TEST_F(InGamePanelTest, WithoutAmmunitionTheShotWarnsAndStillAttacksAndInsideTheCooldownItOnlyWarns) {
    // The warning needs a real panel with a text, so its message and priority can be read back.
    auto* banner = GameObject::Create("Banner")->AddComponent<WarningPanel>();
    banner->warningText = GameObject::Create("Text", banner->transform())->AddComponent<Text>();
    ui->warningPanel = banner;
    hud->SetInfo();
    Step();
    Hold(T::Weapon, G::Revolver);
    // No bullets, set directly on the counter the gun button consults.
    hud->BulletCount->_bulletCount = 0;
    hud->buttonGun->ClickButtonUseGun();
    EXPECT_EQ(banner->warningText->text(), "Out of ammo");
    EXPECT_EQ(banner->currentWarningPriority, 3);
    EXPECT_TRUE(action->_IsAttack);
    // The empty shot starts the cooldown just as a loaded one would.
    EXPECT_FALSE(hud->buttonGun->_canShoot);
    // The attack flag and the banner are cleared, so whatever the second click shows is its own
    // doing.
    action->_IsAttack = false;
    banner->StopWarning(false);
    banner->warningText->SetText("");
    hud->buttonGun->ClickButtonUseGun();  // inside the cooldown: only the warning
    EXPECT_EQ(banner->warningText->text(), "Out of ammo");
    EXPECT_FALSE(action->_IsAttack);
    // A fire rate of 1 means one second between shots; the extra 0.2 s leaves room for frame
    // steps.
    RunFor(1.2);  // one shot of a gun of fire rate 1
    EXPECT_TRUE(hud->buttonGun->_canShoot);
}

TEST_F(InGamePanelTest, TheMeleeButtonIgnoresClicksForAFifthOfASecond) {
    hud->SetInfo();
    Hold(T::Weapon, G::Axe_1);
    hud->HandleData();
    hud->buttonWeapon->ClickButtonUseWeapon();
    EXPECT_TRUE(hud->buttonWeapon->_isOnCooldown);
    Time::SetTimeScale(0);
    // Unlike the rank's delay, this cooldown runs on scaled time, so thirty paused frames take
    // nothing off it.
    Step(30);  // paused: the cooldown waits
    EXPECT_TRUE(hud->buttonWeapon->_isOnCooldown);
    Time::SetTimeScale(1);
    // Eight steps of 0.02 s make 0.16 s, short of the fifth of a second. Four more make 0.24 s,
    // just past it.
    Step(8, 0.02f);
    EXPECT_TRUE(hud->buttonWeapon->_isOnCooldown);
    Step(4, 0.02f);
    EXPECT_FALSE(hud->buttonWeapon->_isOnCooldown);
}

TEST_F(InGamePanelTest, EachKeyTapsItsButtonOnceNeverWhileHiddenAndNoBindingOutlivesThePanel) {
    hud->SetInfo();
    // The keys act through the UI's hit test, so the canvas gets two frames to settle before the
    // first press.
    Step(2);
    struct Key {
        KeyCode key;
        // Points at the panel's field, so the table pairs each key with the button the panel
        // itself uses.
        Ref<Button>* button;
    };
    const Key keys[] = {
        {KeyCode::Space, &hud->btnJump},      {KeyCode::Q, &hud->btnAtK},          {KeyCode::MouseRight, &hud->btnAxe},
        {KeyCode::F, &hud->btnFire},          {KeyCode::E, &hud->btnLoot},         {KeyCode::R, &hud->btnEat},
        {KeyCode::H, &hud->btnHeal},          {KeyCode::X, &hud->btnRemove},       {KeyCode::Z, &hud->btnReturnBag},
        {KeyCode::C, &hud->btnCraft},         {KeyCode::V, &hud->btnExtract},      {KeyCode::G, &hud->btnPutDown},
        {KeyCode::L, &hud->btnFlashlight},    {KeyCode::I, &hud->btnInventory},    {KeyCode::B, &hud->btnBag},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(names.at((*k.button)->gameObject()));
        // Everything else is hidden first, so one button at a time can receive the tap and the
        // layout holds no leftovers from the last key.
        for (const Key& other : keys) (*other.button)->gameObject()->SetActive(false);
        GameObject* go = (*k.button)->gameObject();
        go->SetActive(true);
        int clicks = 0;
        // The listener captures a counter local to this pass, so it is removed at the end of the
        // pass by this id.
        const int id = (*k.button)->onClick.AddListener([&] { ++clicks; });
        if (k.key == KeyCode::MouseRight) {
            // The right button is a mouse button, so it is injected by its index and not as a key.
            InputInjector::PressMouseButton(1);
            Step();
            InputInjector::ReleaseMouseButton(1);
            Step();
        } else {
            Press(k.key);
        }
        Step();  // the UI's hit list follows the new layout
        EXPECT_EQ(clicks, 1);
        // The same button is now hidden: the count must stay at 1.
        go->SetActive(false);
        Press(k.key == KeyCode::MouseRight ? KeyCode::Q : k.key);
        EXPECT_EQ(clicks, 1);
        (*k.button)->onClick.RemoveListener(id);
    }
    // Covered by a full-screen panel: the panel hides, its buttons stay active but do nothing.
    hud->btnJump->gameObject()->SetActive(true);
    int jumps = 0;
    hud->btnJump->onClick.AddListener([&] { ++jumps; });
    hud->Hide();
    // Waits out the 0.05 s closing animation before the key is tried.
    RunFor(0.2);
    Press(KeyCode::Space);
    EXPECT_EQ(jumps, 0);
    hud->Show();
    RunFor(0.2);
    Press(KeyCode::Space);
    // One jump in total: the press under the hidden panel was dropped, not kept for later, and the
    // key works again once the panel is back.
    EXPECT_EQ(jumps, 1);

    // Destroying the panel must take its bindings with it, since the global list would otherwise
    // hold entries for buttons that no longer exist.
    Object::Destroy(hud->gameObject());
    Step();
    const std::set<std::string> hudLabels = {"Jump", "Attack", "Fire", "Use", "Eat", "Heal", "Throw one", "Return to bag",
                                              "Craft", "Extract", "Put down", "Flashlight", "Inventory", "Bag"};
    // Bindings are matched by label, so those added by others may stay in the list without failing
    // the test.
    for (const auto& b : KeyBindings::All()) EXPECT_EQ(hudLabels.count(b.label), 0u) << "still bound: " << b.label;
}

}  // namespace
