#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/player/Item/QuickBarProfile.h"
#include "tests/game/player/InventoryFixture.h"

namespace {

using namespace playertest;
using engine::PlayerPrefs;
using G = GlobalItemID;
using T = ItemType;

class QuickBarTest : public InventoryTest {
protected:
    QuickBarTest() {
        inventory->LoadInventory();
        inventory->AddBonusSlotMore(40);
    }
    void Add(T type, G id, int n = 1) { inventory->AddItem(Entry(type, id, n)); }
};

TEST_F(QuickBarTest, WeaponsTakeTheirFixedSlotsOverWhateverIsThere) {
    Add(T::Food, G::Apple);  // slot 1: no weapon there yet
    inventory->AddWeapon(Entry(T::Weapon, G::ShotGun, 1));
    EXPECT_EQ(Bar(), (std::vector<int>{0, 15, 62, 43, 43, 43, 43}));
    EXPECT_EQ(Selected(), 2);
    inventory->AddWeapon(Entry(T::Weapon, G::Spear, 1));  // overwrites the apple in slot 1
    EXPECT_EQ(Bar(), (std::vector<int>{0, 5, 62, 43, 43, 43, 43}));
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(player->currItemRH, G::Spear);
    inventory->AddWeapon(Entry(T::Weapon, G::Axe_2, 1));
    EXPECT_EQ(Bar()[0], 1);
    EXPECT_EQ(Selected(), 0);
    inventory->AddWeapon(Entry(T::Weapon, G::Shield_1, 1));  // no slot, no selection
    EXPECT_EQ(Bar(), (std::vector<int>{1, 5, 62, 43, 43, 43, 43}));
    EXPECT_EQ(Selected(), 0);
    inventory->AddWeapon(Entry(T::Other, G::FlashLight_1, 1));
    EXPECT_EQ(Bar()[3], 70);
    EXPECT_EQ(Selected(), 3);
    EXPECT_EQ(Qb(), R"({"slotIDs":[1,5,62,70,43,43,43]})");
}

TEST_F(QuickBarTest, AFullBarShiftsRightAndTheLastItemFallsOff) {
    for (G id : {G::Apple, G::Berry, G::Carrot, G::Log, G::Coal, G::Bolt}) Add(IdConverter::GetItemType(id), id);
    ASSERT_EQ(Bar(), (std::vector<int>{0, 15, 16, 17, 22, 24, 26}));
    Add(T::Other, G::Key);
    EXPECT_EQ(Bar(), (std::vector<int>{0, 42, 15, 16, 17, 22, 24}));
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(player->currItemRH, G::Key);
    EXPECT_EQ(S(2).txtNum->text(), "x1");
    EXPECT_EQ(inventory->GetCount(G::Bolt), 1);  // it stays in the inventory
    // Using up an item that is not on the bar places nothing.
    inventory->ConsumeItem(G::Bolt);
    EXPECT_EQ(Bar(), (std::vector<int>{0, 42, 15, 16, 17, 22, 24}));
    EXPECT_EQ(Selected(), 1);
}

TEST_F(QuickBarTest, ConstructionsAreAlwaysTakenOtherItemsOnlyIntoAFreeHand) {
    // The axe is in hand: a picked apple stays out of it.
    Add(T::Food, G::Apple);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(player->currItemRH, G::Axe_1);
    // A construction is taken into hand (its ghost shown, the hand unchanged).
    inventory->AddContruction(Entry(T::Product, G::Torch, 1));
    EXPECT_EQ(Selected(), 2);
    EXPECT_TRUE(hub->_contruction->isHoldingContruction);
    EXPECT_EQ(placement->activeContruction, ProductID::Torch);
    // With fuel in hand a new food goes into it.
    S(1).SelectItem();
    EXPECT_FALSE(hub->_contruction->isHoldingContruction);
    EXPECT_EQ(player->currItemRH, G::Apple);
    Add(T::Fuel, G::Log);
    EXPECT_EQ(player->currItemRH, G::Log);
    EXPECT_EQ(Selected(), 3);
    // Taps are ignored while eating and on the selected slot.
    player->eating = true;
    S(1).SelectItem();
    EXPECT_EQ(Selected(), 3);
    player->eating = false;
    const int raisesBefore = hud->activateButtonCalls;
    S(3).SelectItem();
    EXPECT_EQ(hud->activateButtonCalls, raisesBefore);
    // A Product slot whose id is no product selects nothing.
    S(5).SetInfor(Item_{T::Product, G::Apple, 1});
    S(5).SelectItem();
    EXPECT_FALSE(S(5).isSelected);
    EXPECT_EQ(Selected(), 3);
}

TEST_F(QuickBarTest, UpdateNumberWithoutAStackClearsTheSlotOnly) {
    Add(T::Food, G::Apple, 2);
    S(1).UpdateNumber(nullptr);
    EXPECT_EQ(Bar()[1], 43);
    EXPECT_EQ(inventory->GetCount(G::Apple), 2);
    // A selected slot used up elsewhere empties the hand.
    S(1).SetInfor(*inventory->Inventory[0]);
    S(1).SelectItem();
    inventory->ConsumeItem(G::Apple, 2);
    EXPECT_EQ(Bar()[1], 43);
    EXPECT_EQ(player->currItemRH, G::None);
}

TEST_F(QuickBarTest, TheBarIsSavedAtQuit) {
    Add(T::Food, G::Apple);
    PlayerPrefs::DeleteKey("Q_b");
    bar->OnApplicationQuit();
    EXPECT_EQ(Qb(), R"({"slotIDs":[0,15,43,43,43,43,43]})");
    // Pretty-printed: one id a line.
    EXPECT_NE(PlayerPrefs::GetString("Q_b").find('\n'), std::string::npos);
}

TEST_F(QuickBarTest, StoredBarsLoad) {
    Add(T::Food, G::Apple);
    Add(T::Fuel, G::Log);
    inventory->AddContruction(Entry(T::Product, G::Torch, 1));
    struct Case {
        const char* text;
        std::vector<int> bar;
    };
    const Case cases[] = {
        {R"({"slotIDs":[0,22,15,59,43,43,43]})", {0, 22, 15, 59, 43, 43, 43}},
        {"not json", {43, 43, 43, 43, 43, 43, 43}},
        {R"({"slotIDs":[0,22,15,43,43,43]})", {43, 43, 43, 43, 43, 43, 43}},
        {R"({"slotIDs":[0,22,15,43,43,43,43,15]})", {0, 22, 15, 43, 43, 43, 43}},
        {R"({"slotIDs":[200,22,"x",43,43,43,43]})", {43, 22, 43, 43, 43, 43, 43}},
        {R"({"slotIDs":[0,16,62,43,43,43,43]})", {0, 43, 43, 43, 43, 43, 43}},  // nothing owned: empty
        {R"({"other":1})", {43, 43, 43, 43, 43, 43, 43}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerPrefs::SetString("Q_b", c.text);
        logs.Clear();
        bar->SetInfor();
        EXPECT_EQ(Bar(), c.bar);
        if (c.bar[0] == 43) {
            // A bad record leaves the hand empty.
            EXPECT_EQ(player->currItemRH, G::None);
            EXPECT_GE(logs.Count(engine::LogType::Warning), 1);
        } else {
            EXPECT_EQ(Selected(), 0);
            EXPECT_EQ(player->currItemRH, G::Axe_1);
        }
    }
    PlayerPrefs::DeleteKey("Q_b");
    EXPECT_EQ(Tarnwick::QuickBarProfile::Load().slotIDs,
              (std::vector<G>{G::Axe_1, G::None, G::None, G::None, G::None, G::None, G::None}));
}

}  // namespace
