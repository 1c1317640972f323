/*
 * Sends weather changes through the event manager and checks which particle effect, rain sound,
 * warning and lightning loop they start or stop. The last tests call the thunder strike directly:
 * a bolt is placed on the ground, its particles fall into a hitbox, the box opens for a short time
 * and hurts a player standing inside. The fixture builds the whole scene by hand, and its sizes
 * and speeds are what the timings in the tests are worked out from.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Text.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Others/ThunderStrikeScript.h"
#include "game/core/Others/WeatherEffectController.h"
#include "game/ui/WarningPanel/WarningPanel.h"
#include "game/world/Flashlight/EntityAudio.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/game/core/EventsFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Hollowmere::ThunderStrikeScript;
using Hollowmere::WeatherEffectController;

// Counts the strikes' sounds.
class CountingAudio : public EntityAudio {
public:
    void PlayAttackAudio() override {
        ++attackPlays;
        // The base still runs, so counting does not change what a strike does.
        EntityAudio::PlayAttackAudio();
    }
    int attackPlays = 0;
};

class WeatherEffectControllerTest : public eventstest::EventsTest {
protected:
    WeatherEffectControllerTest() {
        engine::Lifecycle::Batch batch;
        GameObject* audioObject = GameObject::Create("AudioManager");
        auto* audio = audioObject->AddComponent<Tarnwick::AudioManager>();
        rain = GameObject::Create("Rain", audioObject->transform())->AddComponent<engine::AudioSource>();
        // Starts muted, so that an unmuted source can serve as the sign that the rain sound was
        // switched on.
        rain->SetMute(true);
        audio->_rainSound = rain;

        GameObject* banner = GameObject::Create("WarningPanel");
        warning = banner->AddComponent<WarningPanel>();
        warning->warningText = GameObject::Create("Text", banner->transform())->AddComponent<engine::Text>();
        ui->warningPanel = warning;

        GameObject* root = GameObject::Create("WeatherEffectController");
        weather = root->AddComponent<WeatherEffectController>();
        for (WeatherType type : {WeatherType::Rainy, WeatherType::Snowy, WeatherType::Stormy}) {
            auto* ps = GameObject::Create(ToString(type), root->transform())->AddComponent<engine::ParticleSystem>();
            // With play on awake off, an effect that emits must have been started by a weather
            // event.
            ps->main.playOnAwake = false;
            weather->weatherEffects[type] = ps;
        }

        // The ground the bolts stand on, its origin half a unit down.
        GameObject* ground = GameObject::Create("Ground");
        ground->SetLayer(3);
        // The box is 1 high around y = -0.5, so its top lies at 0. Surface and origin therefore
        // differ by half a unit, which lets a test tell which of them a bolt is placed on.
        ground->AddComponent<engine::BoxCollider>()->SetSize(Vector3(400, 1, 400));
        ground->transform()->SetPosition(Vector3(0, -0.5f, 0));

        GameObject* bolt = GameObject::Create("Thunder", root->transform());
        thunder = bolt->AddComponent<ThunderStrikeScript>();
        auto* box = bolt->AddComponent<engine::BoxCollider>();
        // A trigger reports the player inside without pushing the character away.
        box->SetIsTrigger(true);
        box->SetSize(Vector3(3, 4, 3));
        // 4 high around y = 2, the box reaches from the bolt's foot up to 4 above it.
        box->SetCenter(Vector3(0, 2, 0));
        // Closed from the start; the falling particles are what opens it.
        box->SetEnabled(false);
        thunder->lightningHitbox = box;
        auto* flash = GameObject::Create("Flash", bolt->transform())->AddComponent<engine::ParticleSystem>();
        flash->main.playOnAwake = false;
        // The flash emits no particles of its own; it is there as the main effect and as parent of
        // the falling ones.
        flash->emission.rateOverTime = 0;
        thunder->mainLightningEffect = flash;
        // Particles falling from 20 up straight into the box.
        GameObject* fall = GameObject::Create("Lightning", flash->transform());
        fall->transform()->SetLocalPosition(Vector3(0, 20, 0));
        fall->transform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
        bolts = fall->AddComponent<engine::ParticleSystem>();
        bolts->main.playOnAwake = false;
        bolts->main.loop = false;
        bolts->main.duration = 0.1f;
        // From 20 up at 40 units a second the particles reach the box top at 4 after 16 / 40 = 0.4
        // s, well within their lifetime of 1 s.
        bolts->main.startSpeed = 40;
        bolts->main.startLifetime = 1;
        bolts->emission.rateOverTime = 100;
        // No spread and a narrow source keep the particles in a column that cannot miss the 3 wide
        // box.
        bolts->shape.angle = 0;
        bolts->shape.radius = 0.1f;
        thunder->lightning = bolts;
        sound = bolt->AddComponent<CountingAudio>();
        thunder->lightningAudio = sound;
        weather->thunder = thunder;

        // The character controller gives the player a body that the hitbox can meet.
        auto* mover = player->gameObject()->AddComponent<engine::CharacterController>();
        mover->SetCenter(Vector3(0, 1, 0));
    }
    // Takes the same path as the game's weather events. The controller has to be initialised by
    // then, so each test using this steps and calls Init first.
    void Weather(WeatherType type, bool on) {
        WeatherChange e(type, on);
        Ostrel::Core::EventManager::Instance().Raise(e);
    }
    engine::ParticleSystem* Effect(WeatherType type) { return weather->weatherEffects[type].get(); }

    engine::AudioSource* rain = nullptr;
    WarningPanel* warning = nullptr;
    WeatherEffectController* weather = nullptr;
    ThunderStrikeScript* thunder = nullptr;
    engine::ParticleSystem* bolts = nullptr;
    CountingAudio* sound = nullptr;
};

TEST_F(WeatherEffectControllerTest, RainPlaysOnTheCameraWithTheWarningAndTheSoundUntilItEnds) {
    Step();
    weather->Init();
    Weather(WeatherType::Rainy, true);
    engine::ParticleSystem* effect = Effect(WeatherType::Rainy);
    EXPECT_EQ(effect->transform()->parent(), mainCamera->transform());
    EXPECT_EQ(effect->transform()->localPosition(), Vector3::zero());
    EXPECT_TRUE(effect->isEmitting());
    EXPECT_EQ(weather->weatherInPlay, WeatherType::Rainy);
    EXPECT_FALSE(rain->mute());
    EXPECT_TRUE(warning->IsWarningRunning());
    EXPECT_EQ(warning->warningText->text(), "The Campfire will burn out twice as fast when it rains");
    // The rain warning runs at priority 3; the storm case in a later test resets this value by
    // hand.
    EXPECT_EQ(warning->currentWarningPriority, 3);
    EXPECT_FALSE(weather->ThunderStrikeRunning());

    Weather(WeatherType::Rainy, false);
    EXPECT_FALSE(effect->isEmitting());
    EXPECT_TRUE(rain->mute());
    // The end of a spell puts the state back to Clear, besides stopping the effect and the sound.
    EXPECT_EQ(weather->weatherInPlay, WeatherType::Clear);
    EXPECT_FALSE(weather->weatherEffectIsPlaying);
}

TEST_F(WeatherEffectControllerTest, SnowHasNoWarningNoSoundAndNoStrikes) {
    Step();
    weather->Init();
    Weather(WeatherType::Snowy, true);
    EXPECT_TRUE(Effect(WeatherType::Snowy)->isEmitting());
    EXPECT_TRUE(rain->mute());
    EXPECT_FALSE(warning->IsWarningRunning());
    EXPECT_FALSE(weather->ThunderStrikeRunning());
}

TEST_F(WeatherEffectControllerTest, ANewSpellStopsThePlayingOneAndAKindWithoutAnEffectShowsNothing) {
    Step();
    weather->Init();
    Weather(WeatherType::Snowy, true);
    // The snow is not ended first: the new spell itself has to stop it, or both effects would emit
    // together.
    Weather(WeatherType::Rainy, true);
    EXPECT_FALSE(Effect(WeatherType::Snowy)->isEmitting());
    EXPECT_TRUE(Effect(WeatherType::Rainy)->isEmitting());
    Weather(WeatherType::Rainy, false);

    // Leaves a storm with no effect to show. Without one the strikes and the rain sound must stay
    // off as well.
    weather->weatherEffects.erase(WeatherType::Stormy);
    // The rain's warning and its priority are cleared so that they have no influence on the storm.
    warning->StopWarning(false);
    warning->currentWarningPriority = -1;
    Weather(WeatherType::Stormy, true);
    EXPECT_FALSE(weather->weatherEffectIsPlaying);
    EXPECT_FALSE(weather->ThunderStrikeRunning());
    EXPECT_TRUE(rain->mute());
}

TEST_F(WeatherEffectControllerTest, ChangingTheCameraCarriesThePlayingEffectAlong) {
    Step();
    weather->Init();
    Weather(WeatherType::Rainy, true);
    auto* firstPerson = GameObject::Create("FirstPersonCamera")->AddComponent<engine::Camera>();
    // Placed away from the origin, so the effect's world position shows that it moved with its new
    // parent.
    firstPerson->transform()->SetPosition(Vector3(5, 2, 5));
    weather->ChangeCamera(firstPerson);
    EXPECT_EQ(Effect(WeatherType::Rainy)->transform()->parent(), firstPerson->transform());
    EXPECT_EQ(Effect(WeatherType::Rainy)->transform()->position(), Vector3(5, 2, 5));
}

TEST_F(WeatherEffectControllerTest, WithoutACameraTheEffectPlaysWhereItStandsWithAWarning) {
    // Done before the step and Init, so the main camera cannot be found by its tag; the effect
    // then stays under the controller.
    mainCamera->gameObject()->SetTag("Untagged");
    Step();
    weather->Init();
    Weather(WeatherType::Rainy, true);
    EXPECT_TRUE(Effect(WeatherType::Rainy)->isEmitting());
    EXPECT_EQ(Effect(WeatherType::Rainy)->transform()->parent(), weather->transform());
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "no camera"));
}

TEST_F(WeatherEffectControllerTest, StormStrikesWaitFiveToTenSecondsFreezeWhilePausedAndStopAtItsEnd) {
    // A fixed seed makes the random waits and aims the same on every run.
    engine::Random::InitState(7);
    Step();
    weather->Init();
    player->transform()->SetPosition(Vector3(1000, 0, 1000));  // out of every box
    Weather(WeatherType::Stormy, true);
    EXPECT_FALSE(rain->mute());
    std::vector<double> strikes;
    double t = 0;
    const float dt = 0.05f;
    int seen = 0;
    while (strikes.size() < 12) {
        Step(1, dt);
        t += dt;
        // A strike is noticed by its sound, at the end of the frame it fell in.
        if (sound->attackPlays != seen) {
            seen = sound->attackPlays;
            strikes.push_back(t);
        }
        // Twelve waits of at most 10 s take about 120 s, so this limit only ends the loop when
        // strikes fail to come.
        ASSERT_LT(t, 200);
    }
    // Starting from 0 measures the first wait from the beginning of the storm, so no strike may
    // come at once.
    double last = 0;
    for (double s : strikes) {
        EXPECT_GE(s - last, 5.0 - 1e-3);
        // A wait can run out inside a frame and be seen only at its end, hence one extra dt; the
        // 1e-3 absorbs rounding in the summed time.
        EXPECT_LE(s - last, 10.0 + dt + 1e-3);
        last = s;
    }

    engine::Time::SetTimeScale(0);
    // 30 s is three times the longest wait, so a loop that ignored the time scale would have
    // struck.
    RunFor(30, 0.1f);
    EXPECT_EQ(sound->attackPlays, seen) << "no strike while time is frozen";
    // Set back before the storm ends, or the silence checked below could come from frozen time
    // instead of the stopped loop.
    engine::Time::SetTimeScale(1);

    Weather(WeatherType::Stormy, false);
    EXPECT_FALSE(weather->ThunderStrikeRunning());
    EXPECT_TRUE(rain->mute());
    RunFor(25, 0.1f);
    EXPECT_EQ(sound->attackPlays, seen);
}

TEST_F(WeatherEffectControllerTest, ABoltAimedAtThePlayerStandsOnTheGroundsOriginAndHitsThePlayerInside) {
    // 100 percent aims each bolt at the player, which takes chance out of the test.
    thunder->strikePlayerPercent = 100;
    player->transform()->SetPosition(Vector3(10, 0, 10));
    Step();
    thunder->ActivateLightning();
    EXPECT_TRUE(thunder->hitPlayer);
    EXPECT_EQ(thunder->transform()->position(), Vector3(10, -0.5f, 10)) << "the ground's origin, not the hit point";
    EXPECT_FALSE(thunder->lightningHitbox->enabled());
    bool opened = false;
    // 60 frames make one second against about 0.4 s of falling. The loop leaves on the first open
    // frame, so the times below count from the opening.
    for (int i = 0; i < 60 && !opened; ++i) {
        Step(1, 1.0f / 60);
        opened = thunder->lightningHitbox->enabled();
    }
    ASSERT_TRUE(opened) << "the falling particles open the box";
    RunFor(0.1);
    // Exactly 5 means one hit: staying in the open box for several frames must not add more.
    EXPECT_FLOAT_EQ(player->damagePercentTaken, 5);
    // Now 0.4 s after the opening, clearly past the 0.2 s.
    RunFor(0.3);
    EXPECT_FALSE(thunder->lightningHitbox->enabled()) << "open for 0.2 s";
}

TEST_F(WeatherEffectControllerTest, ALongFrameDoesNotCarryTheBoltOverTheBoxUnseen) {
    thunder->strikePlayerPercent = 100;
    bolts->main.startSpeed = 60;  // 12 m a frame at dt 0.2: from 20 up past the 4 m box between two frames
    player->transform()->SetPosition(Vector3(10, 0, 10));
    Step();
    thunder->ActivateLightning();
    bool opened = false;
    // Seen from the bolt's foot, a particle stands at 20, then 8, then -4, and is never inside the
    // box from 0 to 4 at the end of a frame. The box opens only if the path between frames is
    // tested.
    for (int i = 0; i < 10 && !opened; ++i) {
        Step(1, 0.2f);
        opened = thunder->lightningHitbox->enabled();
    }
    EXPECT_TRUE(opened);
}

TEST_F(WeatherEffectControllerTest, ABoltFarFromThePlayerOpensItsBoxWithoutHurting) {
    // 0 percent rules out an aimed bolt, so the place is random and depends on the seed set below.
    thunder->strikePlayerPercent = 0;
    player->transform()->SetPosition(Vector3(0, 0, 0));
    engine::Random::InitState(3);
    Step();
    thunder->ActivateLightning();
    EXPECT_FALSE(thunder->hitPlayer);
    Vector3 at = thunder->transform()->position();
    // The box reaches 1.5 to each side, about 2.1 at its corners, so a player more than 3 away is
    // outside it.
    ASSERT_GT(Vector3(at.x, 0, at.z).magnitude(), 3.0f) << "seed chosen for a distant bolt";
    // Long enough for the fall of about 0.4 s and the 0.2 s in which the box is open.
    RunFor(1.0);
    EXPECT_FLOAT_EQ(player->damagePercentTaken, 0);
}

}  // namespace
