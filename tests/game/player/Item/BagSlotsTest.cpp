/*
 * Checks the bag's weapon, construction and stack slots: what they display for an item, and what a
 * tap does to the quick bar, the player's hands and the panel that owns the slot. Each test builds
 * slots from bare child objects, fills them with SetInfor and taps them through SelectedItem. A
 * tap hands out an item only if the inventory carries it, so tests add items first or leave them
 * out on purpose. The panels here only record the calls they receive, so a test clears another
 * slot's mark itself. The last test covers the component that pauses a button's animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/player/Item/UI/ContructionSlot.h"
#include "game/player/Item/UI/DisableAnimBtn.h"
#include "game/player/Item/UI/InventorySlot.h"
#include "game/player/Item/UI/WeaponSlot.h"
#include "game/world/Flashlight/FlashlightMainManager.h"
#include "tests/game/player/InventoryFixture.h"

namespace {

using namespace playertest;
using G = GlobalItemID;
using T = ItemType;

// Records the order of the calls and the slot last passed in. The base is not called, so the marks
// of other slots stay as they are.
struct Bag : BagInventoryPanel {
    void UnSelectShield(Tarnwick::WeaponSlot* s) override { calls.push_back("shield"), last = s; }
    void UnSelectFlashLight(Tarnwick::WeaponSlot* s) override { calls.push_back("light"), last = s; }
    void UnSelectWeapon(Tarnwick::WeaponSlot* s) override { calls.push_back("weapon"), last = s; }
    std::vector<std::string> calls;
    Tarnwick::WeaponSlot* last = nullptr;
};

// Lists the tapped slots by address, so a test can tell which slot reported itself and how often.
struct StackPanel : InventoryPanel {
    void UnSelectSlot(Tarnwick::InventorySlot* s) override { tapped.push_back(s); }
    std::vector<Tarnwick::InventorySlot*> tapped;
};

struct Batteries : FlashlightMainManager {
    // One flashlight is empty and the others hold 55, so both text colours of the charge can be
    // checked.
    int GetBattery_byID(FlashLightID id) const override { return id == FlashLightID::FlashLight_1 ? 0 : 55; }
    int GetMaxBattery_byID(FlashLightID) const override { return 100; }
};

class BagSlotsTest : public InventoryTest {
protected:
    BagSlotsTest() {
        inventory->LoadInventory();
        // Adds 40 slots to the loaded inventory, so that the items the tests carry are not turned
        // away for lack of room.
        inventory->AddBonusSlotMore(40);
        engine::Lifecycle::Batch batch;
        bag = engine::GameObject::Create("Bag")->AddComponent<Bag>();
        ui->bagPanel = bag;
        stacks = engine::GameObject::Create("Inventory")->AddComponent<StackPanel>();
        ui->inventoryPanel = stacks;
        hub->_flashlightMainManager = engine::GameObject::Create("Lights")->AddComponent<Batteries>();
        // Torch is the only product with a craft icon, which leaves all others to show an empty
        // sprite.
        gm->data.spriteData.IconCraft = {{ProductID::Torch, "icon_torch"}};
    }
    template <class S>
    S& Make(auto fill) {
        // The batch covers both the creation and the wiring done by fill, and closes on return, so
        // callers get a slot whose parts are already connected.
        engine::Lifecycle::Batch batch;
        auto* o = engine::GameObject::Create("Slot");
        auto* s = o->AddComponent<S>();
        auto child = [&](const char* n) { return engine::GameObject::Create(n, o->transform()); };
        fill(*s, child);
        return *s;
    }
    Tarnwick::WeaponSlot& Weapon() {
        return Make<Tarnwick::WeaponSlot>([](auto& s, auto child) {
            // The word template is required because child has a deduced type, and without it the
            // compiler would read the following < as a comparison.
            s.itemImg = child("Img")->template AddComponent<engine::Image>();
            s.ItemAttribute = child("Att")->template AddComponent<engine::Text>();
            s.CurrEnergy = child("Energy")->template AddComponent<engine::Text>();
            s.iconAtt = child("AttIcon")->template AddComponent<engine::Image>();
            s.EnergyIcon = child("EnergyIcon");
            s.Selected = child("Mark");
            s.BulletIcon = child("BulletIcon");
            s.bulletCount = child("Bullets")->template AddComponent<engine::Text>();
        });
    }
    Tarnwick::ContructionSlot& Construction() {
        return Make<Tarnwick::ContructionSlot>([](auto& s, auto child) {
            s.select = child("Mark");
            s.icon = child("Icon")->template AddComponent<engine::Image>();
            s.number = child("Num")->template AddComponent<engine::Text>();
        });
    }
    Tarnwick::InventorySlot& Stack() {
        return Make<Tarnwick::InventorySlot>([](auto& s, auto child) {
            s.itemImg = child("Img")->template AddComponent<engine::Image>();
            s.itemNumber = child("Num")->template AddComponent<engine::Text>();
            s.Selected = child("Mark");
        });
    }
    // A reference that was never set counts as not shown. Only the object's own switch is read, so
    // a hidden parent makes no difference.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    template <class C>
    static bool Shown(const engine::Ref<C>& c) { return c && c->gameObject()->activeSelf(); }

    Bag* bag = nullptr;
    StackPanel* stacks = nullptr;
};

TEST_F(BagSlotsTest, WeaponSlotsShowTheirBonusAmmunitionAndBattery) {
    struct Case {
        G id;
        T type;
        const char* attribute;  // "" when hidden
        const char* bullets;    // null when the bullet icon is hidden
        const char* energy;     // null when the energy icon is hidden
    };
    // A null attribute leaves the text unchecked, as for the flashlights, while "" demands an
    // empty text. In both cases the attribute icon must be hidden.
    const Case cases[] = {
        {G::ShotGun, T::Weapon, "+30", "x0", nullptr},
        {G::Shield_1, T::Weapon, "+20", nullptr, nullptr},
        {G::FlashLight_1, T::Other, nullptr, nullptr, "<color=#E95353>0</color>/<color=#FFFFFF>100</color>"},
        {G::FlashLight_2, T::Other, nullptr, nullptr, "<color=#FFFFFF>55</color>/<color=#FFFFFF>100</color>"},
        {G::Saw_Bat, T::Weapon, "", nullptr, nullptr},  // no weapon row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.id));
        // A new slot for each case, so nothing displayed for the previous item can carry over.
        auto& slot = Weapon();
        EXPECT_FALSE(Shown(slot.itemImg));
        slot.SetInfor(Item_{c.type, c.id, 1});
        EXPECT_TRUE(Shown(slot.itemImg));
        EXPECT_EQ(Shown(slot.EnergyIcon), c.energy != nullptr);
        if (c.energy) {
            EXPECT_EQ(slot.CurrEnergy->text(), c.energy);
        }
        if (c.attribute) {
            EXPECT_EQ(slot.ItemAttribute->text(), c.attribute);
        }
        // True only for a text that is present and not empty, so Saw_Bat with "" expects no icon.
        EXPECT_EQ(Shown(slot.iconAtt), c.attribute && *c.attribute);
        EXPECT_EQ(Shown(slot.BulletIcon), c.bullets != nullptr);
        if (c.bullets) {
            EXPECT_EQ(slot.bulletCount->text(), c.bullets);
        }
        // Clearing must hide the image and also reset the id, or a later tap could still hand out
        // the old item.
        slot.ClearInfor();
        EXPECT_FALSE(Shown(slot.itemImg));
        EXPECT_EQ(slot.itemID, G::None);
    }
    // A flashlight the manager keeps no record of.
    hub->_flashlightMainManager = engine::GameObject::Create("Plain")->AddComponent<FlashlightMainManager>();
    auto& slot = Weapon();
    slot.SetInfor(Item_{T::Other, G::FlashLight_3, 1});
    // Unknown charge and unknown maximum both come as -1. The charge takes the same colour as an
    // empty battery, while the maximum keeps its usual one.
    EXPECT_EQ(slot.CurrEnergy->text(), "<color=#E95353>-1</color>/<color=#FFFFFF>-1</color>");
}

TEST_F(BagSlotsTest, WeaponTapsHandOnceShieldsToggleTheLeftHand) {
    inventory->AddWeapon(Entry(T::Weapon, G::Spear, 1));
    inventory->AddWeapon(Entry(T::Weapon, G::Shield_1, 1));
    // Emptied first, so that a spear found here can only have come from the tap.
    bar->slots[1]->ClearInfor();
    auto& spear = Weapon();
    spear.SetInfor(Item_{T::Weapon, G::Spear, 1});
    spear.SelectedItem();
    EXPECT_EQ(Bar()[1], static_cast<int>(G::Spear));
    EXPECT_EQ(bag->calls, (std::vector<std::string>{"weapon"}));
    // Emptied again while the slot keeps its mark, so a second hand-out would be visible on the
    // bar.
    bar->slots[1]->ClearInfor();
    spear.SelectedItem();  // marked: not handed again
    EXPECT_EQ(Bar()[1], 43);
    // Removing the mark is what lets the next tap hand out the spear again.
    spear.UnSelectedItem();  // another weapon slot was tapped
    spear.SelectedItem();
    EXPECT_EQ(Bar()[1], static_cast<int>(G::Spear));

    auto& shield = Weapon();
    shield.SetInfor(Item_{T::Weapon, G::Shield_1, 1});
    // Shields go to the left hand and not to the bar. The mark follows the hand, so a second tap
    // takes the shield off and clears it.
    shield.SelectedItem();
    EXPECT_EQ(player->currItemLH, G::Shield_1);
    EXPECT_TRUE(Shown(shield.Selected));
    shield.SelectedItem();
    EXPECT_EQ(player->currItemLH, G::None);
    EXPECT_FALSE(Shown(shield.Selected));
    EXPECT_EQ(bag->calls.back(), "shield");

    // An empty, stale or row-less slot hands nothing.
    bag->calls.clear();
    auto& stale = Weapon();
    stale.SelectedItem();
    // CrossBow has a row in the weapon table, so only its absence from the inventory can stop this
    // tap.
    stale.SetInfor(Item_{T::Weapon, G::CrossBow, 1});  // not carried
    stale.SelectedItem();
    stale.SetInfor(Item_{T::Weapon, G::Saw_Bat, 1});  // no row
    stale.SelectedItem();
    // A refused tap must not reach the panel either, as it would then clear the mark of another
    // slot for nothing.
    EXPECT_TRUE(bag->calls.empty());
    EXPECT_FALSE(Shown(stale.Selected));
}

TEST_F(BagSlotsTest, ConstructionSlotsHandAgainWhenTappedWhileMarked) {
    inventory->AddContruction(Entry(T::Product, G::Torch, 3));
    auto& slot = Construction();
    slot.SetInfor(*inventory->contruction[0]);
    EXPECT_EQ(slot.icon->sprite(), "icon_torch");
    EXPECT_EQ(slot.number->text(), "x3");
    // Selecting the axe ends any placement under way, so the tap below must be what starts it.
    S(0).SelectItem();  // the axe back in hand
    ASSERT_FALSE(hub->_contruction->isHoldingContruction);
    slot.SelectedItem();
    EXPECT_TRUE(Shown(slot.select));
    EXPECT_TRUE(hub->_contruction->isHoldingContruction);
    // Shifted off the bar while the slot stays marked: a second tap puts it back.
    for (auto& s : bar->slots)
        if (s->itemID == G::Torch) s->ClearInfor();
    // Placement is ended by hand, so that holding again after the second tap proves the tap did
    // it. Weapon slots differ here: they ignore a tap while marked.
    hub->_contruction->DeactiveContruction();
    slot.SelectedItem();
    EXPECT_TRUE(hub->_contruction->isHoldingContruction);
    EXPECT_NE(std::find(Bar().begin(), Bar().end(), static_cast<int>(G::Torch)), Bar().end());
    slot.ClearInfor();
    EXPECT_FALSE(Shown(slot.select));
    EXPECT_FALSE(Shown(slot.icon));

    // No craft icon, no product, or no longer carried: shown, never handed.
    hub->_contruction->DeactiveContruction();
    // Each id fails for a different reason. Bed_1 and Boost_Pad were never added to the inventory,
    // and Apple is a food given here with the product type. Their icons are empty because only
    // Torch has one.
    for (const G id : {G::Bed_1, G::Apple, G::Boost_Pad}) {
        SCOPED_TRACE(ToString(id));
        auto& other = Construction();
        other.SetInfor(Item_{T::Product, id, 1});
        EXPECT_EQ(other.icon->sprite(), "");
        other.SelectedItem();
        EXPECT_FALSE(hub->_contruction->isHoldingContruction);
        EXPECT_FALSE(Shown(other.select));
    }
}

TEST_F(BagSlotsTest, StackSlotsShowCountsAndPutTheStackOnTheBar) {
    inventory->AddItem(Entry(T::Food, G::Apple, 4));
    // The slot is cleared so that the apple seen on the bar afterwards is there because of the
    // tap.
    bar->slots[1]->ClearInfor();
    auto& apple = Stack();
    EXPECT_FALSE(Shown(apple.itemImg));
    apple.SetInfor(*inventory->Inventory[0]);
    EXPECT_EQ(apple.itemNumber->text(), "x4");
    apple.SelectedItem();
    EXPECT_EQ(Bar()[1], static_cast<int>(G::Apple));
    // The tap also puts the apple in the right hand, not just on the bar.
    EXPECT_EQ(player->currItemRH, G::Apple);
    EXPECT_EQ(stacks->tapped, (std::vector<Tarnwick::InventorySlot*>{&apple}));
    apple.SelectedItem();  // marked
    // The second tap on a marked slot is not passed to the panel, so the count stays at one.
    EXPECT_EQ(stacks->tapped.size(), 1u);

    auto& light = Stack();
    light.SetInfor(Item_{T::Other, G::FlashLight_1, 1});
    // A flashlight shows no count, not even "x1".
    EXPECT_EQ(light.itemNumber->text(), "");
    auto& weapon = Stack();
    // The flag alone hides the count: the item is food with a number of 2, and the text still
    // stays empty.
    weapon.isWeapon = true;
    weapon.SetInfor(Item_{T::Food, G::Berry, 2});
    EXPECT_EQ(weapon.itemNumber->text(), "");
    weapon.SelectedItem();  // not carried
    EXPECT_FALSE(Shown(weapon.Selected));
    weapon.ClearInfor();
    EXPECT_EQ(weapon.type, T::None);
}

TEST_F(BagSlotsTest, AnimatedButtonsPauseWhileSwitchedOff) {
    auto* o = engine::GameObject::Create("Button");
    auto* anim = o->AddComponent<engine::UiAnimation>();
    auto* keeper = o->AddComponent<Tarnwick::DisableAnimBtn>();
    // The keeper gets its animation before the first switch, since it can only pause what it has
    // been given.
    keeper->anim = anim;
    anim->Play();
    o->SetActive(false);
    EXPECT_FALSE(anim->isPlaying());
    o->SetActive(true);
    EXPECT_TRUE(anim->isPlaying());
    // Only the component is disabled while its object stays active, so pausing must follow the
    // component's own state as well.
    keeper->SetEnabled(false);
    EXPECT_FALSE(anim->isPlaying());
    keeper->SetEnabled(true);
    EXPECT_TRUE(anim->isPlaying());
    // Destroying the keeper pauses the animation at once, without waiting for a frame. The button
    // and its animation remain, but keeper must not be used after this.
    engine::Object::DestroyImmediate(keeper);
    EXPECT_FALSE(anim->isPlaying());
}

}  // namespace
