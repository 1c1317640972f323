/*
 * Builds an AudioManager the way a scene would, lets content::AuthorSounds fill it, and then
 * measures the samples of the clips it received as well as the output of the mixer. Clips live in
 * a static library and the content directory is a global setting, so the fixture resets both
 * around each test to keep one from feeding the next. MakeAudio has to create the four sources
 * before authoring, and a test that changes the content directory has to do so before MakeAudio.
 * The parser is also tested directly with short JSON texts, with no manager involved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <unistd.h>

#include "content/scenes/SoundBank.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "game/core/Managers/AudioManager.h"
#include "tests/support/EngineTest.h"

namespace {

using Tarnwick::AudioManager;
using Tarnwick::SoundType;

// Largest absolute sample, so a negative swing counts too: samples -0.3 and 0.2 give 0.3. An empty
// clip gives 0.
float Peak(const engine::AudioClip& c) {
    float p = 0;
    for (float s : c.data()) p = std::max(p, std::fabs(s));
    return p;
}
// Root of the mean square, which shows sustained level where Peak would be satisfied by one click.
// Samples 0.3 and -0.4 sum to 0.25, average 0.125 and give about 0.354. The sum is a double so
// that small squares are not lost as it grows, and an empty clip returns 0 instead of dividing by
// zero.
float Rms(const engine::AudioClip& c) {
    double sum = 0;
    for (float s : c.data()) sum += static_cast<double>(s) * s;
    return c.data().empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(c.data().size())));
}

class SoundBankTest : public testsupport::EngineTest {
protected:
    // Starts from an empty library, so a clip left by an earlier test cannot stand in for one this
    // test should make.
    SoundBankTest() { engine::AudioClipLibrary::Clear(); }
    ~SoundBankTest() override {
        engine::AudioClipLibrary::Clear();
        // Undoes the override from the missing-bank test, whose folder is deleted by then. In the
        // destructor it also runs when an ASSERT ends a test early.
        engine::Paths::SetContentDir({});
    }
    // The audio manager as the game scene authors it: a mixer, four sources, then the bank.
    AudioManager* MakeAudio() {
        engine::GameObject* go = engine::GameObject::Create("AudioManager");
        auto* audio = go->AddComponent<AudioManager>();
        auto mixer = std::make_shared<engine::AudioMixer>("GameMixer");
        auto sound = mixer->AddGroup("Sound");
        auto music = mixer->AddGroup("Music");
        audio->_audioMixer = mixer;
        // Gives each source its own child object under the manager and routes it to a mixer group.
        auto source = [&](const char* name, const std::shared_ptr<engine::AudioMixerGroup>& group) {
            auto* s = engine::GameObject::Create(name, go->transform())->AddComponent<engine::AudioSource>();
            s->SetOutputAudioMixerGroup(group);
            return s;
        };
        audio->_audioSource = source("OneShots", sound);
        audio->_audioBG = source("Music", music);
        audio->_footStepSound = source("FootSteps", sound);
        audio->_rainSound = source("Rain", sound);
        // Muted before authoring, so the later mute check also shows that AuthorSounds leaves the
        // flag alone.
        audio->_rainSound->SetMute(true);
        content::AuthorSounds(*audio);
        return audio;
    }
};

// Every sound type has a clip that sounds, at a level that leaves room for the others; the
// chop and swing lists, the loops and the music are authored too.
TEST_F(SoundBankTest, EverySoundTypeHasAClipThatIsNotSilent) {
    AudioManager* audio = MakeAudio();
    EXPECT_FALSE(logs.Contains(engine::LogType::Error, "sounds:")) << logs.All();
    // Walks the enum itself, so a newly added SoundType without a clip fails here without the test
    // being edited.
    for (const auto& e : EnumEntries<SoundType>()) {
        SCOPED_TRACE(std::string(e.name));
        auto it = audio->_audioClips.find(e.value);
        // ASSERT, not EXPECT, because the iterator and then the clip pointer are dereferenced just
        // below.
        ASSERT_NE(it, audio->_audioClips.end());
        ASSERT_TRUE(it->second);
        const engine::AudioClip& c = *it->second;
        EXPECT_GT(c.length(), 0.02f);
        EXPECT_LT(c.length(), 2.5f);
        EXPECT_GT(Rms(c), 0.01f);
        // One-shots sit together: none is a whisper, none alone comes near full scale.
        EXPECT_GE(Peak(c), 0.15f);
        // Two clips at this ceiling add up to 0.72 and still fit under full scale, but three would
        // reach 1.08. The mixing test below covers that case.
        EXPECT_LE(Peak(c), 0.36f);
    }
    ASSERT_EQ(audio->_treeChoppingAudioClips.size(), 3u);
    ASSERT_EQ(audio->_swingWeaponAudioClips.size(), 3u);
    for (const auto& list : {audio->_treeChoppingAudioClips, audio->_swingWeaponAudioClips})
        for (const auto& c : list) {
            ASSERT_TRUE(c);
            EXPECT_GT(Rms(*c), 0.01f) << c->name();
        }
    // The variants differ from each other.
    EXPECT_NE(audio->_treeChoppingAudioClips[0]->data(), audio->_treeChoppingAudioClips[1]->data());

    // Limits for one looping source: a clip at least minLength long, peaking no higher than
    // maxPeak, and whether it should already be playing after authoring.
    struct Loop {
        engine::AudioSource* source;
        float minLength, maxPeak;
        bool playing;
    };
    // Footsteps must have a clip but stand still, while rain plays although muted: playing and
    // being heard are separate states.
    const Loop loops[] = {{audio->_footStepSound.get(), 0.3f, 0.25f, false},
                          {audio->_rainSound.get(), 2.0f, 0.1f, true},
                          {audio->_audioBG.get(), 8.0f, 0.15f, true}};
    for (const Loop& l : loops) {
        SCOPED_TRACE(l.source->gameObject()->name());
        ASSERT_TRUE(l.source->clip());
        EXPECT_GE(l.source->clip()->length(), l.minLength);
        EXPECT_GT(Rms(*l.source->clip()), 0.005f);
        EXPECT_LE(Peak(*l.source->clip()), l.maxPeak);
        EXPECT_EQ(l.source->isPlaying(), l.playing);
    }
    EXPECT_TRUE(audio->_audioBG->loop());
    EXPECT_TRUE(audio->_rainSound->loop());
    EXPECT_TRUE(audio->_rainSound->mute()) << "rain is heard only when the weather unmutes it";
}

// The loudest moment of play: music and rain under a gunshot, a thunder strike and a roar.
TEST_F(SoundBankTest, SeveralSoundsAtOnceStayBelowFullScale) {
    AudioManager* audio = MakeAudio();
    // Authored rain is muted, so without this it would add nothing to the sum under test.
    audio->_rainSound->SetMute(false);
    audio->PlaySound(SoundType::shotgun_shoot);
    audio->PlaySound(SoundType::thunderStrike);
    audio->PlaySound(SoundType::monsterAttack);
    // Mix is asked for 4410 frames and the buffer holds two floats for each; changing one number
    // means changing the other.
    std::vector<float> buf(2 * 4410);
    float peak = 0;
    // Ten blocks cover 44100 frames, so peaks that come after the first block are caught too; the
    // maximum is kept across blocks.
    for (int block = 0; block < 10; ++block) {
        engine::AudioSystem::Current()->Mix(buf.data(), 4410);
        for (float s : buf) peak = std::max(peak, std::fabs(s));
    }
    // The lower bound proves that something was mixed, since silence would pass the upper bound
    // alone.
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 0.95f);
}

// Compares the clip pointers, not their samples: the second manager must get the very clip the
// first one had, even though the first is destroyed in between.
TEST_F(SoundBankTest, ClipsAreMadeOncePerRun) {
    AudioManager* first = MakeAudio();
    auto clip = first->_audioClips.at(SoundType::buttonClick);
    engine::Object::DestroyImmediate(first->gameObject());
    AudioManager* second = MakeAudio();
    EXPECT_EQ(second->_audioClips.at(SoundType::buttonClick), clip);
}

// Each text has one fault, and the expected string is searched for inside the error, so the parser
// may add words around it. Indexes count from zero: swing[1] is the second name, "c".
TEST_F(SoundBankTest, FaultsNameTheirEntry) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"clips": {"a": {"layers": [{"wave": "Hum"}]}}})", "clips.a.layers[0].wave: unknown waveform \"Hum\""},
        {R"({"clips": {"a": {"layers": [{"pitch": 3}]}}})", "clips.a.layers[0].pitch: unknown field"},
        {R"({"clips": {"a": {"layers": [{"duration": -1}]}}})", "clips.a.layers[0].duration: must not be negative"},
        {R"({"clips": {"a": {"layers": []}}})", "clips.a: a clip needs at least one layer or note"},
        {R"({"clips": {"a": {"sequences": [{"step": 0.1, "notes": ["H2"]}]}}})", "clips.a.sequences[0].notes[0]: \"H2\" is not a note"},
        {R"({"clips": {"a": {"layers": [{}]}}, "sounds": {"bark": "a"}})", "sounds.bark: unknown SoundType member"},
        {R"({"clips": {"a": {"layers": [{}]}}, "sounds": {"jump": "b"}})", "sounds.jump: no clip named \"b\""},
        {R"({"clips": {"a": {"layers": [{}]}}, "swing": ["a", "c"]})", "swing[1]: no clip named \"c\""},
        {R"({"clips": {"a": {"layers": [{}]}}, "music": 3})", "music: expected a clip name"},
        {R"({"clips": {})", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(content::SoundBank::Parse(c.text, error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    // Notes: A4 is 440 Hz, a rest makes no layer, each note starts a step later.
    std::string error;
    // The notes fall at 1.0, 1.5, 2.0 and 2.5. The rest at 1.5 uses up its step but yields no
    // layer, so layers[1] is A5 at 2.0. C#4 lies eight semitones below A4: 440 * 2^(-8/12) is
    // about 277.18.
    auto bank = content::SoundBank::Parse(
        R"({"clips": {"m": {"sequences": [{"start": 1, "step": 0.5, "notes": ["A4", "-", "A5", "C#4"]}]}}})", error);
    ASSERT_TRUE(bank) << error;
    const auto& layers = bank->clips.at("m").layers;
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_FLOAT_EQ(layers[0].frequency, 440.0f);
    EXPECT_FLOAT_EQ(layers[1].frequency, 880.0f);
    EXPECT_NEAR(layers[2].frequency, 277.18f, 0.01f);
    EXPECT_FLOAT_EQ(layers[1].start, 2.0f);
}

// Without its bank the game runs silent and says why.
TEST_F(SoundBankTest, AMissingBankLeavesTheGameSilentWithAnError) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("emberwood-nosounds-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // Must precede MakeAudio, which authors the sounds. The folder exists but is empty, so the
    // bank file is what cannot be read.
    engine::Paths::SetContentDir(dir);
    AudioManager* audio = MakeAudio();
    EXPECT_TRUE(audio->_audioClips.empty());
    EXPECT_FALSE(audio->_audioBG->clip());
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "audio/Sounds.json: cannot be read"));
    audio->PlaySound(SoundType::jump);  // plays nothing, and nothing breaks
    std::filesystem::remove_all(dir);
}

}  // namespace
