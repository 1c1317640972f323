/*
 * Drives an InfoPanel wired by hand to texts, an avatar image and buttons, and checks what it
 * shows. The fixture puts a preferences store, the input system, the game manager and the panel in
 * place; a test then adds the screens or level objects it needs and calls StartRun. After that,
 * input reaches the panel through raised events, direct calls and injected keys. The player
 * profile and the panel references on the root are the shared state that decides which texts and
 * buttons are expected.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyBindings.h"
#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/Level/PlayerLevel.h"
#include "game/ui/Panels/PanelRegistry.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/game/ui/UiGameFixture.h"

using namespace engine;

namespace {

// Open is replaced by a bare count, so a test can tell how often a tap got through without a
// settings panel opening.
struct CountingSettings : SettingPanel {
    void Open() override { ++opened; }
    int opened = 0;
};

class InfoPanelTest : public uitest::UiGameTest {
protected:
    // The memory store goes in first, so everything built below works on preferences that belong
    // to this one test.
    InfoPanelTest() {
        PlayerPrefs::SetStore(std::make_unique<MemoryPreferencesStore>());
        app.GetSubsystem<InputSystem>();
        {
            // The inner scope closes the manager's batch before the panel's batch begins. The
            // second batch lasts until the constructor returns, so the panel has all its
            // references before that batch ends.
            Lifecycle::Batch batch;
            gm = GameObject::Create("GameManager")->AddComponent<Tarnwick::GameManager>();
        }
        Lifecycle::Batch batch;
        MakeRoot();
        info = MakePanel<InfoPanel>("Info", {1280, 80});
        root->infoPanel = info;
        auto text = [&](const char* name) { return MakeRect(info, name, {0, 0}, {100, 30})->gameObject()->AddComponent<Text>(); };
        info->txtGold = text("Gold");
        info->timeText = text("Time");
        info->dayText = text("Day");
        info->imgAvatar = MakeImage(info, "Avatar", {-600, 0}, {60, 60});
        // Two different names let a test read from the sprite which default was picked.
        info->defaultAva = "boy";
        info->girlDefaultAva = "girl";
        info->btnSetting = MakeButton(info, "Setting", {500, 0}, {60, 60});
        info->btnOutFit = MakeButton(info, "Outfit", {420, 0}, {60, 60});
        info->btnAdsHunger = MakeButton(info, "AdsHunger", {340, 0}, {60, 60});
        info->btnLeaderboard = MakeButton(info, "Leaderboard", {260, 0}, {60, 60});
        info->btnBooster = MakeButton(info, "Booster", {180, 0}, {60, 60});
    }
    // The app shuts down while the memory store is still set, so preference access during shutdown
    // still finds it.
    ~InfoPanelTest() override {
        app.Shutdown();
        PlayerPrefs::SetStore(nullptr);
    }
    // Screens and level objects have to be attached before this call. The first Step lets created
    // objects start before SetInfo fills the panel, and the 0.2 seconds give Show time to finish.
    void StartRun() {
        Step();
        info->SetInfo();
        info->Show();
        RunFor(0.2);
    }
    static bool Shown(const Ref<Button>& b) { return b->gameObject()->activeSelf(); }

    Tarnwick::GameManager* gm = nullptr;
    InfoPanel* info = nullptr;
};

TEST_F(InfoPanelTest, TextsAndAvatarFollowTheProfileAndTheClock) {
    struct Gold {
        int gold;
        const char* text;
    };
    gm->PlayerProfile()->Gold = 50;
    StartRun();
    EXPECT_EQ(info->txtGold->text(), "50");
    EXPECT_FALSE(info->imgAvatar->gameObject()->activeSelf());  // no skin chosen yet
    // The profile stays at 50 here, so the new amounts can only come from the event. 999 is
    // written in full, while 1500 is shortened to 1.5K. No frame runs between Raise and the check,
    // so the listener has to write during Raise.
    for (const Gold& g : {Gold{50, "50"}, Gold{999, "999"}, Gold{1500, "1.5K"}}) {
        GoldEvent e(g.gold);
        Ostrel::Core::EventManager::Instance().Raise(e);
        EXPECT_EQ(info->txtGold->text(), g.text);
    }
    // Minutes are padded to two digits and hours are not, so (7, 5) reads 7:05.
    UpdateTime t(7, 5);
    Ostrel::Core::EventManager::Instance().Raise(t);
    EXPECT_EQ(info->timeText->text(), "7:05");
    UpdateTime late(23, 40);
    Ostrel::Core::EventManager::Instance().Raise(late);
    EXPECT_EQ(info->timeText->text(), "23:40");
    UpdateDay d(12);
    Ostrel::Core::EventManager::Instance().Raise(d);
    EXPECT_EQ(info->dayText->text(), "Day 12");

    gm->PlayerProfile()->avaPlayer = 1;
    info->SetAvatar();
    EXPECT_TRUE(info->imgAvatar->gameObject()->activeSelf());
    EXPECT_EQ(info->imgAvatar->sprite(), "girl");

    // Covered (hidden, object still active): the listeners still write.
    info->Hide();
    RunFor(0.2);
    UpdateDay d2(13);
    Ostrel::Core::EventManager::Instance().Raise(d2);
    EXPECT_EQ(info->dayText->text(), "Day 13");
}

TEST_F(InfoPanelTest, ButtonsOfMissingScreensStayHiddenAndKeysTapOnlyShownOnes) {
    auto* settings = MakePanel<CountingSettings>("Settings");
    root->settingPanel = settings;
    root->addHungerPanel = MakePanel<AddHungerPanel>("AddHunger");
    root->boosterPanel = MakePanel<BoosterPanel>("Booster");
    // Esc opens the settings through the panel registry when no panel is shown.
    rootCanvas->gameObject()->AddComponent<PanelRegistry>()->escFallback = {info->btnSetting};
    StartRun();
    EXPECT_TRUE(Shown(info->btnSetting));
    EXPECT_FALSE(Shown(info->btnOutFit));       // no outfit screen in this scene
    EXPECT_FALSE(Shown(info->btnLeaderboard));  // nor a leaderboard screen
    EXPECT_TRUE(Shown(info->btnBooster));
    // Asking for the button does not override the missing screen: it stays hidden even when
    // switched on explicitly.
    info->ActiveButtonOutfit(true);
    EXPECT_FALSE(Shown(info->btnOutFit));

    // The food video: shown at 20 and below, hidden above and at 0; repeats change nothing.
    info->ChangeAdsHungerButtonStatus(true);
    EXPECT_TRUE(Shown(info->btnAdsHunger));
    info->ChangeAdsHungerButtonStatus(true);
    EXPECT_TRUE(info->adsHungerBtnStatus);
    info->ChangeAdsHungerButtonStatus(false);
    EXPECT_FALSE(Shown(info->btnAdsHunger));
    // With the screen reference dropped, the wish to show the button and its visibility part ways:
    // the flag turns true, the button stays inactive.
    root->addHungerPanel.Reset();
    info->ChangeAdsHungerButtonStatus(true);
    EXPECT_TRUE(info->adsHungerBtnStatus);  // stored, but nothing to open
    EXPECT_FALSE(Shown(info->btnAdsHunger));

    InputInjector::PressKey(KeyCode::Escape);
    Step();
    InputInjector::ReleaseKey(KeyCode::Escape);
    Step();
    EXPECT_EQ(settings->opened, 1);
    InputInjector::PressKey(KeyCode::O);  // hidden button: nothing
    Step();
    InputInjector::ReleaseKey(KeyCode::O);
    info->Hide();  // covered: nothing either
    RunFor(0.2);
    InputInjector::PressKey(KeyCode::Escape);
    Step();
    InputInjector::ReleaseKey(KeyCode::Escape);
    // The count is still 1, so neither the O key nor Escape on the hidden panel reached the
    // settings.
    EXPECT_EQ(settings->opened, 1);

    // The key bindings must go with the panel; one left behind would point at a destroyed button.
    Object::Destroy(info->gameObject());
    Step();
    for (const auto& b : KeyBindings::All()) EXPECT_NE(b.label, "Settings");
}

TEST_F(InfoPanelTest, TheExperienceBarAnimatesAGainAndDropsAtOnceOnALevelUp) {
    info->ExpSlide = MakeImage(info, "Exp", {0, 0}, {200, 10});
    info->Level_txt = MakeRect(info, "Level", {0, 0}, {40, 30})->gameObject()->AddComponent<Text>();
    auto* hub = GameObject::Create("Hub")->AddComponent<Tarnwick::GameController>();
    auto* level = GameObject::Create("Level")->AddComponent<PlayerLevel>();
    hub->playerLevel = level;
    StartRun();  // the hub's start-up loads the saved level first
    level->RequiredXP = 100;
    level->CurrentXP = 20;
    info->SetInfo();
    // 20 of 100 XP gives 0.2, and it is there without a frame having run: SetInfo sets the bar
    // directly, unlike the gain below.
    EXPECT_FLOAT_EQ(info->ExpSlide->fillAmount(), 0.2f);
    EXPECT_EQ(info->Level_txt->text(), "1");

    level->CurrentXP = 60;
    info->UpdateExpBar(false);
    // Three frames of 0.02 seconds make 0.06 seconds, early enough to catch the bar between the
    // old 0.2 and the new 0.6.
    Step(3, 0.02f);
    EXPECT_GT(info->ExpSlide->fillAmount(), 0.2f);
    EXPECT_LT(info->ExpSlide->fillAmount(), 0.6f);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(info->ExpSlide->fillAmount(), 0.6f);

    level->CurrentXP = 0;
    level->CurrentLevel = 2;
    // True marks a level up. No frame runs before the check, so the bar must jump from 0.6 to 0
    // instead of sliding backwards.
    info->UpdateExpBar(true);
    EXPECT_FLOAT_EQ(info->ExpSlide->fillAmount(), 0.f);
    EXPECT_EQ(info->Level_txt->text(), "2");
}

}  // namespace
