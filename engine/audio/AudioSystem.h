#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Application.h"
#include "engine/core/ScratchBuffer.h"

namespace engine {

class AudioListener;
class AudioSource;

// Mixes every enabled AudioSource: volume, pitch (by resampling), mute, the mixer groups'
// decibels, the listener's master volume, and for spatial sources distance attenuation and
// panning from the listener. Its Render hook (order 500) hands the frame's real time to the
// output, which pulls the mix; a SilentAudioOutput unless the desktop sets its own.
// Main thread only.
class AudioSystem final : public Subsystem {
public:
    explicit AudioSystem(Application& app);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The current application's, created on first use (Current) or only if it exists (Find).
    static AudioSystem* Current();
    static AudioSystem* Find();

    static constexpr int kSampleRate = 44100;
    // Overwrites out with `frames` interleaved stereo frames and advances playback.
    void Mix(float* out, int frames);
    // The largest sample size of the last Mix's output when the mix worked it out on the way (it
    // does unless the knee bent some samples), else negative.
    float mixedPeak() const { return mixedPeak_; }

    void SetOutput(std::unique_ptr<AudioOutput> output);
    AudioOutput* output() const { return output_.get(); }

    // What is sounding now, for tests and the debug panel.
    struct PlayingSound {
        AudioSource* source;
        std::string clip;
        bool oneShot;
        float gain;  // the louder channel's gain
    };
    std::vector<PlayingSound> Playing() const;

    float masterVolume = 1.0f;
    bool paused = false;

    void Register(AudioSource* s);
    void Unregister(AudioSource* s);
    void Register(AudioListener* l);
    void Unregister(AudioListener* l);

private:
    void Gains(const AudioSource& s, float& left, float& right) const;

    Application& app_;
    Application::HookId hook_ = 0;
    std::unique_ptr<AudioOutput> output_;
    std::vector<AudioSource*> sources_;
    ScratchBuffer<AudioSource*> sourceCopy_;  // the mix's copy, reused
    std::vector<AudioListener*> listeners_;
    float mixedPeak_ = -1.0f;
};

}  // namespace engine
