#pragma once
#include <memory>
#include <string>

namespace engine {

class AudioMixer;

// A bus of an AudioMixer. Sources routed to it play at its volume and at that of every group
// above it.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent) : name_(std::move(name)), parent_(std::move(parent)) {}

    const std::string& name() const { return name_; }
    std::shared_ptr<AudioMixerGroup> parent() const { return parent_; }
    // "Master/Music".
    std::string path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

    float volumeDb() const { return volumeDb_; }
    void SetVolumeDb(float db) { volumeDb_ = db; }
    // Linear gain of this group and its parents; -80 dB or less is silence.
    float Gain() const;

    static float DbToGain(float db);

private:
    std::string name_;
    std::shared_ptr<AudioMixerGroup> parent_;
    float volumeDb_ = 0.0f;
};

}  // namespace engine
