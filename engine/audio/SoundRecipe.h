#pragma once
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// One voice of a synthesised sound: a waveform whose pitch glides from frequency to
// endFrequency (exponentially), shaped by an attack-decay-sustain-release envelope that fits
// within its duration. Noise holds each random value for one period of its frequency, so a low
// frequency rumbles and a high one hisses.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    float frequency = 440.0f;
    float endFrequency = -1.0f;  // below 0: no glide
    float volume = 1.0f;
    float start = 0.0f;  // seconds into the clip
    float duration = 0.2f;
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;  // level after the decay, 0..1
    float release = 0.05f;
    unsigned seed = 1;     // for noise
};

// How to make a short sound from layers, so that no sound file has to ship.
struct SoundRecipe {
    std::vector<SoundLayer> layers;
    float volume = 1.0f;

    static SoundRecipe Tone(float frequency, float duration, Waveform wave = Waveform::Sine);
    static SoundRecipe Sweep(float fromFrequency, float toFrequency, float duration, Waveform wave = Waveform::Sine);
    static SoundRecipe NoiseBurst(float duration, float frequency = 8000.0f);
};

}  // namespace engine
