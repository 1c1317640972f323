#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

// Groups under a "Master" group, and named parameters exposed to code, each the volume of one
// group in decibels (0 unchanged, -80 silent).
class AudioMixer {
public:
    explicit AudioMixer(std::string name = "Mixer");

    const std::string& name() const { return name_; }
    std::shared_ptr<AudioMixerGroup> master() const { return groups_.front(); }
    // Under master when parent is null.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent = nullptr);
    // Groups whose path ends with subPath ("Music", "Master/SFX"); every group for "".
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

    // Makes `parameter` the volume of the group. False when the group is not this mixer's.
    bool ExposeVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group);
    // False (and nothing changes) for a name that is not exposed.
    bool SetFloat(std::string_view parameter, float db);
    bool GetFloat(std::string_view parameter, float& db) const;
    // Back to 0 dB.
    bool ClearFloat(std::string_view parameter) { return SetFloat(parameter, 0.0f); }

private:
    std::string name_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>, std::less<>> exposed_;
};

}  // namespace engine
