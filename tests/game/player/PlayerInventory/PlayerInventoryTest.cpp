/*
 * Tests the player's inventory together with what depends on it: the quick bar, the item in hand,
 * the slot display, the ammunition and the two saved records. A test loads the inventory first,
 * from a stored record or as a new game, and may then swap in its own stacks. It calls one
 * operation at a time and compares the lists, the bar, the number of raises and the saved text.
 * Stacks and bars are compared as lists of item ids, in which 43 stands for an empty quick slot.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/game/player/InventoryFixture.h"

namespace {

using namespace playertest;
using engine::PlayerPrefs;
using G = GlobalItemID;
using T = ItemType;

class PlayerInventoryTest : public InventoryTest {
protected:
    void Start() { inventory->LoadInventory(); }
    // Fills the stacks directly (no saves), then starts.
    void StartWith(std::vector<std::shared_ptr<Item_>> stacks, int slotNumber = 16) {
        // Loading has to come first, since it fills these same fields and would replace the stacks
        // given here.
        Start();
        inventory->Inventory = std::move(stacks);
        inventory->SlotNumber = slotNumber;
    }
};

TEST_F(PlayerInventoryTest, ANewGameCarriesTheAxeAndNothingElse) {
    Start();
    EXPECT_EQ(inventory->SlotNumber, 16);
    EXPECT_EQ(inventory->SlotBonus, 0);
    EXPECT_TRUE(inventory->Inventory.empty());
    ASSERT_EQ(inventory->Weapon.size(), 1u);
    EXPECT_EQ(inventory->Weapon[0]->itemID, G::Axe_1);
    // The axe has a number of 16, yet the display below reads 0/16: weapons take up no room.
    EXPECT_EQ(inventory->Weapon[0]->number, 16);
    EXPECT_EQ(inventory->CurrerntSlot(), "0/16");
    EXPECT_EQ(hud->slotNumber->text(), "0/16");
    EXPECT_EQ(Bar(), (std::vector<int>{0, 43, 43, 43, 43, 43, 43}));
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(player->currItemRH, G::Axe_1);
    // Starting a new game writes nothing; the records appear with the first change.
    EXPECT_FALSE(PlayerPrefs::HasKey("P_I"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Q_b"));
}

// Each changing operation: its list change, its raises, and exactly one flush for the "P_I"
// and "Q_b" writes together.
TEST_F(PlayerInventoryTest, EachOperationChangesSavesOnceAndTellsWhoListens) {
    // setup may be empty and runs before the counters are read, so raises and flushes cover act
    // alone. stacks and bar hold ids, not amounts.
    struct Case {
        const char* name;
        std::function<void(PlayerInventoryTest&)> setup;
        std::function<void(PlayerInventoryTest&)> act;
        std::vector<int> stacks;
        int raises;
        std::vector<int> bar;
    };
    // Makes a new entry at each call. The inventory keeps the entry it is given as its stack, so a
    // shared one would carry its number from case to case.
    auto apple = [](int n) { return Entry(T::Food, G::Apple, n); };
    // Some rows differ where one might expect them to match. AddItemMore leaves the bar as it was,
    // while AddItem puts the new id into slot 1. AddItemByType raises twice for a new stack and
    // once for a grown one. Using one of two apples, or throwing one away, raises nothing, because
    // the stack is still there.
    const std::vector<Case> cases = {
        {"AddItem new", {}, [&](auto&) { inventory->AddItem(apple(1)); }, {15}, 1, {0, 15, 43, 43, 43, 43, 43}},
        {"AddItembyQty", {}, [&](auto&) { inventory->AddItembyQty(apple(1), 3); }, {15}, 1, {0, 15, 43, 43, 43, 43, 43}},
        {"AddItemMore", {}, [&](auto&) { inventory->AddItemMore(G::Log, T::Fuel, 4); }, {22}, 1, {0, 43, 43, 43, 43, 43, 43}},
        {"AddItemByType new", {}, [&](auto&) { inventory->AddItemByType(T::Fuel, FuelID::Log); }, {22}, 2,
         {0, 22, 43, 43, 43, 43, 43}},
        {"AddItemByType grow", [&](auto&) { inventory->AddItemByType(T::Fuel, FuelID::Log); },
         [&](auto&) { inventory->AddItemByType(T::Fuel, FuelID::Log); }, {22}, 1, {0, 22, 43, 43, 43, 43, 43}},
        {"AddWeapon", {}, [&](auto&) { inventory->AddWeapon(Entry(T::Weapon, G::Spear, 1)); }, {}, 1,
         {0, 5, 43, 43, 43, 43, 43}},
        {"AddContruction", {}, [&](auto&) { inventory->AddContruction(Entry(T::Product, G::Torch, 1)); }, {}, 1,
         {0, 59, 43, 43, 43, 43, 43}},
        {"RemoveContruction", [&](auto&) { inventory->AddContruction(Entry(T::Product, G::Torch, 1)); },
         [&](auto&) { inventory->RemoveContruction(G::Torch, 1); }, {}, 1, {0, 43, 43, 43, 43, 43, 43}},
        {"ConsumeItem last", [&](auto&) { inventory->AddItem(apple(1)); },
         [&](auto&) { inventory->ConsumeItem(G::Apple); }, {}, 1, {0, 43, 43, 43, 43, 43, 43}},
        {"ConsumeItem N past 0", [&](auto&) { inventory->AddItem(apple(3)); },
         [&](auto&) { inventory->ConsumeItem(G::Apple, 5); }, {}, 1, {0, 43, 43, 43, 43, 43, 43}},
        {"ConsumeItem one of two", [&](auto&) { inventory->AddItem(apple(2)); },
         [&](auto&) { inventory->ConsumeItem(G::Apple); }, {15}, 0, {0, 15, 43, 43, 43, 43, 43}},
        {"AddBonusSlot", {}, [&](auto&) { inventory->AddBonusSlot(); }, {}, 0, {0, 43, 43, 43, 43, 43, 43}},
        {"ReduceItem", [&](auto&) { inventory->AddItem(apple(2)); },
         [&](auto&) { inventory->ReduceItem(inventory->Inventory[0]); }, {15}, 0, {0, 15, 43, 43, 43, 43, 43}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the records are wiped and the inventory loaded again;
        // otherwise stacks from the previous case would still be there.
        PlayerPrefs::DeleteAll();
        Start();
        if (c.setup) c.setup(*this);
        raises = 0;
        const int flushes = Store().flushCount();
        c.act(*this);
        EXPECT_EQ(Stacks(), c.stacks);
        EXPECT_EQ(raises, c.raises);
        EXPECT_EQ(Bar(), c.bar);
        // The quick bar's record, where the operation wrote one, is the bar itself.
        if (PlayerPrefs::HasKey("Q_b")) {
            // Builds the expected record from the bar, for example
            // {"slotIDs":[0,15,43,43,43,43,43]} once an apple is in slot 1.
            std::string ids;
            for (int id : c.bar) ids += (ids.empty() ? "" : ",") + std::to_string(id);
            EXPECT_EQ(Qb(), "{\"slotIDs\":[" + ids + "]}");
        }
        EXPECT_EQ(Store().flushCount(), flushes + 1);
        // Shows that no write came after the one flush, which would be left waiting for the next.
        EXPECT_FALSE(Store().HasPendingChanges());
        // "P_I" is current after every change.
        const auto saved = Tarnwick::InventoryProfile::Load();
        EXPECT_EQ(saved.SlotBonus, inventory->SlotBonus);
        // Stops the test here when the sizes differ, because the loop below uses one index for
        // both lists.
        ASSERT_EQ(saved.Inventory.size(), inventory->Inventory.size());
        for (std::size_t i = 0; i < saved.Inventory.size(); ++i)
            EXPECT_EQ(saved.Inventory[i]->number, inventory->Inventory[i]->number);
        EXPECT_EQ(saved.Contruction.size(), inventory->contruction.size());
    }
}

TEST_F(PlayerInventoryTest, CapacityIsInUnitsAndFullAtTheMaximum) {
    // Two stacks but 10 + 6 = 16 units, which is the whole capacity of 16.
    StartWith({Entry(T::Food, G::Apple, 10), Entry(T::Fuel, G::Log, 6)});
    EXPECT_TRUE(inventory->FullSlot());
    EXPECT_FALSE(inventory->AddItem(Entry(T::Food, G::Apple, 1)));
    EXPECT_EQ(inventory->GetCount(G::Apple), 10);
    // One log fewer makes 15 units, so a single apple still fits and brings the total to exactly
    // 16.
    inventory->Inventory[1]->number = 5;
    EXPECT_TRUE(inventory->AddItem(Entry(T::Food, G::Apple, 1)));
    EXPECT_EQ(hud->slotNumber->text(), "16/16");
    EXPECT_EQ(hud->slotNumber->color(), hud->fullSlotColor);
    // A grown stack grows by exactly 1, a new one starts at the entry's own count.
    inventory->AddBonusSlotMore(20);
    // The entry carries 5, but the apple stack goes from 11 to 12; its own count matters just for
    // a new stack.
    EXPECT_TRUE(inventory->AddItem(Entry(T::Food, G::Apple, 5)));
    EXPECT_EQ(inventory->GetCount(G::Apple), 12);
    auto bolts = Entry(T::Trading, G::Bolt, 5);
    EXPECT_TRUE(inventory->AddItem(bolts));
    EXPECT_EQ(inventory->GetCount(G::Bolt), 5);
    EXPECT_EQ(inventory->GetItemByID(G::Bolt), bolts);  // the caller's entry is the stack
    // A flashlight stack never grows, and the answer is still true.
    auto light = Entry(T::Other, G::FlashLight_1, 1);
    inventory->Inventory.push_back(light);
    EXPECT_TRUE(inventory->AddItem(Entry(T::Other, G::FlashLight_1, 1)));
    EXPECT_EQ(light->number, 1);
    // Sums saturate.
    inventory->SlotNumber = std::numeric_limits<int>::max();
    inventory->SlotBonus = std::numeric_limits<int>::max();
    // Slots and bonus are both at the largest int here, so a plain sum would overflow.
    EXPECT_EQ(inventory->MaxSlot(), std::numeric_limits<int>::max());
    inventory->Inventory[0]->number = std::numeric_limits<int>::max();
    EXPECT_EQ(inventory->TotalSlot(), std::numeric_limits<int>::max());
}

// Records the trading screen's warning line.
class RecordingNoelPanel : public NoelEventPanel {
public:
    // Unlike the recording info panel, this one does not pass the call on, so no warning is drawn
    // and just the last arguments are kept.
    void ShowWarning(const std::string& text, int blinkCount, float blinkTime) override {
        lastWarning = text;
        lastBlinkCount = blinkCount;
        lastBlinkTime = blinkTime;
    }
    std::string lastWarning;
    int lastBlinkCount = 0;
    float lastBlinkTime = 0;
};

TEST_F(PlayerInventoryTest, ByQuantityRefusesAnExactFillAndMoreGrowsTheBonus) {
    // 6 of 16 units are taken, which leaves 10. Asking for 10 is refused although it would fit
    // exactly; asking for 9, for 15 in all, goes through.
    StartWith({Entry(T::Fuel, G::Log, 6)});
    auto* noel = engine::GameObject::Create("Noel")->AddComponent<RecordingNoelPanel>();
    // The refusal shows its warning through this link, so it must be set before the first call.
    ui->noelEventPanel = noel;
    EXPECT_FALSE(inventory->AddItembyQty(Entry(T::Trading, G::Bolt, 1), 10));
    EXPECT_EQ(noel->lastWarning, "Your inventory does not have enough capacity for this quantity.");
    EXPECT_EQ(noel->lastBlinkCount, 3);
    EXPECT_FLOAT_EQ(noel->lastBlinkTime, 0.2f);
    EXPECT_TRUE(inventory->AddItembyQty(Entry(T::Trading, G::Bolt, 1), 9));
    EXPECT_EQ(inventory->GetCount(G::Bolt), 1);  // a new stack keeps the entry's own count
    EXPECT_TRUE(inventory->AddItembyQty(Entry(T::Trading, G::Bolt, 1), 0));
    // No capacity check stands in the way here: the bonus grows by the 100 asked for, and the new
    // stack holds all 100.
    inventory->AddItemMore(G::Coal, T::Fuel, 100);
    EXPECT_EQ(inventory->SlotBonus, 100);
    EXPECT_EQ(inventory->GetCount(G::Coal), 100);
}

TEST_F(PlayerInventoryTest, AnyOrderSortsFoodFuelTradingThenTheRest) {
    const std::vector<std::vector<GlobalItemID>> orders = {
        {G::Key, G::Bolt, G::Log, G::Apple}, {G::Bolt, G::Apple, G::Key, G::Log}, {G::Apple, G::Log, G::Bolt, G::Key}};
    auto typeOf = [](G id) { return IdConverter::GetItemType(id); };
    for (const auto& order : orders) {
        PlayerPrefs::DeleteAll();
        Start();
        inventory->AddBonusSlotMore(10);
        for (G id : order) inventory->AddItem(Entry(typeOf(id), id, 1));
        // Food 15, fuel 22, trading 26 and other 42 come out in this order from each of the three
        // starting orders.
        EXPECT_EQ(Stacks(), (std::vector<int>{15, 22, 26, 42}));
    }
}

TEST_F(PlayerInventoryTest, GunsSetTheirAmmunitionAgainWeaponsIgnoreCapacity) {
    // Gives the shotgun 28 rounds per pack, the number that both grants below must produce.
    gm->data.rawAmmoPackData.rawAmmoPacks = {{G::ShotGun, 28}};
    // The logs fill all 16 units, so a weapon that was subject to capacity would be refused.
    StartWith({Entry(T::Fuel, G::Log, 16)});
    inventory->AddWeapon(Entry(T::Weapon, G::ShotGun, 1));
    auto& ammo = gm->PlayerProfile()->ammoProfile;
    EXPECT_EQ(ammo.GetAmmo(AmmoType::Shotgun_Ammo), 28);
    // Lowered to 1 so that the second grant shows. The result is 28, not 29: the ammunition is
    // set, not added to.
    ammo.SetAmmo(AmmoType::Shotgun_Ammo, 1);
    const auto before = inventory->Weapon.size();
    hud->BulletCount->type = AmmoType::Shotgun_Ammo;
    // A count of -1 cannot come from the profile, so the 28 seen later proves that the counter was
    // refreshed.
    hud->BulletCount->_bulletCount = -1;
    inventory->AddWeapon(Entry(T::Weapon, G::ShotGun, 1));
    // A weapon already owned gets no second entry, but its ammunition, quick slot and selection
    // are still handled.
    EXPECT_EQ(inventory->Weapon.size(), before);
    EXPECT_EQ(ammo.GetAmmo(AmmoType::Shotgun_Ammo), 28);
    EXPECT_EQ(hud->BulletCount->_bulletCount, 28) << "the counter shows the rounds granted again";
    EXPECT_EQ(Bar()[2], 62);
    EXPECT_EQ(Selected(), 2);
}

TEST_F(PlayerInventoryTest, ConstructionsAreCountedApart) {
    Start();
    auto torch = Entry(T::Product, G::Torch, 1);
    inventory->AddContruction(torch);
    // Asking for more than is held removes nothing, not even the one torch that is there.
    EXPECT_FALSE(inventory->RemoveContruction(G::Torch, 2));
    EXPECT_EQ(inventory->GetCountContruction(G::Torch), 1);
    EXPECT_TRUE(inventory->HasContruction(G::Torch, 1));
    EXPECT_TRUE(inventory->RemoveContruction(G::Torch, 1));
    EXPECT_TRUE(inventory->contruction.empty());
    // The entry handed to AddContruction is the stored one, so the test sees its number reach 0
    // even though the list has dropped it.
    EXPECT_EQ(torch->number, 0);
    EXPECT_EQ(Bar()[1], 43);  // the quick bar heard of the count 0
    EXPECT_FALSE(inventory->RemoveContruction(G::Bed_1, 1));
    EXPECT_EQ(inventory->TotalSlot(), 0);
}

TEST_F(PlayerInventoryTest, QueriesNeverThrowOnEntriesOfTheWrongFamily) {
    // An edited record: a Food entry whose id is a log.
    StartWith({Entry(T::Food, G::Log, 2), Entry(T::Food, G::Apple, 1)});
    // The id is a log but the entry's type is Food, so a search for fuel passes it by.
    EXPECT_FALSE(inventory->CheckHaveFuel(FuelID::Log));
    EXPECT_FALSE(inventory->CheckHaveFood(FoodID::None));
    EXPECT_TRUE(inventory->CheckHaveFood(FoodID::Apple));
    // A match needs the entry's type, its id and the kind of the id asked for to agree. The first
    // two calls each break that rule, the third keeps it.
    EXPECT_FALSE(PlayerInventory::MatchID(G::Log, T::Food, FoodID::Apple));
    EXPECT_FALSE(PlayerInventory::MatchID(G::Apple, T::Food, FuelID::Log));
    EXPECT_TRUE(PlayerInventory::MatchID(G::Log, T::Fuel, FuelID::Log));
    // Adding by type finds the apple stack and grows it from 1 to 2; the mislabelled log beside it
    // stays at 2.
    EXPECT_NO_THROW(inventory->AddItemByType(T::Food, FoodID::Apple));
    EXPECT_EQ(inventory->GetCount(G::Apple), 2);
    EXPECT_EQ(inventory->GetCount(G::Log), 2);
    // Asking for None gives an entry with no type, no id and a number of 0, whereas an item that
    // is not held gives a null pointer. Callers have to allow for both.
    auto none = inventory->GetItemByID(FoodID::None);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->itemType, T::None);
    EXPECT_EQ(none->itemID, G::None);
    EXPECT_EQ(none->number, 0);
    EXPECT_EQ(inventory->GetItemByID(FoodID::Berry), nullptr);
    EXPECT_TRUE(inventory->EnoughQuantity(RawRequiredMaterial{ProductID::Torch, T::Food, G::Log, 2}));
    EXPECT_FALSE(inventory->EnoughQuantity(RawRequiredMaterial{ProductID::Torch, T::Food, G::Log, 3}));
    // Needing 0 still fails when there is no stack of that item, so a requirement of 0 is not met
    // by default.
    EXPECT_FALSE(inventory->EnoughQuantity(RawRequiredMaterial{ProductID::Torch, T::Fuel, G::Coal, 0}));
}

TEST_F(PlayerInventoryTest, ThrowingAwayTheLastUnitRemovesItThroughTheQuickBar) {
    Start();
    inventory->AddItem(Entry(T::Food, G::Apple, 1));
    ASSERT_EQ(Bar()[1], 15);
    raises = 0;
    auto stack = inventory->Inventory[0];
    // Removal takes two steps. This one lowers the number to 0 and saves it with the stack still
    // listed; the display's update below then takes the stack out, raises once and empties both
    // the quick slot and the hand.
    inventory->ReduceItem(stack);
    EXPECT_EQ(stack->number, 0);
    EXPECT_NE(PlayerPrefs::GetString("P_I").find("\"number\": 0"), std::string::npos);
    hud->UpdateQuantitySlot(G::Apple);
    EXPECT_TRUE(inventory->Inventory.empty());
    EXPECT_EQ(raises, 1);
    EXPECT_EQ(Bar()[1], 43);
    EXPECT_EQ(player->currItemRH, G::None);
    EXPECT_EQ(Tarnwick::InventoryProfile::Load().Inventory.size(), 0u);
}

TEST_F(PlayerInventoryTest, LoadingDropsEmptyStacksAndRunsWithoutADisplay) {
    // The apple stack at 0 and the torch at -1 are dropped on loading, while the three logs stay.
    // The capacity is 20 + 2 = 22.
    PlayerPrefs::SetString("P_I", R"({"SlotNumber":20,"SlotBonus":2,
        "Inventory":[{"itemType":1,"itemID":15,"number":0},{"itemType":2,"itemID":22,"number":3}],
        "Weapon":[{"itemType":0,"itemID":0,"number":16}],
        "Contruction":[{"itemType":6,"itemID":59,"number":-1}]})");
    // Cleared before loading, so that the load itself is also tried with no display to update.
    ui->inGamePanel = nullptr;
    inventory->LoadInventory();
    EXPECT_EQ(Stacks(), (std::vector<int>{22}));
    EXPECT_TRUE(inventory->contruction.empty());
    EXPECT_EQ(inventory->MaxSlot(), 22);
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "dropped"));
    // Every operation works without the display.
    EXPECT_TRUE(inventory->AddItem(Entry(T::Food, G::Apple, 1)));
    inventory->ConsumeItem(G::Apple);
    EXPECT_EQ(Stacks(), (std::vector<int>{22}));
}

}  // namespace
