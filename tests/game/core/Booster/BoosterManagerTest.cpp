/*
 * Runs the booster manager on a simulated clock and checks that boosters start, tick down and
 * expire with the right effects on the player and on their rows. The fixture fills the duration
 * table and wires manager, row prefab and panel; a test then steps once, lets the panel's SetInfo
 * create the rows, and only after that switches a booster on. All running boosters share one
 * countdown of one tick per second. A booster of N seconds is still on when it reaches 0 and ends
 * on the tick after that, at N + 1.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/core/Booster/BoosterManager.h"
#include "game/ui/Booster/BoosterPanel.h"
#include "game/ui/Booster/BoosterSlot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game/core/EventsFixture.h"

namespace {

using Hollowmere::BoosterManager;

// Records what the manager shows on the row.
struct RecordingSlot : BoosterSlot {
    // Keeps the number and then runs the real method, so tests can check both the raw seconds and
    // the label made from them.
    void UpdateBoosterDurationText(int remaining) override {
        shownRemaining = remaining;
        BoosterSlot::UpdateBoosterDurationText(remaining);
    }
    void BoosterExpired() override {
        ++expiredCalls;
        BoosterSlot::BoosterExpired();
    }
    // Starts at -1 because 0 is a value the row really shows, on the last tick before expiry.
    int shownRemaining = -1;
    int expiredCalls = 0;
};

class BoosterManagerTest : public eventstest::EventsTest {
protected:
    BoosterManagerTest() {
        // The table order differs from the spawn order below on purpose of the checks: rows must
        // follow boosterTypesToSpawn, and durations must be found by type, not by position.
        gm->data.rawBoosterData.rawBoosters = {{BoosterType::SpeedBooster, 300},
                                               {BoosterType::HungerBooster, 20},
                                               {BoosterType::ExtraWoodBooster, 5}};
        // Must be registered before LoadPrefab asks for it by name. Building RecordingSlot here is
        // what makes the cast in Slot valid.
        engine::Resources::RegisterPrefab("TestBoosterSlot", [] {
            auto* go = engine::GameObject::Create("BoosterSlot");
            auto* slot = go->AddComponent<RecordingSlot>();
            slot->activateBoosterBtn = go->AddComponent<engine::Button>();
            slot->boosterBtn_Activate_Text = engine::GameObject::Create("Activate", go->transform())->AddComponent<engine::Text>();
            slot->boosterBtn_RemainingTime_Text = engine::GameObject::Create("Left", go->transform())->AddComponent<engine::Text>();
            return go;
        });
        // Opened before the components are added and alive to the end of the constructor, so all
        // the wiring below happens inside one batch.
        engine::Lifecycle::Batch batch;
        boosters = engine::GameObject::Create("BoosterManager")->AddComponent<BoosterManager>();
        boosters->boosterTypesToSpawn = {BoosterType::ExtraWoodBooster, BoosterType::SpeedBooster,
                                         BoosterType::HungerBooster};
        boosters->boosterSlotPrefab = engine::Resources::LoadPrefab("TestBoosterSlot");
        hub->_boosterManager = boosters;
        auto* panelObject = engine::GameObject::Create("BoosterPanel");
        panel = panelObject->AddComponent<BoosterPanel>();
        panel->boosterSlotsHolder = engine::GameObject::Create("Holder", panelObject->transform())->transform();
        ui->boosterPanel = panel;
    }
    // Indexes follow boosterTypesToSpawn: 0 is wood, 1 speed, 2 hunger. Before SetInfo has created
    // the entries, at() throws; for an entry whose row failed to build, the result is null.
    RecordingSlot* Slot(int i) { return static_cast<RecordingSlot*>(boosters->availableBoosters.at(i).slotRef.get()); }

    BoosterManager* boosters = nullptr;
    BoosterPanel* panel = nullptr;
};

TEST_F(BoosterManagerTest, ThePanelsSetUpCreatesOneRowPerTypeInOrderUnderTheHolder) {
    Step();
    panel->SetInfo();
    ASSERT_EQ(boosters->availableBoosters.size(), 3u);
    const BoosterType order[] = {BoosterType::ExtraWoodBooster, BoosterType::SpeedBooster, BoosterType::HungerBooster};
    const int durations[] = {5, 300, 20};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Slot(i), nullptr);
        EXPECT_EQ(Slot(i)->slotBoosterType, order[i]);
        EXPECT_EQ(Slot(i)->boosterDuration, durations[i]);
        EXPECT_EQ(boosters->availableBoosters[i].startingDuration, durations[i]);
        // The remaining time stays 0 until the booster is switched on; only the starting duration
        // is filled in by the set-up.
        EXPECT_EQ(boosters->availableBoosters[i].remainingDuration, 0);
        EXPECT_EQ(Slot(i)->transform()->parent(), panel->boosterSlotsHolder.get());
    }
}

TEST_F(BoosterManagerTest, ASpeedBoosterOf300SecondsEndsAt301WithTheVehicleRecomputedAtBothEnds) {
    Step();
    panel->SetInfo();
    boosters->ChangeBoosterStatus(BoosterType::SpeedBooster, true);
    EXPECT_TRUE(boosters->GetSpeedBoosterStatus());
    EXPECT_TRUE(player->_speedBonus_Booster == 4);
    EXPECT_EQ(Slot(1)->shownRemaining, 300);
    // The vehicle speed is recomputed once when the bonus of 4 comes and, as counted further down,
    // once more when it goes.
    EXPECT_EQ(CountOf("UpdateVehicleSpeed"), 1);

    // Ticks 1 to 300 bring the count from 300 to 0 with the booster still on, and tick 301 finds 0
    // and ends it. The checks at 300.5 and 301.5 sit on either side of that tick. Steps of 0.25
    // add up exactly in floating point, so no tick drifts across a check.
    RunFor(300.5, 0.25f);
    EXPECT_TRUE(boosters->GetSpeedBoosterStatus()) << "N seconds last N + 1";
    EXPECT_EQ(Slot(1)->shownRemaining, 0);
    RunFor(1.0, 0.25f);
    EXPECT_FALSE(boosters->GetSpeedBoosterStatus());
    EXPECT_EQ(player->_speedBonus_Booster, 0);
    EXPECT_EQ(Slot(1)->expiredCalls, 1);
    EXPECT_EQ(CountOf("UpdateVehicleSpeed"), 2);
    EXPECT_FALSE(boosters->BoosterClockRunning());
}

TEST_F(BoosterManagerTest, TwoBoostersShareOneCountdownThatEndsAfterTheLaterOne) {
    Step();
    panel->SetInfo();
    boosters->ChangeBoosterStatus(BoosterType::ExtraWoodBooster, true);
    RunFor(3.0, 0.25f);
    boosters->ChangeBoosterStatus(BoosterType::HungerBooster, true);
    EXPECT_TRUE(boosters->GetExtraWoodBoosterStatus());
    EXPECT_TRUE(boosters->GetHungerBoosterStatus());
    // The hunger booster doubles the damage interval from 1 to 2 while it is on.
    EXPECT_EQ(player->playerElements->_damageInterval, 2.f);
    // Both would tick twice per second if a second routine had started.
    RunFor(1.0, 0.25f);
    // Four seconds have passed for wood, 5 - 4 = 1, and one for hunger, 20 - 1 = 19. A second
    // countdown would have taken more from both.
    EXPECT_EQ(boosters->availableBoosters[0].remainingDuration, 1);
    EXPECT_EQ(boosters->availableBoosters[2].remainingDuration, 19);
    RunFor(2.5, 0.25f);
    EXPECT_FALSE(boosters->GetExtraWoodBoosterStatus()) << "5 s started at 0 ends at 6";
    EXPECT_TRUE(boosters->GetHungerBoosterStatus());
    // Wood is over at 6.5 s, but the shared clock has to go on for the hunger booster and stops
    // only when that one ends too.
    EXPECT_TRUE(boosters->BoosterClockRunning());
    RunFor(18.0, 0.25f);
    EXPECT_FALSE(boosters->GetHungerBoosterStatus()) << "20 s started at 3 ends at 24";
    EXPECT_EQ(player->playerElements->_damageInterval, 1.f);
    EXPECT_FALSE(boosters->BoosterClockRunning());
}

TEST_F(BoosterManagerTest, TheCountdownStandsStillWhileTimeIsFrozen) {
    Step();
    panel->SetInfo();
    boosters->ChangeBoosterStatus(BoosterType::ExtraWoodBooster, true);
    engine::Time::SetTimeScale(0);
    // With the time scale at 0 these 20 seconds bring no tick, so the count keeps its full 5.
    // After the thaw it still needs 5 + 1 seconds, which 6.5 covers.
    RunFor(20.0, 0.25f);
    EXPECT_EQ(boosters->availableBoosters[0].remainingDuration, 5);
    engine::Time::SetTimeScale(1);
    RunFor(6.5, 0.25f);
    EXPECT_FALSE(boosters->GetExtraWoodBoosterStatus());
}

TEST_F(BoosterManagerTest, ATypeWithoutATableRowLastsAboutOneSecond) {
    // Cleared before SetInfo, so the rows are made without any durations and get 0. By the N + 1
    // rule such a booster ends on its first tick: on at 0.5 s, off at 1.25 s.
    gm->data.rawBoosterData.rawBoosters.clear();
    Step();
    panel->SetInfo();
    EXPECT_EQ(Slot(1)->boosterDuration, 0);
    boosters->ChangeBoosterStatus(BoosterType::SpeedBooster, true);
    RunFor(0.5, 0.25f);
    EXPECT_TRUE(boosters->GetSpeedBoosterStatus());
    RunFor(0.75, 0.25f);
    EXPECT_FALSE(boosters->GetSpeedBoosterStatus());
}

TEST_F(BoosterManagerTest, ABoosterWhoseRowFailedToBuildStillRunsOut) {
    // Without a prefab no row can be built, yet the entry must still be added with an empty slot
    // reference. The countdown then has to work on the entry alone and pass over the absent row.
    boosters->boosterSlotPrefab = nullptr;
    Step();
    panel->SetInfo();
    ASSERT_EQ(boosters->availableBoosters.size(), 3u);
    ASSERT_EQ(Slot(0), nullptr);
    boosters->ChangeBoosterStatus(BoosterType::ExtraWoodBooster, true);
    EXPECT_TRUE(boosters->GetExtraWoodBoosterStatus());
    RunFor(5.5, 0.25f);
    EXPECT_TRUE(boosters->GetExtraWoodBoosterStatus());
    RunFor(1.0, 0.25f);
    EXPECT_FALSE(boosters->GetExtraWoodBoosterStatus());
    EXPECT_FALSE(boosters->BoosterClockRunning());
}

}  // namespace

namespace {

TEST_F(BoosterManagerTest, ARowShowsItsDurationThenCountsDownAndComesBack) {
    // Entry 2 of the table is wood, whose row is number 0. 3725 is 3600 + 2 * 60 + 5, shown as
    // 01h02m05s; leading units that are zero are left out, so 300 gives 05m00s and 20 gives 20s.
    gm->data.rawBoosterData.rawBoosters[2].EffectDuration_InSecondsRealTime = 3725;
    Step();
    panel->SetInfo();
    RecordingSlot* wood = Slot(0);
    EXPECT_EQ(Slot(1)->boosterBtn_Activate_Text->text(), "Activate\n<color=#00FF00><size=60%>(05m00s)</size></color>");
    EXPECT_EQ(Slot(2)->boosterTimeText, "20s");
    EXPECT_EQ(wood->boosterTimeText, "01h02m05s");
    EXPECT_TRUE(wood->boosterBtn_Activate_Text->gameObject()->activeSelf());
    EXPECT_FALSE(wood->boosterBtn_RemainingTime_Text->gameObject()->activeSelf());

    RecordingSlot* speed = Slot(1);
    // Starts the booster from the row instead of the manager. The row must then lock its button
    // and swap the activate label for the countdown label.
    speed->OnRewardComplete();
    EXPECT_FALSE(speed->activateBoosterBtn->interactable());
    EXPECT_EQ(speed->boosterBtn_RemainingTime_Text->text(), "05m00s");
    EXPECT_TRUE(speed->boosterBtn_RemainingTime_Text->gameObject()->activeSelf());
    EXPECT_FALSE(speed->boosterBtn_Activate_Text->gameObject()->activeSelf());
    // Steps of 0.05 are not exact in floating point, so 1.1 rather than 1.0 puts the first tick
    // clearly in the past: 299 seconds left, 04m59s.
    RunFor(1.1, 0.05f);
    EXPECT_EQ(speed->boosterBtn_RemainingTime_Text->text(), "04m59s");
    // Now at 299.1 s, so 299 ticks have left 1 second. The next two runs reach 300.1, where 00s
    // shows, and 301.1, where the row returns to its first state with the full duration.
    RunFor(298.0, 0.25f);
    EXPECT_EQ(speed->boosterBtn_RemainingTime_Text->text(), "01s");
    RunFor(1.0, 0.25f);
    EXPECT_EQ(speed->boosterBtn_RemainingTime_Text->text(), "00s");
    EXPECT_TRUE(speed->boosterBtn_RemainingTime_Text->gameObject()->activeSelf()) << "00s stays a tick";
    RunFor(1.0, 0.25f);
    EXPECT_TRUE(speed->boosterBtn_Activate_Text->gameObject()->activeSelf());
    EXPECT_FALSE(speed->boosterBtn_RemainingTime_Text->gameObject()->activeSelf());
    EXPECT_TRUE(speed->activateBoosterBtn->interactable());
    EXPECT_EQ(speed->boosterBtn_Activate_Text->text(), "Activate\n<color=#00FF00><size=60%>(05m00s)</size></color>");
}

}  // namespace
