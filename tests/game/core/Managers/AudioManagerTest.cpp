/*
 * Checks which clip the audio manager plays for a request and how the settings reach the mixer.
 * The fixture wires a manager to real sources, a mixer with two exposed volumes, and clips named
 * after their enum entries, so a test can identify a sound by the name of the last one-shot.
 * Volume tests toggle the settings and read decibels back from the mixer. The loops for footsteps
 * and rain are judged by their mute and pause flags instead, and the final test covers the
 * manager's subscriptions to the settings.
 */
#include <gtest/gtest.h>

#include "game/core/Managers/AudioManager.h"
#include "tests/game/core/GameCoreFixture.h"

namespace {

using engine::AudioClip;
using engine::GameObject;
using Tarnwick::AudioManager;
using Tarnwick::SoundType;

class AudioManagerTest : public coretest::GameCoreTest {
protected:
    AudioManagerTest() {
        gm = MakeGameManager();
        mixer = std::make_shared<engine::AudioMixer>();
        mixer->ExposeVolume("sound", mixer->AddGroup("Sound"));
        mixer->ExposeVolume("music", mixer->AddGroup("Music"));
        {
            // The manager is added before the sources it points to, so all the wiring is grouped
            // in one batch that closes before the first Step.
            engine::Lifecycle::Batch batch;
            auto* go = GameObject::Create("Audio");
            audio = go->AddComponent<AudioManager>();
            audio->_audioSource = go->AddComponent<engine::AudioSource>();
            audio->_footStepSound = go->AddComponent<engine::AudioSource>();
            audio->_footStepSound->SetClip(std::make_shared<AudioClip>("steps", std::vector<float>(10)));
            audio->_footStepSound->SetLoop(true);
            audio->_rainSound = go->AddComponent<engine::AudioSource>();
            audio->_audioMixer = mixer;
            // Each clip carries the name of its own enum entry, which lets the tables below
            // compare plain strings.
            for (const auto& e : EnumEntries<SoundType>())
                audio->_audioClips[e.value] = std::make_shared<AudioClip>(std::string(e.name), std::vector<float>(10));
        }
        Step(1);
    }
    // The clip played last, or "" when nothing was played.
    std::string Last() const {
        const auto& shots = audio->_audioSource->oneShots();
        return shots.empty() ? std::string() : shots.back().clip->name();
    }
    float Db(const char* parameter) const {
        // Starts at 1, a level no test expects, so a parameter that could not be read is not
        // mistaken for 0 or -80.
        float db = 1;
        mixer->GetFloat(parameter, db);
        return db;
    }

    Tarnwick::GameManager* gm = nullptr;
    std::shared_ptr<engine::AudioMixer> mixer;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, FixedTablesPickTheirSounds) {
    struct Case {
        const char* what;
        std::function<void()> play;
        std::string expected;  // "" for silence
    };
    // An empty expectation covers both ids that have no sound and the value 200, which is cast in
    // from outside the named ids.
    const Case cases[] = {
        {"hurt Alpha_Wolf", [&] { audio->PlayEnemyHurtSound(EnemyID::Alpha_Wolf); }, "wolfHurt"},
        {"hurt TheWolf", [&] { audio->PlayEnemyHurtSound(EnemyID::TheWolf); }, ""},
        {"hurt out of range", [&] { audio->PlayEnemyHurtSound(static_cast<EnemyID>(200)); }, ""},
        {"attack Spear_Cultist", [&] { audio->PlayEnemyAttackSound(EnemyID::Spear_Cultist); }, ""},
        {"attack Giant_Cultist", [&] { audio->PlayEnemyAttackSound(EnemyID::Giant_Cultist); }, ""},
        {"attack Crossbow_Cultist", [&] { audio->PlayEnemyAttackSound(EnemyID::Crossbow_Cultist); }, "crossbow"},
        {"death Giant_Cultist", [&] { audio->PlayEnemyDeathSound(EnemyID::Giant_Cultist); }, "cultistDie"},
        {"death Bear", [&] { audio->PlayEnemyDeathSound(EnemyID::Bear); }, ""},
        {"weapon Axe_1", [&] { audio->PlayWeaponSound(WeaponID::Axe_1); }, ""},
        {"weapon SnowBall", [&] { audio->PlayWeaponSound(WeaponID::SnowBall); }, "snowball_throw"},
        {"weapon None", [&] { audio->PlayWeaponSound(WeaponID::None); }, ""},
    };
    for (const auto& c : cases) {
        // Empties the one-shot list; otherwise a silent row would still see the clip of the row
        // before it.
        audio->_audioSource->Stop();
        c.play();
        EXPECT_EQ(Last(), c.expected) << c.what;
    }
}

TEST_F(AudioManagerTest, SoundWithoutClipAndEmptyVariantListsPlayNothing) {
    // The fixture gives every sound a clip, so one is removed to get the missing case. The
    // chopping and swing variant lists were not filled by the fixture.
    audio->_audioClips.erase(SoundType::eat);
    audio->_audioSource->Stop();
    audio->PlaySound(SoundType::eat);
    audio->PlayRandomTreeChoppingSound();
    audio->PlayRandomSwingSound();
    EXPECT_EQ(Last(), "");
}

TEST_F(AudioManagerTest, SwitchesDriveTheMixerIndependently) {
    EXPECT_EQ(Db("sound"), 0.0f);
    EXPECT_EQ(Db("music"), 0.0f);
    gm->settingData.ChangeSound();
    EXPECT_EQ(Db("sound"), -80.0f);
    EXPECT_EQ(Db("music"), 0.0f);
    gm->settingData.ChangeMusic();
    // The second sound toggle brings that volume back to 0 while music stays at -80, so neither
    // switch overwrites the other's parameter.
    gm->settingData.ChangeSound();
    EXPECT_EQ(Db("sound"), 0.0f);
    EXPECT_EQ(Db("music"), -80.0f);
}

TEST_F(AudioManagerTest, RunningOnlyUnmutesThePausedFootstepLoop) {
    EXPECT_TRUE(audio->_footStepSound->isPaused());
    audio->PlayFootStep(true);
    EXPECT_FALSE(audio->_footStepSound->mute());
    // PlayFootStep changes the mute flag only, so the loop that was paused after the fixture's
    // Step is still paused here.
    EXPECT_TRUE(audio->_footStepSound->isPaused());
    audio->PlayFootStep(false);
    EXPECT_TRUE(audio->_footStepSound->mute());
    audio->PlayRainSound(false);
    EXPECT_TRUE(audio->_rainSound->mute());
}

TEST_F(AudioManagerTest, ADestroyedManagerLeavesTheSettings) {
    EXPECT_EQ(gm->settingData.OnSoundChange.Count(), 1u);
    // Destroys at once, so the handlers must already be gone when the counts are read on the next
    // lines.
    engine::Object::DestroyImmediate(audio->gameObject());
    EXPECT_EQ(gm->settingData.OnSoundChange.Count(), 0u);
    EXPECT_EQ(gm->settingData.OnMusicChange.Count(), 0u);
    gm->settingData.ChangeSound();  // nothing left to call into
}

}  // namespace
