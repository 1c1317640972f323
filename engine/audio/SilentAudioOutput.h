#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

// Mixes in real time and throws the sound away: the headless output. It keeps the loudest
// sample of the last frame for tests.
class SilentAudioOutput : public AudioOutput {
public:
    void Pump(AudioSystem& mixer, double seconds) override;
    float lastPeak() const { return lastPeak_; }
    std::int64_t framesMixed() const { return framesMixed_; }

private:
    std::vector<float> buffer_;
    double owed_ = 0.0;  // fractions of a frame carried to the next pump
    float lastPeak_ = 0.0f;
    std::int64_t framesMixed_ = 0;
};

}  // namespace engine
