/*
 * Puts saved records into the preferences, starts the real game scene and compares what the
 * survivor then carries with what the records should give. StartWith writes the records first and
 * starts the game afterwards, and that order matters because start-up is what is being tested. Bar
 * and Warned turn the quick bar and the captured log into values that are easy to compare. The
 * cases run from unreadable text through single bad values and short lists to no records at all,
 * where the test goes on to press the bar's keys.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/input/KeyBindings.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/Item/QuickBarManager.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "tests/content/GameSceneFixture.h"

namespace {

using Tarnwick::GameController;

// The real start-up of the game scene over edited or broken records of what the survivor carries.
class CarriedStartupTest : public testsupport::GameSceneFixture {
protected:
    // Checks with EXPECT because the ASSERT macros can only be used in functions that return void.
    // A failed start therefore still returns, and each caller asserts that the hub is not null
    // before using it.
    GameController* StartWith(const std::map<std::string, std::string>& records) {
        for (const auto& [key, value] : records) engine::PlayerPrefs::SetString(key, value);
        EXPECT_TRUE(StartGame(25, 0.5, 0.05f));
        return hub;
    }
    // An unused slot is given as 43 whatever its itemID still holds, so a leftover id cannot
    // disturb a comparison. A bar with ids 0 and 22 in use reads 0, 22, 43, 43, 43, 43, 43.
    std::vector<int> Bar() const {
        std::vector<int> ids;
        for (const auto& s : UIMainManager::Instance()->inGamePanel->quickBarManager->slots)
            ids.push_back(s->isUsed ? static_cast<int>(s->itemID) : 43);
        return ids;
    }
    // Looks for the key inside double quotes, so that a short key such as st is not found within
    // some other word.
    bool Warned(const char* key) const { return logs.Contains(engine::LogType::Warning, std::string("\"") + key + "\""); }
};

TEST_F(CarriedStartupTest, RecordsThatAreNoJsonStartOnDefaults) {
    GameController* hub = StartWith({{"P_I", "not json"}, {"Q_b", "not json"}, {"st", "not json"}, {"Lv", "not json"}});
    ASSERT_NE(hub, nullptr);
    PlayerInventory* inventory = hub->PlayerInventory();
    EXPECT_EQ(inventory->MaxSlot(), 16);
    ASSERT_EQ(inventory->Weapon.size(), 1u);
    EXPECT_TRUE(inventory->Inventory.empty());
    // The round brackets make seven copies of 43; braces would make a list of the two numbers 7
    // and 43.
    EXPECT_EQ(Bar(), (std::vector<int>(7, 43)));
    EXPECT_EQ(hub->_pThirdPersonController->currItemRH, GlobalItemID::None);  // a bad bar leaves the hand empty
    auto* stats = hub->_pThirdPersonController->playerElements.get();
    EXPECT_FLOAT_EQ(stats->MaxHP(), 100);
    EXPECT_FLOAT_EQ(stats->maxHunger, 100);
    EXPECT_EQ(hub->playerLevel->CurrentLevel, 1);
    EXPECT_EQ(hub->playerLevel->CurrentXP, 0);
    for (const char* key : {"P_I", "Q_b", "st", "Lv"}) EXPECT_TRUE(Warned(key)) << key;
}

TEST_F(CarriedStartupTest, EditedValuesTakeTheirDefaults) {
    // Each record is readable JSON with bad values among good ones, and only the bad ones should
    // be replaced. In the bar, 200 becomes 43 while 0 and 22 stay, and the eighth id, 15, has no
    // slot to go to. In the stats, the text for atk gives 0, while hp -5 and hunger 0 both give
    // 100. Level 0 becomes 1 and CurrentXP -4 becomes 0.
    GameController* hub = StartWith({
        {"P_I", R"({"SlotNumber":16,"SlotBonus":0,"Inventory":[{"itemType":1,"itemID":22,"number":2},
                   {"itemType":1,"itemID":15,"number":0}],"Weapon":[{"itemType":0,"itemID":0,"number":16}],"Contruction":[]})"},
        {"Q_b", R"({"slotIDs":[0,22,200,43,43,43,43,15]})"},
        {"st", R"({"atk":"x","hp":-5,"speed":8,"hunger":0})"},
        {"Lv", R"({"Level":0,"CurrentXP":-4})"},
    });
    ASSERT_NE(hub, nullptr);
    PlayerInventory* inventory = hub->PlayerInventory();
    ASSERT_EQ(inventory->Inventory.size(), 1u);  // the count-0 apple is dropped
    EXPECT_EQ(inventory->Inventory[0]->itemID, GlobalItemID::Log);
    EXPECT_FALSE(inventory->CheckHaveFuel(FuelID::Log));  // a Food entry naming a log is no fuel, no throw
    EXPECT_EQ(Bar(), (std::vector<int>{0, 22, 43, 43, 43, 43, 43}));
    EXPECT_EQ(hub->_pThirdPersonController->currItemRH, GlobalItemID::Axe_1);
    auto* stats = hub->_pThirdPersonController->playerElements.get();
    EXPECT_FLOAT_EQ(stats->_damage, 0);
    EXPECT_FLOAT_EQ(stats->_maxHp, 100);
    EXPECT_FLOAT_EQ(stats->maxHunger, 100);
    EXPECT_EQ(hub->playerLevel->CurrentLevel, 1);
    EXPECT_EQ(hub->playerLevel->CurrentXP, 0);
    for (const char* key : {"P_I", "Q_b", "st", "Lv"}) EXPECT_TRUE(Warned(key)) << key;
}

TEST_F(CarriedStartupTest, TooFewIdsEmptyTheBarAndALevelPastTheTableKeepsItsRequirement) {
    // Six ids for seven slots empty the whole bar, even the valid 0 at the front. Level 101 is
    // kept as saved, and the only demand on its requirement is that it is above zero.
    GameController* hub = StartWith({{"Q_b", R"({"slotIDs":[0,43,43,43,43,43]})"}, {"Lv", R"({"Level":101,"CurrentXP":3})"}});
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(Bar(), (std::vector<int>(7, 43)));
    EXPECT_EQ(hub->playerLevel->CurrentLevel, 101);
    EXPECT_GT(hub->playerLevel->RequiredXP, 0);
    EXPECT_TRUE(Warned("Q_b"));
}

}  // namespace

namespace {

TEST_F(CarriedStartupTest, ANewGameHoldsTheAxeAndKeysPressTheSlots) {
    engine::PlayerPrefs::DeleteKey("choosed_skin");  // a first run
    // With no records passed in, the axe in the first slot has to come from start-up itself.
    GameController* hub = StartWith({});
    ASSERT_NE(hub, nullptr);
    auto& slots = UIMainManager::Instance()->inGamePanel->quickBarManager->slots;
    ASSERT_EQ(slots.size(), 7u);
    EXPECT_EQ(Bar(), (std::vector<int>{0, 43, 43, 43, 43, 43, 43}));
    EXPECT_TRUE(slots[0]->isSelected);
    EXPECT_EQ(hub->_pThirdPersonController->currItemRH, GlobalItemID::Axe_1);
    EXPECT_EQ(UIMainManager::Instance()->inGamePanel->slotNumber->text(), "0/16");
    // The first run's choice covers the bar: its keys reach no slot until it is answered.
    UIMainManager* root = UIMainManager::Instance();
    ASSERT_TRUE(root->selectSkinPanel->IsVisible());
    // The number keys count from 1 and the slots from 0, so Alpha3 stands for slots[2].
    engine::KeyBindings::Trigger(engine::KeyCode::Alpha3);
    EXPECT_FALSE(slots[2]->isSelected);
    root->lineStoryPanel->Close();
    root->selectSkinPanel->ClickSelectMen();
    RunFor(0.5, 0.05f);
    engine::KeyBindings::Trigger(engine::KeyCode::Alpha3);
    EXPECT_TRUE(slots[2]->isSelected);
    EXPECT_FALSE(slots[0]->isSelected);
    // Slot 2 holds nothing, so choosing it must also take the axe out of the hand.
    EXPECT_EQ(hub->_pThirdPersonController->currItemRH, GlobalItemID::None);
    engine::KeyBindings::Trigger(engine::KeyCode::Alpha1);
    EXPECT_TRUE(slots[0]->isSelected);
    EXPECT_EQ(hub->_pThirdPersonController->currItemRH, GlobalItemID::Axe_1);
    // Nothing of the inventory, stats or level is written before something changes.
    for (const char* key : {"P_I", "st", "Lv", "Q_b"}) EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
}

}  // namespace
