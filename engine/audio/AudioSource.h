#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear };

// Plays a clip (looping or not) and any number of one-shots at its object's position.
// Playback advances as the output mixes, in real time. Disabling the source stops it.
class AudioSource : public Component {
public:
    ~AudioSource() override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<AudioClip> clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> c) { clip_ = std::move(c); }
    float volume() const { return volume_; }
    void SetVolume(float v) { volume_ = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }  // NaN gives 0
    float pitch() const { return pitch_; }
    void SetPitch(float p) { pitch_ = p > 0.0f ? (p < 3.0f ? p : 3.0f) : 0.0f; }  // 0..3
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    bool mute() const { return mute_; }
    void SetMute(bool on) { mute_ = on; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    // 0: plain stereo; 1: fully placed in the world (distance attenuation and panning).
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float b) { spatialBlend_ = b > 0.0f ? (b < 1.0f ? b : 1.0f) : 0.0f; }
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float v) { minDistance_ = v; }
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float v) { maxDistance_ = v; }
    AudioRolloffMode rolloffMode() const { return rolloffMode_; }
    void SetRolloffMode(AudioRolloffMode v) { rolloffMode_ = v; }
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> g) { group_ = std::move(g); }

    // From the start, or on from where Pause left it.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // The clip or a one-shot is sounding (not paused).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }
    // Seconds into the clip.
    float time() const;
    void SetTime(float seconds);

    // Distance factor for a listener this far away (1 at minDistance or closer).
    float Attenuation(float distance) const;

    // Adds `frames` stereo frames at `rate` into out, advancing playback. left and right are the
    // gains the caller has worked out for this source.
    void Render(float* out, int frames, int rate, float left, float right);
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position = 0.0;  // in clip samples
        float scale = 1.0f;
    };
    const Voice* mainVoice() const { return playing_ ? &main_ : nullptr; }
    const std::vector<Voice>& oneShots() const { return oneShots_; }

private:
    // False when the voice ran off the end of its clip.
    bool RenderVoice(Voice& v, bool looping, float* out, int frames, int rate, float left, float right);

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float spatialBlend_ = 0.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool playing_ = false;
    bool paused_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
};

}  // namespace engine
