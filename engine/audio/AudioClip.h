#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace engine {

// Mono float samples in -1..1. Clips are shared through std::shared_ptr.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples, int frequency = kSampleRate);
    static std::shared_ptr<AudioClip> Synthesize(std::string name, const SoundRecipe& recipe, int frequency = kSampleRate);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }  // samples a second
    int channels() const { return 1; }
    int samples() const { return static_cast<int>(data_.size()); }
    float length() const { return frequency_ > 0 ? static_cast<float>(data_.size()) / static_cast<float>(frequency_) : 0.0f; }
    const std::vector<float>& data() const { return data_; }
    // Every sample is a finite number (a mix may skip it at no gain).
    bool finite() const { return finite_; }

private:
    std::string name_;
    std::vector<float> data_;
    int frequency_;
    bool finite_ = true;
};

}  // namespace engine
