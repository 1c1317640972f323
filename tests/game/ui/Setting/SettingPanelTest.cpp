/*
 * Taps the settings panel's own buttons and checks what follows: the sound record, the sliding
 * handle, the labels and sprite, the haptics and the time scale. The fixture installs an in-memory
 * preferences store, wakes a game manager, and then builds a panel with three switches wired by
 * hand. One test runs as a single sequence, so each step starts from the state the step before it
 * left. Preferences store and time scale are global, so the destructor puts both back.
 */
#include "game/ui/Setting/SettingPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Time.h"
#include "engine/services/Haptics.h"
#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Managers/GameManager.h"
#include "tests/game/ui/UiGameFixture.h"

using namespace engine;

namespace {

class SettingPanelTest : public uitest::UiGameTest {
protected:
    SettingPanelTest() {
        // Installed before the game manager exists, so whatever it reads from the preferences on
        // waking comes from this fresh store and not from saved settings.
        PlayerPrefs::SetStore(std::make_unique<MemoryPreferencesStore>());
        Haptics::Reset();
        {
            // This batch closes with the inner scope, so the manager is awake before the second
            // batch builds the panel that depends on it.
            Lifecycle::Batch batch;
            gm = GameObject::Create("GameManager")->AddComponent<Tarnwick::GameManager>();
        }
        gm->data.spriteCollection.buttons[ButtonSettingType::SettingOn] = "on-sprite";
        gm->data.spriteCollection.buttons[ButtonSettingType::SettingOff] = "off-sprite";
        gm->data.vibrationData.VibraUnits[VibraType::win] = VibraUnit{};
        Lifecycle::Batch batch;
        MakeRoot();
        panel = MakePanel<SettingPanel>("Settings", {460, 380});
        root->settingPanel = panel;
        panel->btnClose = MakeButton(panel, "Close", {0, -150});
        // Each tuple holds the addresses of two panel fields, so the loop body fills in the button
        // and its switch through them.
        for (auto [button, sw, y] : {std::tuple{&panel->btnSound, &panel->btnSettingSound, 80.f},
                                     std::tuple{&panel->btnMusic, &panel->btnSettingMusic, 10.f},
                                     std::tuple{&panel->btnVibrate, &panel->btnSettingVibrate, -60.f}}) {
            *button = MakeButton(panel, "Track", {100, y}, {140, 50});
            auto* s = (*button)->gameObject()->AddComponent<ButtonSetting>();
            s->rectButton = (*button)->GetComponent<RectTransform>();
            s->rectHandle = MakeRect(s, "Handle", {0, 0}, {60, 44});
            s->imageButton = (*button)->GetComponent<Image>();
            s->textOn = MakeRect(s, "On", {0, 0}, {10, 10})->gameObject();
            s->textOff = MakeRect(s, "Off", {0, 0}, {10, 10})->gameObject();
            *sw = s;
        }
    }
    ~SettingPanelTest() override {
        // The objects are torn down while the preferences store is still there, and only then is
        // the store dropped.
        app.Shutdown();
        PlayerPrefs::SetStore(nullptr);
        Time::SetTimeScale(1);
    }
    float HandleX(const Ref<ButtonSetting>& s) const { return s->rectHandle->anchoredPosition().x; }

    Tarnwick::GameManager* gm = nullptr;
    SettingPanel* panel = nullptr;
};

TEST_F(SettingPanelTest, ASwitchFlipsTheRecordAndSlidesOnRealTimeWhilePaused) {
    Step();
    panel->SetInfo();
    RunFor(0.3);
    const Ref<ButtonSetting>& sound = panel->btnSettingSound;
    EXPECT_FLOAT_EQ(HandleX(sound), 40);  // on: against the right end (140 / 2 - 60 / 2)
    EXPECT_EQ(sound->imageButton->sprite(), "on-sprite");

    std::vector<bool> heard;
    gm->settingData.OnSoundChange.Add([&](bool on) { heard.push_back(on); });
    // A scale other than 1 shows that closing sets the scale to 1 and does not bring back the
    // value found on opening.
    Time::SetTimeScale(5);  // whatever it was
    panel->Open();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    RunFor(0.2);
    ASSERT_TRUE(panel->btnSound->Tap());
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(gm->settingData.IsSoundOn);
    EXPECT_FLOAT_EQ(HandleX(sound), 40);  // starts at the mirrored end
    RunFor(0.1);
    // After 0.1 s the handle is about halfway from 40 to -40; the tolerance of 3 leaves room for
    // the frame steps.
    EXPECT_NEAR(HandleX(sound), 0, 3);
    EXPECT_TRUE(sound->textOn->activeSelf());  // labels change at the end only
    RunFor(0.15);
    EXPECT_FLOAT_EQ(HandleX(sound), -40);
    EXPECT_FALSE(sound->textOn->activeSelf());
    EXPECT_TRUE(sound->textOff->activeSelf());
    EXPECT_EQ(sound->imageButton->sprite(), "off-sprite");

    // Two quick flips end on: the first slide's end does not land after the second's.
    panel->btnSound->Tap();
    // At 0.05 s the first slide is still under way when the second tap turns it round.
    RunFor(0.05);
    panel->btnSound->Tap();
    RunFor(0.4);
    EXPECT_FALSE(gm->settingData.IsSoundOn);
    EXPECT_FLOAT_EQ(HandleX(sound), -40);
    EXPECT_TRUE(sound->textOff->activeSelf());
    // One entry from the first tap and two from the quick pair: each flip is reported, even one
    // cut short.
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));

    // Vibration off: no haptic plays.
    panel->btnVibrate->Tap();
    gm->data.vibrationData.SetVibra(VibraType::win);
    EXPECT_TRUE(Haptics::played().empty());
    panel->btnVibrate->Tap();
    gm->data.vibrationData.SetVibra(VibraType::win);
    // Exactly one entry: the call made with vibration off was dropped, not kept for later.
    EXPECT_EQ(Haptics::played().size(), 1u);

    panel->btnClose->Tap();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    RunFor(0.3);
    EXPECT_FALSE(panel->IsVisible());
}

}  // namespace
