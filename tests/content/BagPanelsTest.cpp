// The inventory and bag screens and the congratulation popup on the game scene, with faked
// rewarded videos.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/Item/UI/InventorySlot.h"
#include "game/player/Item/UI/WeaponSlot.h"
#include "game/ui/Bag/BagInventoryPanel.h"
#include "game/ui/Congratulation/CongratulationPanel.h"
#include "game/ui/Inventory/InventoryPanel.h"
#include "game/ui/Panels/PanelRegistry.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/ads/AdManager.h"
#include "tests/content/GameSceneFixture.h"

namespace {

using engine::Time;

// Counts the restarts of the ad break's wait.
struct RecordingAdBreak : AdsBonusRewardPanel {
    // Replaces the real restart with a count, so a test can compare restarts with views.
    void ResetShowInter() override { ++resets; }
    int resets = 0;
};

// Fixture for the screens: the preferences are written in the constructor, before Start loads the
// game, so the game comes up with them. Each test asserts Start first, because root and adBreak
// are null until it has run.
class BagPanelsTest : public testsupport::GameSceneFixture {
protected:
    explicit BagPanelsTest(Store store = Store::Memory) : GameSceneFixture(store) {
        engine::PlayerPrefs::SetString("st", testsupport::kHardyStats);
        engine::PlayerPrefs::SetInt("choosed_skin", 1);
        // Far from the next level: the unlocks' experience raises no level-up cards over the bag.
        engine::PlayerPrefs::SetString("Lv", R"({"Level":50,"CurrentXP":0})");
    }
    bool Start() {
        if (!StartGame()) return false;
        root = UIMainManager::Instance();
        // Rewards are granted without a video, so a tap on an unlock button counts as a watched
        // one.
        Vantor::Ads::AdManager::Instance()->isFakeReward = true;
        // The recorder takes the place of the root's own panel, so restarts asked of the root land
        // in its counter.
        adBreak = engine::GameObject::Create("AdBreak")->AddComponent<RecordingAdBreak>();
        root->adsBonusRewardPanel = adBreak;
        return root && root->inventoryPanel && root->bagPanel && root->congratPanel;
    }
    // The key is held for one step so that a frame sees it go down; the 0.3 seconds after the
    // release give the closing screen time to disappear.
    void Esc() {
        engine::InputInjector::PressKey(engine::KeyCode::Escape);
        Step();
        engine::InputInjector::ReleaseKey(engine::KeyCode::Escape);
        RunFor(0.3);
    }
    // A reference into the live profile, not a copy: it shows a change as soon as the game makes
    // it.
    Tarnwick::PetVehicleProfile& Saved() { return Tarnwick::GameManager::Instance()->PlayerProfile()->inventoryProfile; }
    // Gives the game's own row, so a price set through it is the one the bag and the popup use. A
    // missing row fails the test, and the first row is returned only because a reference needs
    // something to refer to.
    RawPet& PetRow(PetType type) {
        for (RawPet& row : Tarnwick::GameManager::Instance()->data.rawPetData.rawPets)
            if (row.PetType == type) return row;
        ADD_FAILURE() << "no row";
        return Tarnwick::GameManager::Instance()->data.rawPetData.rawPets.front();
    }
    static int Place(const engine::Component* c) { return c->transform()->GetSiblingIndex(); }
    UIMainManager* root = nullptr;
    RecordingAdBreak* adBreak = nullptr;
};

// The same fixture on the SQLite store, so that a test can open the data again after the game has
// quit.
class BagPanelsSavedTest : public BagPanelsTest {
protected:
    BagPanelsSavedTest() : BagPanelsTest(Store::Sqlite) {}
};

// Goes through the inventory in one sitting: the mark on the held stack, the space offer, the
// order in which Esc closes things, and a grid with more stacks than it was built for. Later steps
// depend on the state left by earlier ones.
TEST_F(BagPanelsTest, InventoryMarksTheHeldStackSellsSpaceAndShowsEveryStack) {
    ASSERT_TRUE(Start());
    InventoryPanel* panel = root->inventoryPanel.get();
    PlayerInventory* inventory = hub->PlayerInventory();
    ASSERT_TRUE(root->inGamePanel->btnInventory->gameObject()->activeInHierarchy()) << "the I button shows";
    inventory->AddItemMore(GlobalItemID::Log, ItemType::Fuel, 2);
    inventory->AddItemMore(GlobalItemID::Apple, ItemType::Food, 1);
    // Puts the log in the right hand directly, without going through the equip controls.
    hub->_pThirdPersonController->currItemRH = GlobalItemID::Log;
    ASSERT_TRUE(root->inGamePanel->btnInventory->Tap());
    RunFor(0.4);
    ASSERT_TRUE(panel->IsVisible());
    EXPECT_FALSE(root->inGamePanel->IsVisible()) << "the screen is the inventory's";
    ASSERT_EQ(panel->_slots.size(), static_cast<size_t>(InventoryPanel::kSlots));
    // Each marked id is followed by a space, so comparing with "Log " also proves that no second
    // slot is marked.
    auto marked = [&] {
        std::string ids;
        for (const auto& s : panel->_slots)
            if (s->Selected->activeSelf()) ids += ToString(s->itemID) + " ";
        return ids;
    };
    EXPECT_EQ(marked(), "Log ");
    // Another stack is eaten up: the slots shift, the mark stays on the log.
    inventory->ConsumeItem(GlobalItemID::Apple);
    // Gives the panel some frames to redraw after the stack is gone.
    RunFor(0.1);
    EXPECT_EQ(marked(), "Log ");

    // Two videos for space, a skipped one for nothing.
    const int capacity = inventory->MaxSlot();
    // The plus slot opens the offer, and each video adds two slots. From a capacity of 10, two
    // videos give 14, and the offer then reads 14 before and 16 after.
    ASSERT_TRUE(panel->plusSlot->Tap());
    ASSERT_TRUE(panel->btnUnlock->Tap());
    ASSERT_TRUE(panel->btnUnlock->Tap());
    EXPECT_EQ(inventory->MaxSlot(), capacity + 4);
    EXPECT_EQ(panel->before->text(), "Slot:" + std::to_string(capacity + 4));
    EXPECT_EQ(panel->after->text(), std::to_string(capacity + 6));
    EXPECT_EQ(panel->textSlot->text(), "(2/" + std::to_string(capacity + 4) + ")");
    // With the faked reward off and the ads module removed, no video can be watched. The tap
    // itself still succeeds, so the check is on the capacity.
    Vantor::Ads::AdManager::Instance()->isFakeReward = false;
    Vantor::Ads::AdManager::Instance()->_adsModule.reset();
    ASSERT_TRUE(panel->btnUnlock->Tap());
    EXPECT_EQ(inventory->MaxSlot(), capacity + 4) << "a video not watched grants nothing";
    // Esc closes the offer first, then the inventory, and the display comes back.
    Esc();
    EXPECT_FALSE(panel->UnlockBackpack->activeSelf());
    EXPECT_TRUE(panel->IsVisible());
    Esc();
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_TRUE(root->inGamePanel->IsVisible());

    // More stacks than the grid: it grows, so that each can be reached.
    inventory->AddBonusSlotMore(100);
    // Pushed straight into the list, so that they stay thirty separate entries of one coal each.
    for (int i = 0; i < 30; ++i)
        inventory->Inventory.push_back(std::make_shared<Tarnwick::InventoryItem>(Tarnwick::InventoryItem{ItemType::Fuel, GlobalItemID::Coal, 1}));
    // Called by hand so that the grid is rebuilt from the changed list before the slots are
    // counted.
    panel->RefreshUI();
    EXPECT_EQ(panel->_slots.size(), inventory->Inventory.size());
    EXPECT_EQ(panel->_slots.back()->itemID, GlobalItemID::Coal);
}

// A price-3 pet from its row: the popup counts the views, unlocks, equips and moves the row first.
TEST_F(BagPanelsTest, PetViewsFromTheBagUnlockThroughTheCongratulationPopup) {
    ASSERT_TRUE(Start());
    BagInventoryPanel* bag = root->bagPanel.get();
    CongratulationPanel* congrats = root->congratPanel.get();
    ASSERT_EQ(bag->_petSlots.size(), 25u);
    ASSERT_EQ(bag->_slotVehicles.size(), 6u);
    ASSERT_TRUE(root->inGamePanel->btnBag->Tap());
    RunFor(0.4);
    ASSERT_TRUE(bag->IsVisible());
    ASSERT_TRUE(bag->btnOpenPetTab->Tap());
    EXPECT_EQ(bag->currentlyActiveTab, 2);
    RunFor(0.1);

    RawPet& row = PetRow(PetType::Owl);
    // The price changes after the bag has made its slots, so CheckUnlock has to refresh the label
    // before it can read 0/3.
    row.Price = 3;
    SlotPet* slot = bag->GetSlotPet(row);
    ASSERT_TRUE(slot);
    slot->CheckUnlock();
    EXPECT_EQ(slot->txtAds->text(), "0/3");
    ASSERT_TRUE(slot->slotButton->Tap());
    // The view is saved at once, but the bar starts from the old count: it reads 0/3 while the
    // text and the button already count 3 - 1 = 2 to go.
    EXPECT_EQ(Saved().GetAddInfoRewardProgressPet(PetType::Owl), 1);
    ASSERT_TRUE(congrats->IsVisible());
    EXPECT_EQ(congrats->progressText_ProgressBar->text(), "0/3");
    EXPECT_EQ(congrats->progressText_Text->text(), "Nice job. Only 2 more to go!");
    EXPECT_EQ(congrats->watchMoreAdsBtnText->text(), "UNLOCK (2)");
    // The popup animates on real time: also while the game is paused.
    Time::SetTimeScale(0);
    RunFor(0.8);
    // Once the bar has run, its fill and both labels have caught up with the saved count.
    EXPECT_NEAR(congrats->adsRewardProgressImage->fillAmount(), 1.0f / 3, 1e-4);
    EXPECT_EQ(congrats->progressText_ProgressBar->text(), "1/3");
    EXPECT_EQ(slot->txtAds->text(), "1/3");

    ASSERT_TRUE(congrats->btnWatchMoreAds->Tap());
    RunFor(0.8);
    EXPECT_EQ(congrats->progressText_ProgressBar->text(), "2/3");
    EXPECT_EQ(congrats->watchMoreAdsBtnText->text(), "UNLOCK (1)");
    ASSERT_TRUE(congrats->btnWatchMoreAds->Tap());
    // A tap while the bar runs to the price views nothing and leaves the new pet on.
    ASSERT_TRUE(congrats->btnWatchMoreAds->Tap());
    // Still 3 and not 4: the extra tap was accepted by the button but counted no view.
    EXPECT_EQ(Saved().GetAddInfoRewardProgressPet(PetType::Owl), 3);
    auto holds = [](const std::vector<std::int32_t>& list, PetType t) {
        return std::find(list.begin(), list.end(), static_cast<int>(t)) != list.end();
    };
    // Checked before time runs on: the unlock and the equip come with the last view, not with the
    // end of the bar's animation.
    EXPECT_TRUE(holds(Saved().petUnlocked, PetType::Owl));
    EXPECT_TRUE(holds(Saved().petEquiped, PetType::Owl));
    EXPECT_FALSE(slot->iconLock->activeSelf());
    EXPECT_FALSE(slot->txtAds->gameObject()->activeSelf());
    EXPECT_TRUE(slot->imgFrameChoose->activeSelf());
    EXPECT_EQ(Place(slot), 0) << "the equipped pet's row comes first";
    RunFor(1.0);
    EXPECT_EQ(congrats->progressText_Text->text(), "Well done. Item unlocked!");
    EXPECT_EQ(congrats->progressText_ProgressBar->text(), "3/3");
    // Nothing is left to watch, so only the OK button closes the popup; closing brings the watch
    // button back.
    EXPECT_FALSE(congrats->btnWatchMoreAds->gameObject()->activeSelf());
    ASSERT_TRUE(congrats->btnOk->Tap());
    RunFor(0.5);
    EXPECT_FALSE(congrats->IsVisible());
    EXPECT_TRUE(congrats->btnWatchMoreAds->gameObject()->activeSelf()) << "ready for the next opening";
    // Four taps were made, one on the row and three in the popup, but the last one viewed nothing.
    EXPECT_EQ(adBreak->resets, 3) << "one restart a view";
    // The time scale is global, so the pause has to end before the rest of the test.
    Time::SetTimeScale(1);

    // Tapping the equipped pet takes it off.
    ASSERT_TRUE(slot->slotButton->Tap());
    EXPECT_FALSE(holds(Saved().petEquiped, PetType::Owl));
    EXPECT_FALSE(slot->imgFrameChoose->activeSelf());

    // Prices 1 and 0: one view unlocks at once.
    for (PetType type : {PetType::Fox_Cub, PetType::Raccoon}) {
        SCOPED_TRACE(ToString(type));
        RawPet& cheap = PetRow(type);
        // The fox cub costs 1 and the raccoon 0. The popup treats both as a price of 1, so the bar
        // ends at 1/1, completely full.
        cheap.Price = type == PetType::Fox_Cub ? 1 : 0;
        ASSERT_TRUE(bag->GetSlotPet(cheap)->slotButton->Tap());
        EXPECT_TRUE(holds(Saved().petUnlocked, type));
        EXPECT_EQ(congrats->adsRewardPrice, 1);
        RunFor(1.5);
        EXPECT_EQ(congrats->progressText_Text->text(), "Well done. Item unlocked!");
        EXPECT_FLOAT_EQ(congrats->adsRewardProgressImage->fillAmount(), 1.0f);
        Esc();
        EXPECT_FALSE(congrats->IsVisible());
        EXPECT_TRUE(bag->IsVisible()) << "Esc closes the popup before the bag";
    }
}

// Buys the first vehicle at its authored price, which also mounts it, then taps its row again to
// dismount.
TEST_F(BagPanelsTest, AVehicleRowMountsAndDismounts) {
    ASSERT_TRUE(Start());
    BagInventoryPanel* bag = root->bagPanel.get();
    bag->Open();
    RunFor(0.4);
    ASSERT_TRUE(bag->btnOpenVehicleTab->Tap());
    RunFor(0.1);
    SlotVehicle* first = bag->_slotVehicles[0].get();
    const RawVehicle* row = first->rawVehicle;
    ASSERT_TRUE(row);
    // The first view from the row, the others from the popup that then covers the bag.
    ASSERT_TRUE(first->slotButton->Tap());
    // Starts at 1 because the row's tap was the first view: a price of 4 leaves three taps here.
    // The half second lets the bar finish, since a tap during its last run would not count.
    for (int i = 1; i < row->Price; ++i) {
        RunFor(0.5);
        ASSERT_TRUE(root->congratPanel->btnWatchMoreAds->Tap()) << "view " << i;
    }
    EXPECT_EQ(Saved().vehicleEquip, row->VehicleType) << "the unlocked vehicle is mounted";
    // The save alone is not enough: the player must also have a vehicle controller.
    EXPECT_NE(hub->_vehicleController.get(), nullptr);
    // The popup covers the bag, so it is closed before the row is tapped again.
    root->congratPanel->CloseCongratulationPanel();
    RunFor(0.5);
    ASSERT_TRUE(first->slotButton->Tap());
    EXPECT_EQ(Saved().vehicleEquip, VehicleType::None) << "a tap on the ridden one dismounts";
    EXPECT_FALSE(first->imgFrameChoose->activeSelf());
}

// One mark a group: a weapon, a shield and a flashlight can be marked together, two weapons not.
TEST_F(BagPanelsTest, TheWeaponTabMarksOneWeaponOneShieldAndOneFlashlight) {
    ASSERT_TRUE(Start());
    PlayerInventory* inventory = hub->PlayerInventory();
    // The axe is not added here, though it is tapped below: the player must already own it, or
    // slotOf finds no slot.
    for (GlobalItemID id : {GlobalItemID::Spear, GlobalItemID::Shield_1, GlobalItemID::FlashLight_1})
        inventory->AddWeapon(std::make_shared<Tarnwick::InventoryItem>(Tarnwick::InventoryItem{ItemType::Weapon, id, 1}));
    BagInventoryPanel* bag = root->bagPanel.get();
    bag->Open();
    RunFor(0.4);
    // Null when the bag shows no slot for the id; the loop below asserts on it before tapping.
    auto slotOf = [&](GlobalItemID id) -> Tarnwick::WeaponSlot* {
        for (const auto& s : bag->_slots)
            if (s->itemID == id) return s.get();
        return nullptr;
    };
    auto marked = [&] {
        std::string ids;
        for (const auto& s : bag->_slots)
            if (s->Selected->activeSelf()) ids += ToString(s->itemID) + " ";
        return ids;
    };
    // The axe is tapped before the spear on purpose: the spear has to take the weapon mark from
    // it, while the shield and the flashlight add their own.
    for (GlobalItemID id : {GlobalItemID::Axe_1, GlobalItemID::Spear, GlobalItemID::Shield_1, GlobalItemID::FlashLight_1}) {
        Tarnwick::WeaponSlot* slot = slotOf(id);
        ASSERT_TRUE(slot) << ToString(id);
        ASSERT_TRUE(slot->GetComponent<engine::Button>()->Tap()) << ToString(id);
        RunFor(0.1);
    }
    // The ids come in slot order, not in the order of the taps.
    EXPECT_EQ(marked(), "Spear Shield_1 FlashLight_1 ");
    // Switching to the shown tab changes nothing.
    ASSERT_TRUE(bag->btnOpenWeaponTab->Tap());
    EXPECT_EQ(bag->currentlyActiveTab, 0);
    EXPECT_EQ(marked(), "Spear Shield_1 FlashLight_1 ");
}

// The Puppy's video from the bag and two videos for space, then quit: all of it is in the store.
TEST_F(BagPanelsSavedTest, ThePuppyAndTwoSpaceVideosAreSavedAtQuit) {
    ASSERT_TRUE(Start());
    root->bagPanel->Open();
    RunFor(0.4);
    root->bagPanel->ChangeTab(2);
    RunFor(0.1);
    // One view must be enough here: the price is left as authored, and the unlock is expected in
    // the store below.
    ASSERT_TRUE(root->bagPanel->GetSlotPet(PetRow(PetType::Puppy))->slotButton->Tap());
    root->congratPanel->CloseCongratulationPanel();
    root->bagPanel->Close();
    RunFor(0.5);
    InventoryPanel* inventory = root->inventoryPanel.get();
    inventory->Open();
    RunFor(0.4);
    inventory->OpenUnlockPanel();
    ASSERT_TRUE(inventory->btnUnlock->Tap());
    ASSERT_TRUE(inventory->btnUnlock->Tap());
    app.Quit();
    // Steps on after the request, so that the quit and its saving are done before the store is
    // read.
    Step(2);

    // A second store on the same directory reads what was really written, not values the game
    // still holds in memory.
    engine::SqlitePreferencesStore saved(dataDir);
    // Whitespace is stripped so that the checks don't depend on how the JSON is laid out. The
    // character is taken as unsigned because isspace is undefined for negative values.
    auto squeezed = [&](const char* key) {
        std::string s = saved.GetString(key);
        std::erase_if(s, [](unsigned char c) { return std::isspace(c); });
        return s;
    };
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the first entry is 1 and more follow.
    EXPECT_EQ(squeezed("pet_info_reward").rfind("1,", 0), 0u) << squeezed("pet_info_reward");
    // Two videos at two slots each.
    EXPECT_NE(squeezed("P_I").find("\"SlotBonus\":4"), std::string::npos) << squeezed("P_I");
    EXPECT_EQ(squeezed("pet_unlocked"), "1");
    EXPECT_EQ(squeezed("pet_use"), "1");
}

}  // namespace
