/*
 * Plays through the flashlight battery, the player's glow, the jump shadow and the entity sounds
 * in simulated time. SetUpRun builds a camp, a clock, the battery text and three flashlight
 * models, then calls Init on the manager, which sets up the charge of each tracked light. Tests
 * put a light in the hand, let time run and compare the battery with the whole seconds that have
 * passed. The player-light tests reuse that scene with a lit fire, while the shadow and sound
 * tests need just an object of their own.
 */
#include "game/world/Flashlight/FlashlightMainManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "game/core/Controllers/TimeController.h"
#include "game/core/Event/AddBurnableToCampfire.h"
#include "game/core/Event/ChangePlayerLightEvent.h"
#include "game/ui/InGamePanel/InGamePanel.h"
#include "game/world/Flashlight/EntityAudio.h"
#include "game/world/Flashlight/FakeShadow.h"
#include "game/world/Flashlight/Flashlight.h"
#include "game/world/Flashlight/Flashlight_Lightzone.h"
#include "game/world/Flashlight/PlayerLightController.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using engine::GameObject;

class FlashlightTest : public worldtest::WorldTest {
protected:
    // A camp, a clock, the head-up battery text and the three hand models of the player.
    void SetUpRun(const std::function<void(Tarnwick::GameManager&)>& edit = {}) {
        // The edit reaches the flashlight rows before the manager's Init reads them, so a test can
        // change an energy or remove a row.
        MakeManager(edit);
        camp = MakeCamp();
        clock = GameObject::Create("Clock", hub->transform())->AddComponent<Hollowmere::TimeController>();
        hub->_timeController = clock;
        GameObject* hudObject = GameObject::Create("Hud", ui->transform());
        hud = hudObject->AddComponent<InGamePanel>();
        hud->txtFlashlightBattery = GameObject::Create("Battery", hudObject->transform())->AddComponent<engine::Text>();
        ui->inGamePanel = hud;
        for (FlashLightID id : {FlashLightID::FlashLight_1, FlashLightID::FlashLight_2, FlashLightID::FlashLight_3}) {
            GameObject* model = GameObject::Create(std::string(EnumName(id)), camp.player->transform());
            auto* light = model->AddComponent<Flashlight>();
            light->_flashLightID = id;
            GameObject* beam = GameObject::Create("Beam", model->transform());
            auto* zone = beam->AddComponent<Flashlight_Lightzone>();
            zone->lightSource = beam->AddComponent<engine::Light>();
            auto* box = beam->AddComponent<engine::BoxCollider>();
            box->SetIsTrigger(true);
            zone->lightZoneCollider = box;
            // The light and its trigger box are assigned before this call, which puts the beam
            // into its off state.
            zone->ChangeLightZoneState(false);
            light->lightzone = zone;
            lights.push_back(light);
        }
        manager = hub->_flashlightMainManager.get();
        // The list must be filled before Init, which creates records for the ids found in it.
        manager->flashlightsToTrack = {FlashLightID::FlashLight_1, FlashLightID::FlashLight_2, FlashLightID::FlashLight_3};
        Step();
        manager->Init();
        camp.fire->Init();
    }
    // The hand shows flashlight i, as the body model does.
    void Hold(int i) {
        // The hand and the manager's equipped id have to change together. The manager looks at
        // both: with an empty hand it refuses to switch on, even when a charged light is equipped.
        camp.player->_flashlight = lights[static_cast<std::size_t>(i)];
        manager->EquipFlashlight(lights[static_cast<std::size_t>(i)]->GetFlashLightID());
    }
    bool BeamOn(int i) const { return lights[static_cast<std::size_t>(i)]->lightzone->lightSource->enabled(); }
    // Moves the player next to the fire and runs three frames, so that the zone has noticed the
    // move before the test reads anything.
    void EnterZone() {
        camp.player->transform()->SetPosition(engine::Vector3(1, 0, 0));
        Step(3);
    }
    void LeaveZone() {
        camp.player->transform()->SetPosition(engine::Vector3(50, 0, 0));
        Step(3);
    }
    // Adds a log by event, as the game does. Recharging in the zone and the darkening of the
    // player's glow there both depend on the fire being lit.
    void Feed() {
        AddBurnableToCampfire e(FuelID::Log);
        Ostrel::Core::EventManager::Instance().Raise(e);
    }

    Camp camp;
    Hollowmere::TimeController* clock = nullptr;
    InGamePanel* hud = nullptr;
    std::vector<Flashlight*> lights;
    FlashlightMainManager* manager = nullptr;
};

TEST_F(FlashlightTest, AFullBatteryShinesItsEnergyInSecondsThenSwitchesItselfOff) {
    SetUpRun();
    Hold(0);
    EXPECT_EQ(manager->GetMaxBattery(), 100);
    manager->FlashlightTurnOn();
    // Sets the icon to on first, so that its later change to off can be seen.
    hud->ForceChangeFlashlightIcon(true);
    EXPECT_TRUE(BeamOn(0));
    // The battery loses 1 for each whole second: 99 seconds have been completed here, so 100 - 99
    // = 1 is left.
    RunFor(99.5, 0.05f);
    EXPECT_TRUE(manager->GetFlashlightStatus());
    EXPECT_EQ(manager->GetBattery(), 1);
    EXPECT_EQ(hud->txtFlashlightBattery->text(), "1%");
    // Brings the total to 100.05 s, just past the hundredth second, which empties the battery and
    // switches the light off.
    RunFor(0.55, 0.05f);
    EXPECT_FALSE(manager->GetFlashlightStatus());
    EXPECT_FALSE(BeamOn(0));
    EXPECT_EQ(manager->GetBattery(), 0);
    EXPECT_FALSE(hud->currentFlashlightBtnStatus) << "the icon goes to off";
    manager->FlashlightTurnOn();
    EXPECT_FALSE(manager->GetFlashlightStatus()) << "an empty battery stays off";
}

TEST_F(FlashlightTest, TheLitFireRechargesByItsRateAndTimeScaleZeroFreezesBoth) {
    SetUpRun([](Tarnwick::GameManager& m) {
        // Lowers this light's energy far enough that its recharge rate comes out as 0, which the
        // end of the test uses.
        for (auto& r : m.data.rawFlashlightData.rawFlashlights)
            if (r.FlashlightID == FlashLightID::FlashLight_2) r.Energy = 20;
    });
    Hold(0);
    manager->FlashlightTurnOn();
    // The extra 0.01 s makes sure that the tenth second has been counted: 100 - 10 = 90.
    RunFor(10.01, 0.05f);
    ASSERT_EQ(manager->GetBattery(), 90);
    Feed();
    EnterZone();  // on, in the zone of a lit fire: +4 - 1 a second
    // Read after the frames spent on entering, so the comparison covers just the two seconds that
    // follow: 2 * (4 - 1) = 6.
    const int entered = manager->GetBattery();
    RunFor(2.0, 0.05f);
    EXPECT_EQ(manager->GetBattery(), entered + 6);
    // Ten more seconds at +3 would pass 100, so the battery must stop at its maximum.
    RunFor(10.0, 0.05f);
    EXPECT_EQ(manager->GetBattery(), 100) << "capped";

    engine::Time::SetTimeScale(0);
    const int frozen = manager->GetBattery();
    manager->FlashlightTurnOff();
    RunFor(5.0, 0.05f);
    EXPECT_EQ(manager->GetBattery(), frozen);
    // The time scale is global; left at 0, it would also stop the drain measured below.
    engine::Time::SetTimeScale(1);

    // Energy 20: a rate of 0.
    Hold(1);
    manager->FlashlightTurnOn();
    RunFor(5.01, 0.05f);
    EXPECT_EQ(manager->recoveryRate(), 0);
    // The player is still beside the fire, but at a rate of 0 just the drain counts: 20 - 5 = 15.
    EXPECT_EQ(manager->GetBattery(), 15);
    LeaveZone();
}

TEST_F(FlashlightTest, ARestartedRechargeWaitsAFullSecondAndEachLightKeepsItsCharge) {
    SetUpRun();
    Hold(0);
    manager->FlashlightTurnOn();
    RunFor(30.01, 0.05f);
    manager->FlashlightTurnOff();
    ASSERT_EQ(manager->GetBattery(), 70);
    manager->RechargeBattery(true);
    RunFor(0.9, 0.05f);
    // Starting again throws away the 0.9 s already waited.
    manager->RechargeBattery(true);
    RunFor(0.9, 0.05f);
    // 1.8 s have passed in total, but just 0.9 s since the restart, so nothing has been added.
    EXPECT_EQ(manager->GetBattery(), 70) << "restarted before its first second";
    RunFor(0.15, 0.05f);
    // 0.9 + 0.15 = 1.05 s since the restart: one full second adds 4, and 70 becomes 74.
    EXPECT_EQ(manager->GetBattery(), 74);
    manager->RechargeBattery(false);

    Hold(2);
    // The third light is equipped for the first time and has its own full charge, while the first
    // keeps the 74 it was left with.
    EXPECT_EQ(manager->GetBattery(), 350);
    EXPECT_EQ(manager->GetBattery_byID(FlashLightID::FlashLight_1), 74);
    EXPECT_EQ(manager->GetMaxBattery_byID(FlashLightID::FlashLight_3), 350);
    Hold(0);
    EXPECT_EQ(manager->GetBattery(), 74);
}

TEST_F(FlashlightTest, WithoutARecordNothingBreaks) {
    SetUpRun([](Tarnwick::GameManager& m) {
        auto& rows = m.data.rawFlashlightData.rawFlashlights;
        std::erase_if(rows, [](const RawFlashlight& r) { return r.FlashlightID == FlashLightID::FlashLight_3; });
        for (auto& r : rows)
            if (r.FlashlightID == FlashLightID::FlashLight_2) r.Energy = 0;
    });
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "FlashLight_3"));
    // Asking by id gives -1 for an untracked light. The battery of the current light reads 0 in
    // that case, as checked below.
    EXPECT_EQ(manager->GetBattery_byID(FlashLightID::FlashLight_3), -1) << "a light without a row is not tracked";

    // An equip before any record (or of an untracked id): nothing to drain or show.
    camp.player->_flashlight = lights[2];
    manager->EquipFlashlight(FlashLightID::FlashLight_3);
    EXPECT_EQ(manager->GetBattery(), 0);
    // Neither the switch nor the recharge may start anything without a record; the two seconds
    // that follow would show a drain or a charge.
    manager->FlashlightTurnOn();
    manager->RechargeBattery(true);
    RunFor(2.0, 0.05f);
    EXPECT_FALSE(manager->GetFlashlightStatus());
    EXPECT_EQ(manager->GetBattery(), 0);
    manager->RechargeBattery(false);

    // A max of 0 shows 0, not NaN.
    Hold(1);
    // With a maximum of 0 the percentage would divide zero by zero, so this case has to be handled
    // apart. The text is then shown in full red.
    EXPECT_EQ(hud->txtFlashlightBattery->text(), "0%");
    EXPECT_EQ(hud->txtFlashlightBattery->color(), engine::Color(1, 0, 0, 1));

    // An empty hand: nothing to switch on.
    Hold(0);
    // The first light stays equipped with a full battery, so the refusal comes from the empty hand
    // alone.
    camp.player->_flashlight = nullptr;
    manager->FlashlightTurnOn();
    EXPECT_FALSE(manager->GetFlashlightStatus());
    EXPECT_FALSE(BeamOn(0));
}

TEST_F(FlashlightTest, AnEquipBeforeTheStartUpIsPickedUpByInit) {
    // Builds the scene by hand instead of through SetUpRun, because that would call Init before
    // the equip.
    MakeManager();
    camp = MakeCamp();
    manager = hub->_flashlightMainManager.get();
    manager->flashlightsToTrack = {FlashLightID::FlashLight_2};
    auto* model = GameObject::Create("FlashLight_2", camp.player->transform())->AddComponent<Flashlight>();
    model->_flashLightID = FlashLightID::FlashLight_2;
    camp.player->_flashlight = model;
    manager->EquipFlashlight(FlashLightID::FlashLight_2);
    manager->SetInfo();
    // The equip is remembered, but there is no record yet, so the battery reads 0.
    EXPECT_EQ(manager->GetBattery(), 0);
    manager->Init();
    // Init creates the record and connects it to the light equipped earlier, which now shows its
    // full 200.
    EXPECT_EQ(manager->GetBattery(), 200);
}

// ------------------------------------------------------------------ player light

class PlayerLightTest : public FlashlightTest {
protected:
    void SetUp() override {
        SetUpRun();
        GameObject* lightObject = GameObject::Create("PlayerLight", camp.player->transform());
        glow = lightObject->AddComponent<engine::Light>();
        // Starts the glow dark, so that the first fade can be measured from 0.
        glow->SetIntensity(0);
        controller = lightObject->AddComponent<PlayerLightController>();
        controller->_playerLightView = glow;
        // Lights the fire, so that entering its zone later turns the glow off.
        Feed();
    }
    // The event is raised without any data; the controller decides from the night, the fire and
    // its own state whether to fade.
    void Raise() {
        ChangePlayerLightEvent e;
        Ostrel::Core::EventManager::Instance().Raise(e);
    }
    engine::Light* glow = nullptr;
    PlayerLightController* controller = nullptr;
};

TEST_F(PlayerLightTest, TheGlowFollowsTheNightTheFireAndTheTorches) {
    clock->nightEventsStarted = true;
    Raise();
    RunFor(0.25, 0.05f);
    // A fade takes half a second up to 600, so after 0.25 s it stands at 600 * 0.25 / 0.5 = 300.
    EXPECT_NEAR(glow->intensity(), 300, 1) << "linear";
    RunFor(0.3, 0.05f);
    EXPECT_FLOAT_EQ(glow->intensity(), 600);

    EnterZone();  // the campfire raises the event
    // 0.6 s is longer than the half-second fade, so the end value can be compared exactly.
    RunFor(0.6, 0.05f);
    EXPECT_FLOAT_EQ(glow->intensity(), 0);
    LeaveZone();
    RunFor(0.6, 0.05f);
    EXPECT_FLOAT_EQ(glow->intensity(), 600) << "leaving at night";

    // A torch's entry asks for off, and its event then asks for on in the same frame: the light
    // is still at full, so the second request is ignored and the light goes out.
    controller->ForceChangePlayerLightStatus(false);
    Raise();
    RunFor(0.6, 0.05f);
    EXPECT_FLOAT_EQ(glow->intensity(), 0);
    controller->ForceChangePlayerLightStatus(true);
    RunFor(0.6, 0.05f);
    EXPECT_FLOAT_EQ(glow->intensity(), 600);

    clock->nightEventsStarted = false;
    controller->ForceChangePlayerLightStatus(false);
    // Lets the light go out completely first, so that staying dark below is due to the daytime and
    // not to a fade still under way.
    RunFor(0.6, 0.05f);
    controller->ForceChangePlayerLightStatus(true);
    // Both ways of asking for light, the direct call and the event, must be refused by day.
    Raise();
    RunFor(0.6, 0.05f);
    EXPECT_FLOAT_EQ(glow->intensity(), 0) << "by day it stays dark";
}

// ------------------------------------------------------------------ shadow and sounds

class FakeShadowTest : public testsupport::EngineTest {};

TEST_F(FakeShadowTest, ASecondJumpShrinksItFromWhereItIs) {
    GameObject* go = GameObject::Create("FakeShadow");
    auto* shadow = go->AddComponent<FakeShadow>();
    // The full size is set by hand, and the object is brought to the same scale, so the shrink
    // starts from 2.
    shadow->shadowOGLocalScale = engine::Vector3(2, 2, 2);
    go->transform()->SetLocalScale(shadow->shadowOGLocalScale);
    shadow->TurnOffShadow();
    RunFor(0.2, 0.01f);
    // Shrinking from 2 to 0 takes 0.4 s, so 0.2 s leaves 1. One 0.01 s step is worth 0.05, which
    // the tolerance just covers.
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 0.06f) << "half way in 0.4 s";
    RunFor(0.25, 0.01f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.0f);
    shadow->TurnOnShadow();
    // Growing is about twice as fast: 0.1 s already reaches about 1. A step is then worth about
    // 0.1, hence the wider tolerance.
    RunFor(0.1, 0.01f);
    const float mid = go->transform()->localScale().x;
    EXPECT_NEAR(mid, 1.0f, 0.12f);
    shadow->TurnOffShadow();
    // A single step separates the two possible starts. A shrink from the present size ends a
    // little below mid, while one that began again from the full size 2 would still be well above
    // it.
    RunFor(0.01, 0.01f);
    EXPECT_LT(go->transform()->localScale().x, mid) << "shrinks again at once";
    EXPECT_GT(go->transform()->localScale().x, mid * 0.9f) << "from its present size";
    RunFor(0.45, 0.01f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.0f);
}

class EntityAudioTest : public testsupport::EngineTest {};

TEST_F(EntityAudioTest, ListsPlayOverlappingOneShotsAndSkipWhatIsMissing) {
    // A fixed seed makes the random choices in the audio code the same on every run.
    engine::Random::InitState(3);
    GameObject* go = GameObject::Create("Campfire");
    auto* audio = go->AddComponent<EntityAudio>();
    auto* source = go->AddComponent<engine::AudioSource>();
    audio->takeDamageAudioSource = source;
    // With a single sound in the list, the choice is known whatever the random number is.
    audio->takeDamageAudio = {Tarnwick::SoundType::addWood};
    audio->_audioClips[Tarnwick::SoundType::addWood] =
        engine::AudioClip::Synthesize("addWood", engine::SoundRecipe::NoiseBurst(1.0f, 500));

    audio->PlayDeathAudio();
    // The flag stays false because the empty list ends the call before anything is chosen; after a
    // real playback the matching take-damage flag is true.
    EXPECT_FALSE(audio->randomizeAudioDeath) << "an empty list plays nothing";
    audio->PlayTakeDamageAudio();
    // No time passes between the two calls, so the first sound cannot have ended when the second
    // starts.
    audio->PlayTakeDamageAudio();
    EXPECT_TRUE(audio->randomizeAudioTakeDamage);
    EXPECT_EQ(source->oneShotCount(), 2) << "the second does not cut the first";

    // A sound without a clip, or a list without a source, is skipped with a warning.
    audio->attackAudio = {Tarnwick::SoundType::thunderStrike};
    audio->attackAudioSource = source;
    audio->PlayAttackAudio();
    // The opposite case: the clip exists, but no source was assigned for death sounds.
    audio->deathAudio = {Tarnwick::SoundType::addWood};
    audio->PlayDeathAudio();
    // Still the two from before: neither skipped call reached the source.
    EXPECT_EQ(source->oneShotCount(), 2);
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "no clip for thunderStrike"));
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "no audio source for addWood"));
}

}  // namespace
