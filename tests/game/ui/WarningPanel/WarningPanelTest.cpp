/*
 * Checks the warning banner and the hunger warning against the clock: which message wins, how long
 * it blinks, when the red overlay is drawn, and how the hunger warning gives way to the banner.
 * The fixture places both panels under one UI root, through which they are linked. A blink lasts
 * twice its speed value, so a message ends after count times two times speed, and the looks are
 * placed just before and after that moment. The first test is one timeline in which later steps
 * rely on earlier ones having ended.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/ui/WarningPanel/HungryWarningPanel.h"
#include "game/ui/WarningPanel/WarningPanel.h"
#include "packages/ui/UIPanel.h"
#include "tests/engine/ui/UiTestBase.h"

using namespace engine;

namespace {

// Built on the plain UI base with its own MakePanel, because these panels also need a canvas
// group, a text and an overlay wired in.
class WarningPanelTest : public UiTestBase {
protected:
    WarningPanelTest() {
        app.GetSubsystem<UiSystem>();
        // Keeps the objects from waking until the constructor ends, when the panel fields and the
        // root's references are filled in.
        Lifecycle::Batch batch;
        Canvas* canvas = MakeCanvas("UI");
        root = canvas->gameObject()->AddComponent<UIMainManager>();
        banner = MakePanel<WarningPanel>(canvas, "Banner", bannerRed);
        banner->levelupColor = Color::green();
        hunger = MakePanel<HungryWarningPanel>(canvas, "Hunger", hungerRed);
        root->warningPanel = banner;
        root->hungryWarningPanel = hunger;
    }

    // A hidden panel with its group, its text and the red overlay as its child.
    template <class T>
    T* MakePanel(Canvas* canvas, const char* name, GameObject*& red) {
        // Returns the panel and hands the overlay back through the red parameter. The hide
        // animation takes 0.1 s, which the timeline allows for: a banner that ends at 2.8 is fully
        // gone by 2.9.
        RectTransform* rt = MakeRect(canvas, name, {0, 0}, {600, 80});
        GameObject* go = rt->gameObject();
        go->AddComponent<Canvas>()->SetOverrideSorting(true);
        go->AddComponent<GraphicRaycaster>();
        auto* panel = go->AddComponent<Ostrel::UI::UIPanel>();
        panel->useBackground = false;
        panel->startHidden = true;
        panel->inAnimations.scale.enabled = true;
        panel->inAnimations.scale.duration = 0.1f;
        panel->outAnimations.scale.enabled = true;
        panel->outAnimations.scale.duration = 0.1f;
        auto* group = go->AddComponent<CanvasGroup>();
        T* ui = go->AddComponent<T>();
        ui->canvasGroup = group;
        red = MakeImage(ui, "Red", {0, 0}, {1280, 720})->gameObject();
        ui->redPanel = red;
        ui->warningText = MakeRect(ui, "Text", {0, 0}, {600, 80})->gameObject()->template AddComponent<Text>();
        return ui;
    }

    // Looks at what is really drawn and not at the active flag, so an overlay counts as gone when
    // its panel is hidden or its alpha is zero.
    static bool Drawn(const GameObject* go) {
        for (const UiDrawItem& item : UiSystem::Current()->drawList())
            if (item.graphic && item.graphic->gameObject() == go && item.alpha > 0.0f) return true;
        return false;
    }
    bool BannerShown() const { return banner->IsVisible(); }
    std::string BannerText() const { return banner->warningText->text(); }
    // Runs only the time still left until t, so small overshoots do not add up. The times passed
    // in have to rise.
    void At(double t) { RunFor(t - Time::timeAsDouble()); }

    UIMainManager* root = nullptr;
    WarningPanel* banner = nullptr;
    HungryWarningPanel* hunger = nullptr;
    GameObject* bannerRed = nullptr;
    GameObject* hungerRed = nullptr;
};

TEST_F(WarningPanelTest, PrioritiesBlinkCountsAndTheOverlayOverOneTimeline) {
    Step(2);
    // Taken after the warm-up frames, so the times below count from here and not from the start of
    // the app.
    const double t0 = Time::timeAsDouble();
    auto at = [&](double s) { At(t0 + s); };

    // "Out of ammo": 2 blinks of 0.4 s last about 1.6 s; a lower priority meanwhile is dropped.
    banner->ShowWarning("Out of ammo", WarningType::FullSlot, 3, false, 2, 0.4f);
    EXPECT_EQ(banner->currentWarningPriority, 3);
    at(0.5);
    banner->ShowWarning("Start the fire first!", WarningType::NeedBetterAxe, -1, false, 3, 0.4f);
    // Priority -1 is below the running 3, so the text stays and the count goes on undisturbed.
    EXPECT_EQ(BannerText(), "Out of ammo");
    at(1.5);
    EXPECT_TRUE(BannerShown());
    EXPECT_TRUE(banner->IsWarningRunning());
    at(1.75);
    EXPECT_FALSE(BannerShown());
    EXPECT_FALSE(banner->IsWarningRunning());
    EXPECT_EQ(banner->currentWarningPriority, -1);
    // The blink moves the group's alpha, which has to be back at full for the next message.
    EXPECT_FLOAT_EQ(banner->canvasGroup->alpha(), 1.0f);

    // A hurt blink (1 blink, default speed) lasts 0.8 s with the overlay lit; the overlay goes
    // off the screen with the banner.
    at(2.0);
    banner->ShowWarning("", WarningType::Hurt, 0, false, 1, -1.0f);
    Step();
    EXPECT_TRUE(Drawn(bannerRed));
    at(2.3);
    banner->ShowWarning("Start the fire first!", WarningType::NeedBetterAxe, -1, false, 3, 0.4f);
    EXPECT_EQ(BannerText(), "");
    // Started at 2.0 with a length of 0.8 s, the blink ends at 2.8, so the banner is still up here
    // and hidden at 2.9.
    at(2.75);
    EXPECT_TRUE(BannerShown());
    at(2.9);
    EXPECT_FALSE(BannerShown());
    at(2.99);  // past the hide animation
    EXPECT_FALSE(Drawn(bannerRed));
    EXPECT_EQ(banner->currentWarningPriority, -1);

    // Idle: a priority -1 message shows. A higher one replaces it, an equal one restarts the count.
    at(3.0);
    // Idle is also -1, so this message is let in as an equal, though it was dropped while others
    // were running.
    banner->ShowWarning("Start the fire first!", WarningType::NeedBetterAxe, -1, false, 3, 0.4f);
    EXPECT_TRUE(banner->IsWarningRunning());
    at(3.5);
    banner->ShowWarning("", WarningType::Hurt, 0, false, 1, -1.0f);
    EXPECT_EQ(banner->currentWarningPriority, 0);
    at(3.6);
    banner->ShowWarning("Night is coming!", WarningType::NightIsComing, 5, false, 3, 0.6f);
    EXPECT_EQ(BannerText(), "Night is coming!");
    at(4.0);
    EXPECT_FALSE(Drawn(bannerRed));  // the next show switches the overlay off
    at(5.0);
    banner->ShowWarning("Again", WarningType::NightIsComing, 5, false, 2, 0.4f);
    at(6.5);
    EXPECT_TRUE(BannerShown());  // the first message would have ended at 7.2, the second counts anew
    EXPECT_EQ(BannerText(), "Again");
    // Restarted at 5.0 with 2 blinks of 0.4 s, the message ends at 5.0 + 1.6 = 6.6, between the
    // looks at 6.5 and 6.75.
    at(6.75);
    EXPECT_FALSE(BannerShown());

    // A fade over a blink: the fade's end hides the banner and resets the priority while the
    // blink goes on; the blink's end hides it again.
    at(7.0);
    banner->ShowWarning("Campfire just leveled up! Map expanded!", WarningType::Levelup, 15, false, 3, 0.4f);
    EXPECT_EQ(banner->warningText->color(), Color::green());
    at(7.2);
    // Takes no priority and gets in over the running 15. The blink begun at 7.0 lasts 3 x 0.8 =
    // 2.4 s, so it goes on until 9.4: still running at 8.5, over at 9.5.
    banner->ShowWarningFade("You need a better axe!", WarningType::NeedBetterAxe, true, 0.2f);
    at(8.5);
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(banner->currentWarningPriority, -1);
    EXPECT_TRUE(banner->isBlinking);
    at(9.5);
    EXPECT_FALSE(banner->isBlinking);
    EXPECT_FALSE(BannerShown());

    // Frozen while the game is paused.
    banner->ShowWarning("Out of ammo", WarningType::FullSlot, 3, false, 2, 0.4f);
    // A few frames put the blink under way, so the alpha kept here is one that would change if
    // time went on.
    Step(6);
    const float alpha = banner->canvasGroup->alpha();
    Time::SetTimeScale(0);
    // Far more frames than the 1.6 s message needs, so it would have ended here if it ran on real
    // time.
    Step(600);
    EXPECT_TRUE(BannerShown());
    EXPECT_FLOAT_EQ(banner->canvasGroup->alpha(), alpha);
    EXPECT_EQ(banner->currentWarningPriority, 3);
    Time::SetTimeScale(1);
    // Longer than the whole 1.6 s message, so it ends whatever part had already run before the
    // pause.
    RunFor(1.75);
    EXPECT_FALSE(BannerShown());
}

TEST_F(WarningPanelTest, AFadeWithoutAutoHideStaysAndABlinkCountBelowOneStillEnds) {
    Step(2);
    banner->ShowWarningFade("You Need Key", WarningType::NeedBetterAxe, false, 1.0f);
    RunFor(5);
    EXPECT_TRUE(BannerShown());
    EXPECT_FLOAT_EQ(banner->warningText->color().a, 1.0f);
    // Without auto hide nothing else takes the banner down, so it has to be stopped by a call.
    banner->StopWarning(false);
    Step();
    EXPECT_FALSE(BannerShown());

    // A count of zero or less must not leave the banner up or its priority of 3 in force.
    for (int count : {0, -3}) {
        banner->ShowWarning("x", WarningType::FullSlot, 3, false, count, 0.4f);
        RunFor(1.0);
        EXPECT_FALSE(BannerShown()) << count;
        EXPECT_EQ(banner->currentWarningPriority, -1) << count;
        banner->ShowWarning("Start the fire first!", WarningType::NeedBetterAxe, -1, false, 3, 0.4f);
        // The lowest priority gets through, which shows that the earlier message no longer blocks
        // others.
        EXPECT_EQ(BannerText(), "Start the fire first!") << count;
        banner->StopWarning(false);
    }
}

TEST_F(WarningPanelTest, TheHungerWarningGivesWayToTheBannerAndComesBackOnlyWhileHungry) {
    Step(2);
    hunger->ShowHungryWarning(false);
    Step();
    EXPECT_TRUE(hunger->IsVisible());
    EXPECT_TRUE(Drawn(hungerRed));
    // Kept to compare: the same handle after the second call means the running warning was not
    // started over.
    const Coroutine first = hunger->hungryCoroutine;
    hunger->ShowHungryWarning(false);  // already marked: nothing
    EXPECT_EQ(hunger->hungryCoroutine, first);

    banner->ShowWarning("Out of ammo", WarningType::FullSlot, 3, false, 2, 0.4f);
    Step();
    EXPECT_FALSE(hunger->IsVisible());
    EXPECT_TRUE(hunger->isHungry);
    // The banner runs for 1.6 s, so two seconds cover its end and the return of the hunger
    // warning.
    RunFor(2);
    EXPECT_TRUE(hunger->IsVisible());

    // Ate meanwhile: no longer hungry, so the banner's end brings nothing back.
    banner->ShowWarning("Out of ammo", WarningType::FullSlot, 3, false, 2, 0.4f);
    // Called while the banner has the hunger warning hidden, so it only has the mark left to
    // clear.
    hunger->StopHungryWarning(false);
    RunFor(2);
    EXPECT_FALSE(hunger->IsVisible());
    // Passing true shows nothing while the mark is clear, unlike the call with false at the start
    // of the test.
    hunger->ShowHungryWarning(true);
    EXPECT_FALSE(hunger->IsVisible());
}

}  // namespace
