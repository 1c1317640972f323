/*
 * Checks sound from clip synthesis through sources and mixer groups to the final mix. Most clips
 * hold one constant value, so a mixed sample is that value times the gains, and a test can read
 * the gains straight off it. Playback moves forward in two ways: Mix and MixOne pull frames
 * directly, while RunFor lets the engine run for a time with a silent output doing the mixing.
 * Both advance the sources that are playing.
 */
#include <cmath>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioOutput.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

class AudioTest : public EngineTest {
public:
    // A clip holding one value, so a mix shows its gains directly.
    static std::shared_ptr<AudioClip> Flat(float seconds, float value = 0.5f, std::string name = "flat") {
        // 44100 samples a second, so 0.5 s becomes 22050 samples.
        return std::make_shared<AudioClip>(std::move(name), std::vector<float>(static_cast<std::size_t>(seconds * 44100), value));
    }
    // Play-on-awake is turned off before the clip goes in, so the source stays quiet until the
    // test starts it.
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip = nullptr) {
        auto* s = GameObject::Create("Source")->AddComponent<AudioSource>();
        s->SetPlayOnAwake(false);
        s->SetClip(std::move(clip));
        return s;
    }
    // Left and right of the first frame of a fresh mix.
    static std::pair<float, float> MixOne() {
        // One stereo frame is two floats, left then right. Reading it also uses it up: each
        // playing source moves on by a frame.
        float buf[2] = {};
        AudioSystem::Current()->Mix(buf, 1);
        return {buf[0], buf[1]};
    }
};

TEST_F(AudioTest, RecipesSynthesiseShortClips) {
    auto tone = AudioClip::Synthesize("beep", SoundRecipe::Tone(441, 0.5f));
    EXPECT_EQ(tone->frequency(), 44100);
    EXPECT_NEAR(tone->length(), 0.5f, 1e-3f);
    EXPECT_EQ(tone->data().front(), 0.0f);  // the envelope starts silent
    // A tone changes sign twice a cycle, so 441 Hz for 0.5 s gives about 441 changes.
    int crossings = 0;
    for (std::size_t i = 1; i < tone->data().size(); ++i)
        crossings += (tone->data()[i - 1] < 0) != (tone->data()[i] < 0) ? 1 : 0;
    EXPECT_NEAR(crossings, 441, 3);  // two a cycle for half a second

    auto sweep = AudioClip::Synthesize("rise", SoundRecipe::Sweep(200, 2000, 1.0f, Waveform::Square));
    auto crossingsIn = [&](int from, int to) {
        int n = 0;
        for (int i = from + 1; i < to; ++i) n += (sweep->data()[i - 1] < 0) != (sweep->data()[i] < 0) ? 1 : 0;
        return n;
    };
    // Both windows are 11000 samples long, so their counts compare directly as pitch.
    EXPECT_GT(crossingsIn(33000, 44000), crossingsIn(1000, 12000) * 4);

    auto a = AudioClip::Synthesize("hit", SoundRecipe::NoiseBurst(0.2f));
    auto b = AudioClip::Synthesize("hit", SoundRecipe::NoiseBurst(0.2f));
    EXPECT_EQ(a->data(), b->data());  // deterministic
    for (float s : a->data()) ASSERT_LE(std::fabs(s), 1.0f);

    SoundRecipe layered;
    layered.layers = {SoundLayer{}, SoundLayer{}};
    // The clip lasts until its latest layer ends: 0.3 s of delay plus 0.4 s of sound is 0.7 s.
    layered.layers[1].start = 0.3f;
    layered.layers[1].duration = 0.4f;
    EXPECT_NEAR(AudioClip::Synthesize("two", layered)->length(), 0.7f, 1e-3f);

    // The library is shared by the whole program, so it is emptied before and after; otherwise
    // clips would carry over between tests.
    AudioClipLibrary::Clear();
    AudioClipLibrary::Synthesize("eat", SoundRecipe::Tone(300, 0.1f));
    EXPECT_TRUE(AudioClipLibrary::Find("eat"));
    EXPECT_FALSE(AudioClipLibrary::Find("nothing"));
    AudioClipLibrary::Clear();
}

TEST_F(AudioTest, MixerDecibelsMuteAndVolume) {
    AudioMixer mixer;
    auto sound = mixer.AddGroup("Sound");
    auto music = mixer.AddGroup("Music");
    ASSERT_TRUE(mixer.ExposeVolume("sound", sound));
    ASSERT_TRUE(mixer.ExposeVolume("music", music));
    // The group was made outside this mixer, so exposing its volume is refused.
    EXPECT_FALSE(mixer.ExposeVolume("other", std::make_shared<AudioMixerGroup>("Stray", nullptr)));
    EXPECT_EQ(mixer.FindMatchingGroups("Music").front(), music);
    EXPECT_EQ(mixer.FindMatchingGroups("Master/Sound").front(), sound);
    // Groups match by whole name or path, not by part of a name.
    EXPECT_EQ(mixer.FindMatchingGroups("usic").size(), 0u);

    AudioSource* src = MakeSource(Flat(10, 0.25f));  // a doubled gain stays below the mix's limiter
    src->SetOutputAudioMixerGroup(sound);
    src->SetLoop(true);
    src->Play();
    struct Case { float db; float gain; };
    // Gain is 10 to the power of dB / 20: -20 dB gives 0.1, and 6.0206 dB gives 2.
    for (const Case c : {Case{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-80, 0}, {-120, 0}, {6.0206f, 2}}) {
        ASSERT_TRUE(mixer.SetFloat("sound", c.db));
        float read = 1;
        ASSERT_TRUE(mixer.GetFloat("sound", read));
        // The value reads back exactly as it was set, -120 included, so it is not clamped on the
        // way in.
        EXPECT_EQ(read, c.db);
        EXPECT_NEAR(MixOne().first, 0.25f * c.gain, 1e-4f) << c.db;
    }
    mixer.SetFloat("sound", 0);
    EXPECT_FALSE(mixer.SetFloat("volume", -80));  // not exposed
    float untouched = 42;
    EXPECT_FALSE(mixer.GetFloat("volume", untouched));
    // A failed read leaves the caller's variable as it was.
    EXPECT_EQ(untouched, 42.0f);
    mixer.SetFloat("music", -80);  // another group: no effect here
    EXPECT_NEAR(MixOne().first, 0.25f, 1e-4f);
    // Gains multiply along the chain: 0.25 in the clip, 1 in the group and 0.5 in the master make
    // 0.125.
    mixer.master()->SetVolumeDb(-6.0206f);  // parents count too
    EXPECT_NEAR(MixOne().first, 0.125f, 1e-4f);
    mixer.master()->SetVolumeDb(0);

    src->SetVolume(0.5f);
    EXPECT_NEAR(MixOne().second, 0.125f, 1e-4f);
    // The listener's volume multiplies on top of the source's: 0.25 x 0.5 x 0.5 = 0.0625. It is
    // static and applies to all sources, so it is set back before the next check.
    AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(MixOne().second, 0.0625f, 1e-4f);
    AudioListener::SetVolume(1);
    const float before = src->time();
    src->SetMute(true);
    float buf[2 * 100] = {};
    AudioSystem::Current()->Mix(buf, 100);
    EXPECT_EQ(buf[0], 0.0f);
    EXPECT_GT(src->time(), before);  // muted sources keep playing silently
    src->SetMute(false);
    AudioListener::SetPause(true);
    EXPECT_EQ(MixOne().first, 0.0f);
    AudioListener::SetPause(false);
}

TEST_F(AudioTest, OneShotEndsAfterItsClip) {
    AudioSource* src = MakeSource();
    // The clip is handed over with the call, so the source needs none of its own.
    src->PlayOneShot(Flat(0.5f, 0.5f, "eat"), 0.5f);
    EXPECT_TRUE(src->isPlaying());
    auto playing = AudioSystem::Current()->Playing();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].clip, "eat");
    EXPECT_TRUE(playing[0].oneShot);
    EXPECT_NEAR(playing[0].gain, 0.5f, 1e-6f);
    Time::SetTimeScale(0);  // sound runs on real time
    // 0.45 s is still inside the 0.5 s clip, and the next 0.1 s carries it past the end.
    RunFor(0.45);
    EXPECT_TRUE(src->isPlaying());
    RunFor(0.1);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(AudioSystem::Current()->Playing().empty());

    // Two one-shots overlap and add up.
    src->PlayOneShot(Flat(1, 0.35f));
    // 0.35 twice is 0.7, low enough for the mix to leave the sum exact.
    src->PlayOneShot(Flat(1, 0.35f));
    EXPECT_EQ(src->oneShotCount(), 2);
    EXPECT_NEAR(MixOne().first, 0.7f, 1e-4f);
    src->PlayOneShot(nullptr);  // ignored
    EXPECT_EQ(src->oneShotCount(), 2);
    src->Stop();
    EXPECT_EQ(src->oneShotCount(), 0);
}

// Loud sums bend towards full scale without reaching it; quiet mixes are untouched.
TEST_F(AudioTest, TheMixNeverClipsAndLeavesQuietSoundsAlone) {
    // The bounds the mix must fall between. Where low equals high, the sum has to come through
    // unchanged.
    struct Case {
        float value;
        int voices;
        float low, high;
    };
    // Two voices of 0.4 make 0.8 and pass untouched, two of 0.5 make 1.0 and are bent below 0.99,
    // and four of 0.45 make 1.8 and must still stay under 1. The last case mirrors that for
    // negative samples.
    const Case cases[] = {{0.3f, 2, 0.6f, 0.6f}, {0.4f, 2, 0.8f, 0.8f}, {0.5f, 2, 0.9f, 0.99f}, {0.45f, 4, 0.99f, 1.0f}, {-0.45f, 4, -1.0f, -0.99f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value * static_cast<float>(c.voices));
        AudioSource* src = MakeSource();
        for (int i = 0; i < c.voices; ++i) src->PlayOneShot(Flat(0.1f, c.value));
        const float v = MixOne().first;
        EXPECT_GE(v, c.low - 1e-5f);
        EXPECT_LE(v, c.high + 1e-5f);
        EXPECT_LT(std::fabs(v), 1.0f);
        // Silences this case's voices, which would otherwise add to the next sum.
        src->Stop();
    }
}

TEST_F(AudioTest, PlayPauseLoopAndPitch) {
    AudioSource* src = MakeSource(Flat(1.0f));
    src->Play();
    RunFor(0.5);
    EXPECT_NEAR(src->time(), 0.5f, 0.02f);
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    RunFor(0.3);
    EXPECT_NEAR(src->time(), 0.5f, 0.02f);
    src->Play();  // resumes where it was
    EXPECT_NEAR(src->time(), 0.5f, 0.02f);
    // Half a second was left, so 0.6 s runs off the end. The source then stops and its time
    // returns to 0.
    RunFor(0.6);
    EXPECT_FALSE(src->isPlaying());  // ran off the end
    EXPECT_EQ(src->time(), 0.0f);

    src->SetPitch(2);
    src->Play();
    RunFor(0.45);
    EXPECT_TRUE(src->isPlaying());
    RunFor(0.1);
    EXPECT_FALSE(src->isPlaying());  // twice as fast: half the time

    src->SetPitch(1);
    src->SetLoop(true);
    src->Play();
    // Two full loops of the 1 s clip and half of a third.
    RunFor(2.5);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.5f, 0.03f);
    src->SetEnabled(false);  // disabling stops it
    EXPECT_FALSE(src->isPlaying());

    auto* auto_ = GameObject::Create("Music")->AddComponent<AudioSource>();
    EXPECT_FALSE(auto_->isPlaying());  // no clip yet
    GameObject* go = GameObject::Create("Loop");
    // The object is inactive while the clip is set, so waking it finds the clip ready. MakeSource
    // would not do here, since it turns play-on-awake off.
    go->SetActive(false);
    auto* awake = go->AddComponent<AudioSource>();
    awake->SetClip(Flat(1));
    go->SetActive(true);
    EXPECT_TRUE(awake->isPlaying());  // plays on awake
}

TEST_F(AudioTest, SpatialSourcesFadeWithDistanceAndPan) {
    GameObject::Create("Ears")->AddComponent<AudioListener>();
    AudioSource* src = MakeSource(Flat(10, 0.5f));
    src->SetLoop(true);
    src->Play();
    src->SetSpatialBlend(1);
    src->SetMinDistance(1);
    src->SetMaxDistance(100);
    struct Case { Vector3 at; float left, right; };
    // Past the minimum distance of 1 the gain is 1 / distance: 4 away gives 0.25. At 400 it is
    // held at the value for 100, which is 0.01. A source fully to one side is silent in the other
    // ear.
    const Case cases[] = {
        {{0, 0, 0.5f}, 1, 1},    // within the minimum distance
        {{0, 0, 4}, 0.25f, 0.25f},  // 1 / distance
        {{0, 0, 400}, 0.01f, 0.01f},  // held at the maximum distance
        {{4, 0, 0}, 0, 0.25f},    // to the right
        {{-2, 0, 0}, 0.5f, 0},
        // (the clip holds 0.5, so each mix is half the gain)
    };
    for (const Case& c : cases) {
        src->transform()->SetPosition(c.at);
        const auto [l, r] = MixOne();
        EXPECT_NEAR(l, 0.5f * c.left, 1e-4f) << c.at.ToString();
        EXPECT_NEAR(r, 0.5f * c.right, 1e-4f) << c.at.ToString();
    }
    src->SetRolloffMode(AudioRolloffMode::Linear);
    // Halfway between the minimum 1 and the maximum 100: (100 - 50.5) / 99 = 0.5, times the clip's
    // 0.5.
    src->transform()->SetPosition({0, 0, 50.5f});
    EXPECT_NEAR(MixOne().first, 0.25f, 1e-4f);
    src->SetSpatialBlend(0);  // plain stereo ignores the distance
    EXPECT_NEAR(MixOne().first, 0.5f, 1e-4f);
}

TEST_F(AudioTest, SilentOutputMixesInRealTime) {
    AudioSource* src = MakeSource(Flat(5, 0.25f));
    src->Play();
    RunFor(1.0);
    auto* out = dynamic_cast<SilentAudioOutput*>(AudioSystem::Current()->output());
    ASSERT_NE(out, nullptr);
    // The allowance of 800 frames is about 18 ms of sound.
    EXPECT_NEAR(static_cast<double>(out->framesMixed()), 44100.0, 800.0);
    EXPECT_NEAR(out->lastPeak(), 0.25f, 1e-5f);
}

// A voice lands on the same sample whether it was heard or muted meanwhile, across a loop's end,
// at whole steps and at half steps.
TEST_F(AudioTest, AVoiceKeepsItsPlaceHeardOrMuted) {
    std::vector<float> ramp(100);
    // Dividing by 128 is exact in a float, so the samples can be compared for equality and each
    // one tells its own position.
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 128.0f;
    AudioSource* src = MakeSource(std::make_shared<AudioClip>("ramp", ramp));
    src->SetLoop(true);
    std::vector<float> buf(2 * 250);
    for (bool muted : {false, true}) {
        // Starts again from sample 0 in the second pass too, so the heard and the muted run cover
        // the same 250 frames.
        src->Play();
        src->SetMute(muted);
        AudioSystem::Current()->Mix(buf.data(), 250);
        // Frame 120 is sample 20 of the second loop; the index is doubled because left and right
        // alternate.
        EXPECT_EQ(buf[2 * 120], muted ? 0.0f : ramp[20]);
        // Unmuted just to read the next sample: 250 frames are two loops and 50 samples, so it
        // must be ramp[50] in both passes.
        src->SetMute(false);
        EXPECT_EQ(MixOne().first, ramp[50]) << (muted ? "muted" : "heard");
    }
    src->SetPitch(0.5f);
    src->Play();
    // At half speed three frames read positions 0, 0.5 and 1. The fourth falls at 1.5, halfway
    // between samples 1 and 2, and is their mean.
    AudioSystem::Current()->Mix(buf.data(), 3);
    EXPECT_FLOAT_EQ(MixOne().first, (ramp[1] + ramp[2]) * 0.5f);
}
