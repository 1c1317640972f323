/*
 * Plays whole cutscenes on a simulated clock and checks the order of everything the controller
 * touches, and that the game is left as it was. Recording subclasses add their calls to one shared
 * list, then mostly run the real code, so the list shows one sequence across panel, cameras,
 * banner, spawners and tutorial. A cutscene goes through covering the screen, freezing time,
 * playing its timeline with its own light and sky, covering again, and restoring. The controller
 * refuses new requests until that cycle, with any spawn that follows it, is over.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/PlayableDirector.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tween.h"
#include "game/core/Controllers/CutsceneController.h"
#include "game/core/Others/CutsceneAssistant.h"
#include "game/core/Others/CutsceneEnvironment.h"
#include "game/ui/Tutorial/CutsceneTransitionPanel.h"
#include "packages/ads/AdManager.h"
#include "tests/game/core/EventsFixture.h"

namespace {

using engine::GameObject;
using engine::RenderSettings;
using eventstest::Record;
using Hollowmere::CutsceneAssistant;
using Hollowmere::CutsceneController;
using Hollowmere::CutsceneEnvironment;

// Each recorder notes the call before running the real method, so calls made from inside that
// method come later in the list.
struct RecPanel : CutsceneTransitionPanel {
    void StartTransition() override {
        Record("StartTransition");
        CutsceneTransitionPanel::StartTransition();
    }
    void FinishTransition(bool flag) override {
        Record("FinishTransition");
        CutsceneTransitionPanel::FinishTransition(flag);
    }
};
struct RecCulling : OptFrustumCullingManager {
    void SetActiveCamera(engine::Camera* camera) override {
        // The camera may be null, so its name is read only after a check; the name tells which
        // camera culling follows.
        Record(std::string("SetActiveCamera(") + (camera ? camera->gameObject()->name() : "null") + ")");
        OptFrustumCullingManager::SetActiveCamera(camera);
    }
    void ResetMaincam() override {
        Record("ResetMaincam");
        OptFrustumCullingManager::ResetMaincam();
    }
};
struct RecAssistant : CutsceneAssistant {
    void PlayCutscene() override {
        // The object's name is part of the record, since several cutscenes share this type and the
        // tests must tell which one ran.
        Record("CutsceneAssistant.PlayCutscene(" + gameObject()->name() + ")");
        CutsceneAssistant::PlayCutscene();
    }
};
struct RecCultists : CultistPackManager {
    void SpawnCultistGroup(int packId) override {
        // Records the pack number, which lets tests check that the request's number reaches the
        // spawner unchanged.
        Record("SpawnCultistGroup(" + std::to_string(packId) + ")");
        CultistPackManager::SpawnCultistGroup(packId);
    }
};
struct RecUfo : UFOSpawnController {
    void SpawnUFOAfterCutscene() override {
        // This call is what follows the alien cutscene, so counting it shows how often the end of
        // that cutscene was reported.
        Record("SpawnUFOAfterCutscene");
        UFOSpawnController::SpawnUFOAfterCutscene();
    }
};
struct RecTutorial : TutorialPanel {
    void OpenTutorial(TutorialType type) override {
        // Recorded only: a shown tutorial would pause the game under the cutscene's checks.
        Record("OpenTutorial(" + std::string(ToString(type)) + ")");
    }
};

// The banner's side of the ad network: its hides and shows go into the call list.
struct RecAds : Vantor::Ads::IAdsModule {
    void Init(Vantor::Ads::AdManager*, const Vantor::Ads::AdsUnitIds&, const Vantor::Ads::AdsUnitIds&,
              const std::vector<std::string>&) override {}
    void Update() override {}
    void UpdateBannerPosition() override {}
    void UpdateMRECPosition() override {}
    // Reports all ad types as loaded, so that nothing waits for a load that would never finish
    // here.
    bool IsLoaded(Vantor::Ads::AdsType) override { return true; }
    void LoadAd(Vantor::Ads::AdsType) override {}
    // Only the banner is recorded; other types pass without a trace and the callback is not
    // called.
    void ShowAds(Vantor::Ads::AdsType t, Vantor::Ads::AdsCallback, const std::string&) override {
        if (t == Vantor::Ads::AdsType::Banner) Record("Show(Banner)");
    }
    void Hide(Vantor::Ads::AdsType t) override {
        if (t == Vantor::Ads::AdsType::Banner) Record("Hide(Banner)");
    }
};

class CutsceneControllerTest : public eventstest::EventsTest {
protected:
    // Runs after the constructor, so the scene is already wired when the first frame is stepped
    // here.
    void SetUp() override {
        eventstest::EventsTest::SetUp();
        Vantor::Ads::AdManager* ads = nullptr;
        {
            // The inner scope closes the batch before the recorder is put in place below, so the
            // manager's own start-up comes first and the recorder replaces what it left.
            engine::Lifecycle::Batch batch;
            ads = GameObject::Create("AdManager")->AddComponent<Vantor::Ads::AdManager>();
            ads->adsNetworkConfig.adsModule = Vantor::Ads::AdsModuleType::SecondNetwork;
        }
        ads->_adsModule = std::make_unique<RecAds>();
        logs.Clear();  // the manager's own start found no network
        Step();
        calls.clear();  // the game's first banner, before any cutscene
    }
    CutsceneControllerTest() {
        engine::Lifecycle::Batch batch;
        controller = GameObject::Create("CutsceneController", hub->transform())->AddComponent<CutsceneController>();
        hub->_cutsceneController = controller;
        auto* rig = GameObject::Create("Rig")->AddComponent<Tarnwick::CameraController>();
        // The rig's main camera is the one a cutscene must switch off and later switch on again.
        rig->MainCamera_ = mainCamera;
        hub->CameraController_ = rig;
        hub->frustumCullingManager = hub->gameObject()->AddComponent<RecCulling>();
        hub->_cultistPackManager = GameObject::Create("Cultists", hub->transform())->AddComponent<RecCultists>();
        hub->_ufoSpawnController = GameObject::Create("Ufo", hub->transform())->AddComponent<RecUfo>();
        hub->_timeController = GameObject::Create("Clock", hub->transform())->AddComponent<Hollowmere::TimeController>();
        panel = GameObject::Create("CutsceneTransitionPanel", ui->transform())->AddComponent<RecPanel>();
        ui->cutsceneTransitionPanel = panel;
        ui->tutorialPanel = GameObject::Create("Tutorial", ui->transform())->AddComponent<RecTutorial>();

        sun = GameObject::Create("Sun")->AddComponent<engine::Light>();
        // Every starting value of the look differs from the one in MakeCutscene, such as 0.9
        // against 0.3 here and 250 against 60 for the fog. That way both the change and the
        // restoring can be seen.
        sun->SetIntensity(0.9f);
        RenderSettings::SetSun(sun);
        sky = std::make_shared<engine::Material>("Skybox/Procedural");
        sky->SetFloat("_Exposure", 1.3f);
        RenderSettings::SetSkybox(sky);
        RenderSettings::SetFogEndDistance(250);
        RenderSettings::SetFogColor(engine::Color(0.7f, 0.7f, 0.7f, 0.5f));
        RenderSettings::SetAmbientLight(engine::Color(0.7f, 0.7f, 0.7f, 1));

        // These events get one cutscene each and the cultists get two. Events not listed here have
        // none, which a later test relies on.
        for (SpecialEvent e : {SpecialEvent::TheWolfStartToHunt, SpecialEvent::AlienInvasion, SpecialEvent::DinoKidCaveAppear_1})
            controller->cutscenes[e] = {MakeCutscene(std::string("Cutscene_") + ToString(e))};
        controller->cutscenes[SpecialEvent::CultistAttack] = {MakeCutscene("Cutscene_Cultist_1"),
                                                              MakeCutscene("Cutscene_Cultist_2")};
    }
    // Builds an inactive cutscene: a two-second timeline, a camera of its own and its own look.
    // The caller gets the assistant, which is what the controller's lists hold.
    CutsceneAssistant* MakeCutscene(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        auto* director = go->AddComponent<engine::PlayableDirector>();
        // The controller sets the time scale to 0 during a cutscene, so a timeline on scaled time
        // would never advance or end.
        director->SetTimeUpdateMode(engine::DirectorUpdateMode::UnscaledGameTime);
        director->SetExtrapolationMode(engine::DirectorWrapMode::None);
        auto timeline = std::make_shared<engine::TimelineAsset>();
        timeline->fixedDuration = 2.0;
        director->SetPlayableAsset(timeline);
        GameObject* cam = GameObject::Create(name + "_Camera", go->transform());
        cam->AddComponent<engine::Camera>()->SetDepth(1);
        auto* env = go->AddComponent<CutsceneEnvironment>();
        env->lightIntensity = 0.3f;
        env->fogMaxRange = 60;
        env->fogColor = engine::Color(0.1f, 0.1f, 0.3f, 1);
        // Also used for the ambient light, which is where a later test looks for this colour.
        env->skyboxColor = engine::Color(0.2f, 0.2f, 0.4f, 1);
        env->skyboxExposureValue = 0.4f;
        auto* assistant = go->AddComponent<RecAssistant>();
        // Cutscenes wait switched off and are switched off again when they end.
        go->SetActive(false);
        return assistant;
    }
    // Runs until the cutscene and its cover are over (the cultists' 3 s excluded).
    void PlayThrough(double seconds = 4.0) { RunFor(seconds, 0.05f); }
    // Copies the calls from a remembered list size onward, so a second run can be checked apart
    // from the first.
    std::vector<std::string> CallsFrom(size_t start) const { return {calls.begin() + start, calls.end()}; }

    CutsceneController* controller = nullptr;
    RecPanel* panel = nullptr;
    engine::Light* sun = nullptr;
    // Shared ownership keeps the first sky alive and lets tests check that this very material
    // comes back, not just an equal one.
    std::shared_ptr<engine::Material> sky;
};

TEST_F(CutsceneControllerTest, TheCycleRunsInItsOrderAndLeavesTheGameAsItWas) {
    Step();
    // The second argument is the cultist pack; the tests pass -1 for events that have none.
    controller->PlayCutscene(SpecialEvent::TheWolfStartToHunt, -1);
    EXPECT_TRUE(ui->cutsceneIsRunning);
    EXPECT_TRUE(controller->blockingTheNextCutsceneCall);
    Step();  // the cover confirms on the next frame
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(mainCamera->enabled()) << "the rig's main camera is off";
    EXPECT_FLOAT_EQ(sun->intensity(), 0.3f) << "the cutscene's own look";
    EXPECT_EQ(RenderSettings::fogEndDistance(), 60);
    // The cutscene must work on a copy of the sky. Changing the shared material itself would leave
    // the game's exposure at 0.4.
    ASSERT_NE(RenderSettings::skybox(), sky);
    EXPECT_FLOAT_EQ(RenderSettings::skybox()->GetFloat("_Exposure"), 0.4f);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Exposure"), 1.3f) << "a copy carries the cutscene's exposure";
    PlayThrough();

    // There are two start and finish pairs: the first cover hides the change to the cutscene, the
    // second hides the way back. Controls and banner go before the first cover. The main camera is
    // back before the tutorial opens, and the banner returns last.
    const std::vector<std::string> expected = {
        "SetActiveCamera(Cutscene_TheWolfStartToHunt_Camera)",
        "JoyStick(false)",  // the popups off
        "JoyStick(false)",
        "Hide(Banner)",
        "StartTransition",
        "CutsceneAssistant.PlayCutscene(Cutscene_TheWolfStartToHunt)",
        "FinishTransition",
        "StartTransition",
        "FinishTransition",
        "JoyStick(true)",  // the head-up display back
        "ResetMaincam",
        "SetActiveCamera(Main Camera)",  // culling follows the main camera again
        "JoyStick(true)",
        "OpenTutorial(WolfAttackTutorial)",
        "Show(Banner)",
    };
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(mainCamera->enabled());
    EXPECT_FALSE(ui->cutsceneIsRunning);
    EXPECT_TRUE(ui->joystickShown);
    EXPECT_TRUE(hub->_timeController->allowBossSpawn);
    EXPECT_FALSE(controller->blockingTheNextCutsceneCall);
    // Switched off at the end, so the same cutscene can be played again.
    EXPECT_FALSE(controller->cutscenes[SpecialEvent::TheWolfStartToHunt][0]->gameObject()->activeSelf());
    // The look exactly as before.
    EXPECT_EQ(RenderSettings::skybox(), sky);
    // Compared exactly, because the old values are saved and put back, not computed again.
    EXPECT_EQ(sun->intensity(), 0.9f);
    EXPECT_EQ(RenderSettings::fogEndDistance(), 250);
    EXPECT_EQ(RenderSettings::fogColor(), engine::Color(0.7f, 0.7f, 0.7f, 0.5f));
    EXPECT_EQ(RenderSettings::ambientLight(), engine::Color(0.7f, 0.7f, 0.7f, 1));
}

TEST_F(CutsceneControllerTest, ASecondPlayOfTheSameCutsceneReportsOnce) {
    Step();
    controller->PlayCutscene(SpecialEvent::AlienInvasion, -1);
    PlayThrough();
    // Remembers where the second play begins, so calls from the first are not counted.
    size_t start = calls.size();
    controller->PlayCutscene(SpecialEvent::AlienInvasion, -1);
    PlayThrough();
    auto second = CallsFrom(start);
    int covers = 0, plays = 0;
    for (const auto& c : second) {
        // A comparison adds 1 or 0, so both counts come from one pass.
        covers += c == "StartTransition";
        plays += c == "SpawnUFOAfterCutscene";
    }
    EXPECT_EQ(covers, 2);
    // An end handler added again on every play would report twice by now, and the ships would
    // spawn twice.
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(controller->blockingTheNextCutsceneCall);
}

TEST_F(CutsceneControllerTest, CultistPacksPickTheirCutsceneAndSpawnThreeSecondsLater) {
    // Packs 3 and 0 take the first cutscene and pack 4 the second.
    const struct {
        int pack;
        const char* cutscene;
    } cases[] = {{3, "Cutscene_Cultist_1"}, {4, "Cutscene_Cultist_2"}, {0, "Cutscene_Cultist_1"}};
    Step();
    for (const auto& c : cases) {
        // Also makes the fixed index below valid, as it counts from the start of this cutscene.
        calls.clear();
        controller->PlayCutscene(SpecialEvent::CultistAttack, c.pack);
        // 2.5 s is past the two-second timeline but short of the spawn, so the controller must
        // still be blocked. The 3 s run further down then reaches the spawn.
        PlayThrough(2.5);
        ASSERT_GT(calls.size(), 5u);
        // Five calls come before the cutscene starts: the culling camera, two joystick calls, the
        // banner and the cover. The size check above guards this index.
        EXPECT_EQ(calls[5], std::string("CutsceneAssistant.PlayCutscene(") + c.cutscene + ")") << c.pack;
        EXPECT_TRUE(controller->blockingTheNextCutsceneCall) << "blocked until the pack spawns";
        EXPECT_EQ(CountOf("SpawnCultistGroup(" + std::to_string(c.pack) + ")"), 0);
        RunFor(3.0, 0.05f);
        EXPECT_EQ(CountOf("SpawnCultistGroup(" + std::to_string(c.pack) + ")"), 1) << c.pack;
        EXPECT_FALSE(controller->blockingTheNextCutsceneCall);
    }
}

TEST_F(CutsceneControllerTest, AShortCultistListServesHighPacksWithItsFirstCutsceneAndAnError) {
    // Leaves only the first cutscene, though pack 5 asks for the second. The controller must fall
    // back to the first, log an error and still spawn the pack; the 8 s run covers the wait before
    // the spawn.
    controller->cutscenes[SpecialEvent::CultistAttack].resize(1);
    Step();
    controller->PlayCutscene(SpecialEvent::CultistAttack, 5);
    PlayThrough(8);
    EXPECT_EQ(CountOf("CutsceneAssistant.PlayCutscene(Cutscene_Cultist_1)"), 1);
    EXPECT_EQ(CountOf("SpawnCultistGroup(5)"), 1);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "no second cultist cutscene"));
}

TEST_F(CutsceneControllerTest, ARequestDuringACutsceneIsRefusedAndTheGameGoesOn) {
    Step();
    controller->PlayCutscene(SpecialEvent::DinoKidCaveAppear_1, -1);
    Step();
    // Arrives while the first cutscene is under way. It must be dropped, not queued: nothing of it
    // may appear even after the first one has ended.
    controller->PlayCutscene(SpecialEvent::AlienInvasion, -1);
    PlayThrough();
    EXPECT_EQ(CountOf("CutsceneAssistant.PlayCutscene(Cutscene_AlienInvasion)"), 0);
    EXPECT_EQ(CountOf("SpawnUFOAfterCutscene"), 0);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(controller->blockingTheNextCutsceneCall);
    // The same request is accepted now, which shows that the block was lifted at the end.
    controller->PlayCutscene(SpecialEvent::AlienInvasion, -1);
    PlayThrough();
    EXPECT_EQ(CountOf("SpawnUFOAfterCutscene"), 1);
}

TEST_F(CutsceneControllerTest, AnEventWithoutACutscenePlaysNothingAndKeepsTheControls) {
    Step();
    controller->PlayCutscene(SpecialEvent::KoalaKidCaveAppear_4, -1);
    PlayThrough();
    // An empty list also means that the joystick and banner were never touched, so the controller
    // must look for a cutscene before it hides anything.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(ui->cutsceneIsRunning);
    EXPECT_FALSE(controller->blockingTheNextCutsceneCall);
}

TEST_F(CutsceneControllerTest, StrayReportsAndConfirmationsAreIgnored) {
    Step();
    // With no cutscene running, both calls have to do nothing; otherwise they would start or
    // finish a cycle nobody asked for.
    controller->ConfirmScreenIsCovered();
    controller->ReportCutsceneFinishedRunning();
    EXPECT_TRUE(calls.empty());
    controller->PlayCutscene(SpecialEvent::DinoKidCaveAppear_1, -1);
    Step();
    controller->ConfirmScreenIsCovered();  // a second confirmation while the timeline runs
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(mainCamera->enabled());
    // The second confirmation must not be taken for the one that ends the cutscene, which would
    // bring the main camera back while the timeline is still running.
    EXPECT_EQ(CountOf("ResetMaincam"), 0);
    PlayThrough();
    EXPECT_EQ(CountOf("ResetMaincam"), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(CutsceneControllerTest, AMissingSkyOrSunIsSkippedAndTheRestRestored) {
    // Both are removed before the cutscene starts, so the controller has neither to save, change
    // or restore, while the fog must still change to 60 and return to 250.
    RenderSettings::SetSkybox(nullptr);
    RenderSettings::SetSun(nullptr);
    Step();
    controller->PlayCutscene(SpecialEvent::DinoKidCaveAppear_1, -1);
    Step();
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
    EXPECT_EQ(RenderSettings::fogEndDistance(), 60);
    PlayThrough();
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
    EXPECT_EQ(RenderSettings::fogEndDistance(), 250);
    // The light still exists but is no longer the registered sun, so its intensity was never
    // touched.
    EXPECT_EQ(sun->intensity(), 0.9f);
}

TEST_F(CutsceneControllerTest, TheClocksLookTweensWaitWhileTheCutsceneShowsItsOwnLook) {
    Step();
    Hollowmere::TimeController* clock = hub->_timeController.get();
    const engine::Color dusk(0.9f, 0.5f, 0.3f, 1);
    // Stands in for the day and night change: it moves the ambient light over 10 s, the same value
    // that the cutscene sets for itself.
    clock->dayNightAnimation = engine::Tween::To<engine::Color>([] { return RenderSettings::ambientLight(); },
                                                                [](engine::Color c) { RenderSettings::SetAmbientLight(c); },
                                                                dusk, 10.0f);
    Step();
    controller->PlayCutscene(SpecialEvent::TheWolfStartToHunt, -1);
    Step(3);
    ASSERT_EQ(engine::Time::timeScale(), 0);
    // If the tween kept writing during the cutscene, this colour would already have moved away
    // from the cutscene's own.
    EXPECT_EQ(RenderSettings::ambientLight(), engine::Color(0.2f, 0.2f, 0.4f, 1)) << "the cutscene's own look wins";
    PlayThrough();
    EXPECT_TRUE(clock->dayNightAnimation.IsPlaying()) << "the day's look goes on after it";
    // 10.5 s is longer than the whole tween, so it ends however far it had got before the
    // cutscene. Reaching dusk shows that the restored ambient light did not stop it.
    RunFor(10.5);
    EXPECT_EQ(RenderSettings::ambientLight(), dusk);
}

TEST_F(CutsceneControllerTest, ACutsceneWithoutADirectorIsSkippedWithAnError) {
    auto* go = GameObject::Create("Cutscene_NoDirector");
    // Has an assistant but no director, so there is no timeline whose end could be waited for. The
    // controller must finish the cycle itself, or time would stay frozen and later requests
    // blocked.
    go->AddComponent<RecAssistant>();
    go->SetActive(false);
    controller->cutscenes[SpecialEvent::AlienInvasion] = {go->GetComponent<RecAssistant>()};
    Step();
    controller->PlayCutscene(SpecialEvent::AlienInvasion, -1);
    PlayThrough();
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "no director"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(ui->cutsceneIsRunning);
    EXPECT_FALSE(controller->blockingTheNextCutsceneCall);
    EXPECT_EQ(CountOf("SpawnUFOAfterCutscene"), 1) << "what follows the cutscene still happens";
}

}  // namespace
