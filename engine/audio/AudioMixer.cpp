/*
 * Builds a tree of volume groups through parent pointers while the mixer keeps them in one flat
 * list whose first entry is the master. AddGroup and ExposeVolume look a group up in that list
 * before using it. SetFloat stores plain decibels; Gain turns them into a linear factor on request
 * by walking up the parents.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AudioMixerGroup::DbToGain(float db) {
    // Twenty decibels are a factor of ten: -20 gives 0.1, 0 gives 1 and 20 gives 10.
    if (!(db > -80.0f)) return 0.0f;  // NaN is silence too
    return std::pow(10.0f, db / 20.0f);
}

float AudioMixerGroup::Gain() const {
    float g = DbToGain(volumeDb_);
    for (auto p = parent_; p && g > 0.0f; p = p->parent()) g *= DbToGain(p->volumeDb());
    return g;
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
    groups_.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent) {
    // A parent that belongs to another mixer is replaced by the master, just like null.
    if (!parent || std::find(groups_.begin(), groups_.end(), parent) == groups_.end()) parent = master();
    groups_.push_back(std::make_shared<AudioMixerGroup>(std::move(name), std::move(parent)));
    return groups_.back();
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    for (const auto& g : groups_) {
        const std::string p = g->path();
        // A partial match must start right after a slash: "Music" finds "Master/Music" but not
        // "Master/OldMusic".
        if (subPath.empty() || p == subPath ||
            (p.size() > subPath.size() && p.ends_with(subPath) && p[p.size() - subPath.size() - 1] == '/'))
            out.push_back(g);
    }
    return out;
}

bool AudioMixer::ExposeVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group) {
    if (!group || std::find(groups_.begin(), groups_.end(), group) == groups_.end()) return false;
    exposed_[std::move(parameter)] = group;
    return true;
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    it->second->SetVolumeDb(db);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& db) const {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    db = it->second->volumeDb();
    return true;
}

}  // namespace engine
