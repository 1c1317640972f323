// What the screen tells the player on the real game scene (the health bar, the campfire's bar in
// the world), and what stops the game: a full-screen advertisement, the window out of focus or
// minimised.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HostPause.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldCanvasDraw.h"
#include "game/core/Controllers/TimeController.h"
#include "game/core/Event/AddBurnableToCampfire.h"
#include "game/ui/InfoPanel/InfoPanel.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Campfire/CampfireProgressBar.h"
#include "game/world/Campfire/CampfireScript.h"
#include "tests/content/GameSceneFixture.h"

namespace {

// Checks that the screen agrees with the game's state, and that the game stands still when the
// platform takes the screen away. The first two tests change health or fuel and compare the bars
// and labels with values worked out from the same stats. The other two take a reading of scaled
// time, show an advertisement or drive HostPause, and require the reading to be unchanged until
// the game is released. Advertisement callbacks write to locals of the test, so each subscription
// is dropped before its test ends.
class ScreenAndPauseTest : public testsupport::GameSceneFixture {};

TEST_F(ScreenAndPauseTest, TheHealthBarFollowsDamageAndHealing) {
    ASSERT_TRUE(StartGame());
    InfoPanel* info = UIMainManager::Instance()->infoPanel.get();
    ASSERT_TRUE(info->HPBar && info->HP_text) << "the top bar has no health bar";
    Tarnwick::pThirdPersonController* player = hub->_pThirdPersonController.get();
    Tarnwick::PlayerElements* stats = player->playerElements.get();
    const float max = stats->MaxHP();
    ASSERT_GT(max, 40.f);
    EXPECT_FLOAT_EQ(info->HPBar->fillAmount(), 1.f);
    EXPECT_EQ(info->HP_text->text(), fmt::format("{}/{}", max, max));

    // A quarter of the maximum is taken and three quarters must remain, so the hit has to arrive
    // in full. No frame runs before the checks: the bar and label must change during the call.
    player->TakeDamage(max / 4, EnemyID::Bear);
    EXPECT_NEAR(info->HPBar->fillAmount(), 0.75f, 1e-3f);
    // The label cuts the fraction off instead of rounding: a maximum of 110 leaves 82.5, shown as
    // "82/110".
    EXPECT_EQ(info->HP_text->text(), fmt::format("{}/{}", static_cast<int>(max * 0.75f), max));

    // Regeneration is stopped so that the heal is the only thing that raises health in the next
    // half second.
    stats->StopHpRegen();
    stats->HealInstant(max / 8, 0.2f);
    RunFor(0.5);
    // 0.75 left by the hit plus 0.125 healed gives 0.875.
    EXPECT_NEAR(info->HPBar->fillAmount(), 0.875f, 1e-3f);
    EXPECT_EQ(info->HP_text->text(), fmt::format("{}/{}", static_cast<int>(max * 0.875f), max));
}

TEST_F(ScreenAndPauseTest, TheCampfireBarFillsWithFuelAndIsDrawnInTheWorldWhileTheCampIsInView) {
    ASSERT_TRUE(StartGame());
    CampfireScript* campfire = hub->Campfire();
    ASSERT_TRUE(campfire && campfire->progressBar);
    CampfireProgressBar* bar = campfire->progressBar.get();
    Teleport(campfire->transform()->position() + engine::Vector3(0, 0, -4), 1.5);

    AddBurnableToCampfire log(FuelID::Log);
    // The log is handed to the campfire directly, so the test does not depend on finding and
    // carrying one.
    campfire->ReceiveBurnable(log);
    RunFor(1.0);
    // The casts keep the quotient fractional: 5 of 20 experience gives 0.25.
    const float expected = static_cast<float>(campfire->campfireExperience) / static_cast<float>(campfire->nextLevelExpRequirement);
    // With nothing gained the comparisons below would also hold for an empty bar, so some progress
    // is required first.
    ASSERT_GT(expected, 0.f);
    EXPECT_NEAR(bar->campfireProgressBar->fillAmount(), expected, 0.02f);
    EXPECT_EQ(bar->campfireCurrentExp_Text->text(), std::to_string(campfire->campfireExperience));

    // Looking at the camp: the bar's back and its fill are in the world pass, the fill shorter.
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    // The camera is placed by hand and the canvases are collected with no frame in between, so
    // nothing in the game can move it back first.
    cam->transform()->SetPosition(campfire->transform()->position() + engine::Vector3(0, 4, -8));
    cam->transform()->LookAt(campfire->transform()->position() + engine::Vector3(0, 3, 0));
    std::vector<engine::WorldUiQuad> quads;
    std::vector<engine::WorldText> texts;
    engine::CollectWorldCanvases(engine::UiSystem::Current()->drawList(), *cam, 720, nullptr, quads, texts);
    // The next lines index the first two quads: 0 is the bar's back and 1 the fill drawn over it.
    ASSERT_GE(quads.size(), 2u) << "the campfire bar is not drawn";
    const float back = (quads[0].corners[3] - quads[0].corners[0]).magnitude();
    const float fill = (quads[1].corners[3] - quads[1].corners[0]).magnitude();
    // A full fill is 0.06 narrower than the back, so the expected ratio is scaled down to match.
    // With a back 2 wide and progress 0.5 it is 0.5 * 1.94 / 2 = 0.485.
    EXPECT_NEAR(fill / back, expected * (back - 0.06f) / back, 0.05f);
    EXPECT_GT(quads[1].color.a, 0.5f) << "the bar is faded out beside the fire";
    bool level = false;
    // rfind with position 0 can match only at the start of the text, so this asks whether any
    // label begins with "LV.".
    for (const auto& t : texts) level = level || t.text.rfind("LV.", 0) == 0;
    EXPECT_TRUE(level);

    // Turned away, nothing of it is drawn.
    cam->transform()->LookAt(cam->transform()->position() - (campfire->transform()->position() - cam->transform()->position()));
    // Emptied so that the check below speaks only of what is collected after the camera turned.
    quads.clear();
    texts.clear();
    engine::CollectWorldCanvases(engine::UiSystem::Current()->drawList(), *cam, 720, nullptr, quads, texts);
    EXPECT_TRUE(quads.empty());
}

TEST_F(ScreenAndPauseTest, AFullScreenAdvertisementHoldsTheGameAndClosesByItself) {
    ASSERT_TRUE(StartGame(25, 6.0));  // past the opening advertisement
    ASSERT_FALSE(engine::AdMediationSdk::fullscreen().showing);
    Tarnwick::PlayerElements* stats = hub->_pThirdPersonController->playerElements.get();
    engine::AdMediationSdk::settings().showSeconds = 3;
    // The result of the load is scripted before LoadAd is called, so readiness does not depend on
    // chance or a real network.
    engine::AdMediationSdk::ScriptLoad(engine::AdFormat::Interstitial, true, 0);
    engine::AdMediationSdk::LoadAd(engine::AdFormat::Interstitial, "test-unit");
    ASSERT_TRUE(RunUntil([] { return engine::AdMediationSdk::IsAdReady(engine::AdFormat::Interstitial, "test-unit"); }, 2));
    int hidden = 0;
    const int token = engine::AdMediationSdk::Subscribe(engine::AdFormat::Interstitial,
                                                        {.onHidden = [&hidden](const std::string&, const engine::AdInfo&) { ++hidden; }});

    engine::AdMediationSdk::ShowAd(engine::AdFormat::Interstitial, "test-unit");
    // One frame lets the advertisement take the screen before the readings below are taken;
    // earlier readings could still be overtaken by a running frame.
    Step(1);
    const double scaled = engine::Time::time();
    const float hunger = stats->_hungerPoint;
    const float timeScale = engine::Time::timeScale();
    // Stops just short of the 3 s set above, so the advertisement must still be up.
    RunFor(2.9, 0.05f);
    EXPECT_TRUE(engine::AdMediationSdk::fullscreen().showing);
    EXPECT_DOUBLE_EQ(engine::Time::time(), scaled) << "scaled time passed under the advertisement";
    EXPECT_FLOAT_EQ(stats->_hungerPoint, hunger);
    // The hold leaves timeScale alone, so a pause or speed set by something else is still there
    // when the advertisement closes.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), timeScale);
    // Brings the total past 3.2 s, beyond the 3 s limit. The advertisement must have closed with
    // no input, reporting it exactly once.
    RunFor(0.3, 0.05f);
    EXPECT_FALSE(engine::AdMediationSdk::fullscreen().showing);
    EXPECT_EQ(hidden, 1);
    RunFor(0.5, 0.05f);
    // Half a second has run since the close was seen, so scaled time must have moved on by clearly
    // more than 0.2 s.
    EXPECT_GT(engine::Time::time(), scaled + 0.2) << "the game did not resume";
    // The callback holds a reference to the local hidden, which must not be used once the test
    // returns.
    engine::AdMediationSdk::Unsubscribe(token);
}

// Counts what the platform tells the game about the app.
class AppProbe : public engine::Component {
public:
    int pauses = 0, resumes = 0, focusChanges = 0;
    // The conditional yields the counter itself, not a copy, so the increment lands on whichever
    // one was chosen.
    void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
    void OnApplicationFocus(bool) override { ++focusChanges; }
};

TEST_F(ScreenAndPauseTest, OutOfFocusNothingAdvancesAndOnlyAReturnFromMinimisingIsAReturnFromTheBackground) {
    ASSERT_TRUE(StartGame(25, 6.0));
    // The probe is added after the game has started, so callbacks from the start are not in its
    // counts.
    auto* probe = engine::GameObject::Create("AppProbe")->AddComponent<AppProbe>();
    int appOpenShows = 0;
    const int token = engine::AdMediationSdk::Subscribe(engine::AdFormat::AppOpen,
                                                        {.onDisplayed = [&](const std::string&, const engine::AdInfo&) { ++appOpenShows; }});
    engine::HostPause pause(app);
    // The desktop host's loop: a frame only while the window runs.
    auto hostFor = [&](double seconds) {
        // The loop's time goes on even when no frame is allowed, as a real host's would. Five
        // seconds out of focus are about 100 turns that must all skip Step.
        for (double t = 0; t < seconds; t += 0.05)
            if (pause.running()) Step(1, 0.05f);
    };
    Hollowmere::TimeController* clock = hub->_timeController.get();
    ASSERT_NE(clock, nullptr);

    const double scaled = engine::Time::time();
    const std::int64_t frames = engine::Time::frameCount();
    pause.FocusLost();
    hostFor(5);
    // Frame count and scaled time are both checked: equal frames show that nothing was stepped,
    // not merely that time was frozen.
    EXPECT_EQ(engine::Time::frameCount(), frames);
    EXPECT_DOUBLE_EQ(engine::Time::time(), scaled);
    pause.FocusGained();
    hostFor(1);
    EXPECT_EQ(probe->pauses + probe->resumes, 0) << "a focus change is not the app going to the background";
    // Losing focus and gaining it again are reported separately, which makes 2.
    EXPECT_EQ(probe->focusChanges, 2);
    EXPECT_EQ(appOpenShows, 0);

    // Minimised (the focus goes first, as the window reports it), then restored.
    const double before = engine::Time::time();
    pause.FocusLost();
    pause.Minimized();
    hostFor(3);
    EXPECT_DOUBLE_EQ(engine::Time::time(), before);
    pause.Restored();
    pause.FocusGained();
    hostFor(1);
    // Focus loss and minimising arrive together, yet the game must hear of one pause and, after
    // restoring, one resume.
    EXPECT_EQ(probe->pauses, 1);
    EXPECT_EQ(probe->resumes, 1);
    // Coming back from the background may show an app-open advertisement or none, but not two.
    EXPECT_LE(appOpenShows, 1);
    (void)clock;
    engine::AdMediationSdk::Unsubscribe(token);
}

}  // namespace
