#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSource::~AudioSource() {
    if (auto* s = AudioSystem::Find()) s->Unregister(this);
}

void AudioSource::OnEnable() {
    if (auto* s = AudioSystem::Current()) s->Register(this);
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (auto* s = AudioSystem::Find()) s->Unregister(this);
}

void AudioSource::Play() {
    if (paused_ && playing_) {
        paused_ = false;
        return;
    }
    paused_ = false;
    if (!clip_) return;
    main_ = {clip_, 0.0, 1.0f};
    playing_ = true;
}

void AudioSource::Stop() {
    playing_ = paused_ = false;
    main_ = {};
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || clip->samples() == 0) return;
    oneShots_.push_back({std::move(clip), 0.0, std::max(volumeScale, 0.0f)});
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

float AudioSource::time() const {
    if (!playing_ || !main_.clip) return 0.0f;
    return static_cast<float>(main_.position / main_.clip->frequency());
}

void AudioSource::SetTime(float seconds) {
    if (!playing_ || !main_.clip) return;
    main_.position = std::clamp(static_cast<double>(seconds) * main_.clip->frequency(), 0.0,
                                static_cast<double>(std::max(main_.clip->samples() - 1, 0)));
}

float AudioSource::Attenuation(float d) const {
    const float lo = std::max(minDistance_, 1e-4f), hi = std::max(maxDistance_, lo);
    d = std::clamp(d, lo, hi);
    if (rolloffMode_ == AudioRolloffMode::Linear) return hi > lo ? (hi - d) / (hi - lo) : 1.0f;
    return lo / d;
}

bool AudioSource::RenderVoice(Voice& v, bool looping, float* out, int frames, int rate, float left, float right) {
    const std::vector<float>& s = v.clip->data();
    const auto n = static_cast<double>(s.size());
    if (n == 0) return false;
    const double step = static_cast<double>(pitch_) * v.clip->frequency() / rate;
    const float l = left * v.scale, r = right * v.scale;
    for (int i = 0; i < frames; ++i) {
        if (v.position >= n) {
            if (!looping) return false;
            v.position = std::fmod(v.position, n);
        }
        const auto at = static_cast<std::size_t>(v.position);
        const std::size_t next = at + 1 < s.size() ? at + 1 : (looping ? 0 : at);
        const float frac = static_cast<float>(v.position - static_cast<double>(at));
        const float x = s[at] + (s[next] - s[at]) * frac;
        out[2 * i] += x * l;
        out[2 * i + 1] += x * r;
        v.position += step;
    }
    return looping || v.position < n;
}

void AudioSource::Render(float* out, int frames, int rate, float left, float right) {
    if (paused_ || frames <= 0 || rate <= 0) return;
    if (playing_ && main_.clip && !RenderVoice(main_, loop_, out, frames, rate, left, right)) {
        playing_ = false;
        main_ = {};
    }
    std::erase_if(oneShots_, [&](Voice& v) { return !RenderVoice(v, false, out, frames, rate, left, right); });
}

}  // namespace engine
