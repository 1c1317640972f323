/*
 * Raises speed buff events and follows them through to the player's bonus, the icon, the countdown
 * text and the UpdateVehicleSpeed events. The countdown goes by whole seconds and shows 00 for a
 * full second before the buff ends, so a buff lasts one second longer than its stated duration.
 * Time is advanced in quarter-second frames, and the checks sit between two ticks to stay clear of
 * the exact boundary.
 */
#include <gtest/gtest.h>

#include "engine/render/TextMesh.h"
#include "game/core/Others/BuffIconManager.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/game/core/EventsFixture.h"

namespace {

class BuffIconManagerTest : public eventstest::EventsTest {
protected:
    BuffIconManagerTest() {
        engine::Lifecycle::Batch batch;
        buffs = player->gameObject()->AddComponent<BuffIconManager>();
        icon = engine::GameObject::Create("BoostPadIcon", player->transform());
        holder = engine::GameObject::Create("DurationHolder", player->transform());
        buffs->buffIcons[BuffIconType::SpeedBuff_BoostPad] = icon;
        buffs->buffDurationTextHolder = holder;
        buffs->buffDurationText = holder->AddComponent<engine::TextMesh>();
    }
    // Goes through the event manager instead of calling the component, so the subscription is
    // tested too; the callers take a step first.
    void BoostPad(float seconds = 30) {
        RegisterBuffDurationForTracking e(BuffType::SpeedBuff, 0, 0, seconds, true);
        Ostrel::Core::EventManager::Instance().Raise(e);
    }
    std::string Text() const { return buffs->buffDurationText->text(); }

    BuffIconManager* buffs = nullptr;
    engine::GameObject* icon = nullptr;
    engine::GameObject* holder = nullptr;
};

TEST_F(BuffIconManagerTest, InitHidesTheIconsAndTheCountdown) {
    Step();
    buffs->Init();
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_FALSE(holder->activeSelf());
}

TEST_F(BuffIconManagerTest, ABoostPadBuffShows30DownTo00AndEndsAt31Seconds) {
    Step();
    buffs->Init();
    BoostPad();
    EXPECT_EQ(player->_speedBonus_Buff, 8);
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_EQ(Text(), "30");
    EXPECT_EQ(CountOf("UpdateVehicleSpeed"), 1);
    // At 30.5 s the 30th tick has brought the text to 00, and the 31st, which ends the buff, is
    // still to come.
    RunFor(30.5, 0.25f);
    EXPECT_EQ(Text(), "00");
    EXPECT_EQ(player->_speedBonus_Buff, 8);
    RunFor(1.0, 0.25f);
    EXPECT_EQ(player->_speedBonus_Buff, 0);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_FALSE(buffs->BuffClockRunning());
    // One event for the start and one for the end; the ticks in between raise none.
    EXPECT_EQ(CountOf("UpdateVehicleSpeed"), 2);
}

TEST_F(BuffIconManagerTest, RenewingHalfwayRestartsAt30WithOneCountdown) {
    Step();
    BoostPad();
    RunFor(15.0, 0.25f);
    BoostPad();
    EXPECT_EQ(CountOf("UpdateVehicleSpeed"), 1) << "no second start";
    // This is 45.5 s after the first pad, well past its own end at 31 s. A second countdown
    // running beside the first would have used up the 30 in half the time.
    RunFor(30.5, 0.25f);
    EXPECT_EQ(player->_speedBonus_Buff, 8) << "counted from 30 again, not from 15";
    EXPECT_EQ(Text(), "00");
    RunFor(1.0, 0.25f);
    EXPECT_EQ(player->_speedBonus_Buff, 0);
    EXPECT_EQ(CountOf("UpdateVehicleSpeed"), 2);
}

TEST_F(BuffIconManagerTest, AZeroSecondBuffShows00AndEndsOneSecondLater) {
    Step();
    BoostPad(0);
    EXPECT_EQ(Text(), "00");
    EXPECT_EQ(player->_speedBonus_Buff, 8);
    // Even with nothing to count down, 00 stays for its one second; 1.25 s is the first frame past
    // it.
    RunFor(1.25, 0.25f);
    EXPECT_EQ(player->_speedBonus_Buff, 0);
}

TEST_F(BuffIconManagerTest, TheHourOverloadCountsInGameHoursInRealSeconds) {
    Step();
    // An in-game hour lasts 6 real seconds, so 2.25 hours give 13.5, stored as 14.
    buffs->TurnOnIcon_byID(BuffIconType::SpeedBuff_BoostPad, 2.25f);  // 13.5 real seconds: halves to even
    EXPECT_EQ(buffs->buffDuration, 14);
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_TRUE(buffs->BuffClockRunning());
    // A later call replaces the duration: 1 hour gives 6, not 14 + 6.
    buffs->TurnOnIcon_byID(BuffIconType::SpeedBuff_BoostPad, 1);
    EXPECT_EQ(buffs->buffDuration, 6);
}

TEST_F(BuffIconManagerTest, CountdownTexts) {
    // The form changes at 60 and at 3600, so both sides of each limit are listed. For example,
    // 3725 is 1 hour, 2 minutes and 5 seconds, hence 01:02:05.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{30, "30"}, {5, "05"}, {0, "00"}, {60, "01:00"}, {90, "01:30"}, {3599, "59:59"},
                 {3600, "01:00:00"}, {3725, "01:02:05"}, {36000, "10:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(buffs->ProcessTimeText(c.seconds), c.text) << c.seconds;
}

}  // namespace
