#pragma once
// Sound through SDL2: each frame the mixer is pulled for enough stereo frames to keep a short
// queue on the device. Without a device it stays silent.
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

class SdlAudioOutput final : public AudioOutput {
public:
    SdlAudioOutput();
    ~SdlAudioOutput() override;
    bool open() const { return device_ != 0; }
    int sampleRate() const override { return rate_; }
    void Pump(AudioSystem& mixer, double seconds) override;

private:
    unsigned device_ = 0;
    int rate_ = 44100;
    std::vector<float> buffer_;
};

}  // namespace engine
