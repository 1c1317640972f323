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

namespace {
// Adds count samples from at on, each exactly on a stored sample (no weight on the next one).
// The interpolation is the general one's with its weight of 0, so the sums come out the same.
void AddWholeSamples(const std::vector<float>& s, std::size_t at, int count, bool looping, float* out, float l, float r) {
    constexpr float frac = 0.0f;
    const std::size_t end = at + static_cast<std::size_t>(count);
    // Every sample but the clip's last has its next one right after it.
    const std::size_t plain = end < s.size() ? end : end - 1;
    const float* x0 = s.data();
    for (std::size_t i = at; i < plain; ++i) {
        const float x = x0[i] + (x0[i + 1] - x0[i]) * frac;
        out[2 * (i - at)] += x * l;
        out[2 * (i - at) + 1] += x * r;
    }
    for (std::size_t i = plain; i < end; ++i) {
        const std::size_t next = i + 1 < s.size() ? i + 1 : (looping ? 0 : i);
        const float x = s[i] + (s[next] - s[i]) * frac;
        out[2 * (i - at)] += x * l;
        out[2 * (i - at) + 1] += x * r;
    }
}
}  // namespace

bool AudioSource::RenderVoice(Voice& v, bool looping, float* out, int frames, int rate, float left, float right) {
    const std::vector<float>& s = v.clip->data();
    const auto n = static_cast<double>(s.size());
    if (n == 0) return false;
    const double step = static_cast<double>(pitch_) * v.clip->frequency() / rate;
    const float l = left * v.scale, r = right * v.scale;
    // A finite clip at no gain adds only zeros, and a zero leaves each sum of the mix as it is
    // (the mix starts at +0, so no sum is ever -0): only the position moves.
    const bool silent = l == 0.0f && r == 0.0f && v.clip->finite();
    if (step == 1.0 && v.position == std::floor(v.position)) {
        // Whole steps from a whole sample: the position stays an exact whole number, so it moves
        // a run at a time and lands where one step a sample would.
        for (int i = 0; i < frames;) {
            if (v.position >= n) {
                if (!looping) return false;
                v.position = std::fmod(v.position, n);
            }
            const auto at = static_cast<std::size_t>(v.position);
            const int run = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(frames - i), s.size() - at));
            if (!silent) AddWholeSamples(s, at, run, looping, out + 2 * static_cast<std::ptrdiff_t>(i), l, r);
            v.position += static_cast<double>(run);
            i += run;
        }
        return looping || v.position < n;
    }
    for (int i = 0; i < frames; ++i) {
        if (v.position >= n) {
            if (!looping) return false;
            v.position = std::fmod(v.position, n);
        }
        if (!silent) {
            const auto at = static_cast<std::size_t>(v.position);
            const std::size_t next = at + 1 < s.size() ? at + 1 : (looping ? 0 : at);
            const float frac = static_cast<float>(v.position - static_cast<double>(at));
            const float x = s[at] + (s[next] - s[at]) * frac;
            out[2 * i] += x * l;
            out[2 * i + 1] += x * r;
        }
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
