/*
 * Makes mono clips from ready samples or by synthesis. Synthesize renders each layer of a recipe
 * as a waveform shaped by Envelope, adds the layers into one buffer, then scales and clamps the
 * mix.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kTau = 6.283185307179586;

// The release fades within the duration and does not lengthen it. With attack 0.1, decay 0.1,
// sustain 0.5, release 0.2 and duration 1, the level is 0.75 at t = 0.15 and 0.5 x 0.1 / 0.2 =
// 0.25 at t = 0.9. A zero attack or decay skips its branch, so nothing divides by 0.
float Envelope(const SoundLayer& l, float t) {
    const float a = std::max(l.attack, 0.0f), d = std::max(l.decay, 0.0f), r = std::max(l.release, 0.0f);
    const float s = std::clamp(l.sustain, 0.0f, 1.0f);
    float level;
    if (t < a)
        level = t / a;
    else if (t < a + d)
        level = 1.0f - (1.0f - s) * (t - a) / d;
    else
        level = s;
    const float untilEnd = l.duration - t;
    if (r > 0.0f && untilEnd < r) level *= std::max(untilEnd, 0.0f) / r;
    return level;
}
}  // namespace

SoundRecipe SoundRecipe::Tone(float frequency, float duration, Waveform wave) {
    SoundRecipe r;
    SoundLayer l;
    l.wave = wave;
    l.frequency = frequency;
    l.duration = duration;
    r.layers.push_back(l);
    return r;
}

SoundRecipe SoundRecipe::Sweep(float from, float to, float duration, Waveform wave) {
    SoundRecipe r = Tone(from, duration, wave);
    r.layers[0].endFrequency = to;
    return r;
}

// For noise the frequency sets how often a new random value is drawn.
SoundRecipe SoundRecipe::NoiseBurst(float duration, float frequency) {
    SoundRecipe r = Tone(frequency, duration, Waveform::Noise);
    r.layers[0].sustain = 0.3f;
    r.layers[0].decay = duration * 0.3f;
    return r;
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name_(std::move(name)), data_(std::move(samples)), frequency_(frequency > 0 ? frequency : kSampleRate) {
    finite_ = std::all_of(data_.begin(), data_.end(), [](float x) { return std::isfinite(x); });
}

std::shared_ptr<AudioClip> AudioClip::Synthesize(std::string name, const SoundRecipe& recipe, int frequency) {
    if (frequency <= 0) frequency = kSampleRate;
    float length = 0.0f;
    // The clip lasts until the latest layer end; negative starts and durations count as 0.
    for (const SoundLayer& l : recipe.layers) length = std::max(length, std::max(l.start, 0.0f) + std::max(l.duration, 0.0f));
    std::vector<float> out(static_cast<std::size_t>(std::ceil(length * static_cast<float>(frequency))), 0.0f);
    const double rate = frequency;
    for (const SoundLayer& l : recipe.layers) {
        if (l.duration <= 0.0f) continue;
        const auto first = static_cast<std::size_t>(std::max(l.start, 0.0f) * frequency);
        const auto count = static_cast<std::size_t>(l.duration * frequency);
        // At least 1, which keeps the ratio f1 / f0 below finite.
        const double f0 = std::max(l.frequency, 1.0f);
        const double f1 = l.endFrequency > 0.0f ? l.endFrequency : f0;
        double phase = 0.0;  // in cycles
        std::uint32_t rng = l.seed ? l.seed : 1u;
        float held = 0.0f;
        for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            // Glides by equal ratios: from 200 to 800 it passes 400 at half the duration. Equal
            // ends give a constant pitch.
            const double f = f0 * std::pow(f1 / f0, t / l.duration);
            const double before = phase;
            // Summing the phase step by step keeps the wave continuous while the frequency
            // changes.
            phase += f / rate;
            const double p = phase - std::floor(phase);
            float v = 0.0f;
            switch (l.wave) {
                case Waveform::Sine: v = static_cast<float>(std::sin(kTau * p)); break;
                case Waveform::Square: v = p < 0.5 ? 1.0f : -1.0f; break;
                case Waveform::Triangle: v = static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p); break;
                case Waveform::Saw: v = static_cast<float>(2.0 * p - 1.0); break;
                case Waveform::Noise:
                    // Draws once per cycle: at 100 Hz and 1000 samples a second, each value is
                    // held for about 10 samples.
                    if (i == 0 || std::floor(phase) != std::floor(before)) {
                        rng = rng * 1664525u + 1013904223u;
                        // The upper 24 bits fit a float exactly and map to -1 up to just below 1.
                        held = static_cast<float>(rng >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
                    }
                    v = held;
                    break;
            }
            out[first + i] += v * l.volume * Envelope(l, static_cast<float>(t));
        }
    }
    // Overlapping layers can add up beyond 1, so the clamp comes after the whole mix.
    for (float& s : out) s = std::clamp(s * recipe.volume, -1.0f, 1.0f);
    return std::make_shared<AudioClip>(std::move(name), std::move(out), frequency);
}

}  // namespace engine
