#pragma once
// The game's sounds as data: synthesis recipes (content/audio/Sounds.json) and which recipe each
// sound type, clip list and loop of the audio manager plays.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/SoundRecipe.h"
#include "game/core/Managers/SoundType.h"

namespace Tarnwick {
class AudioManager;
}

namespace content {

struct SoundBank {
    static constexpr const char* kPath = "audio/Sounds.json";  // under the content folder

    std::map<std::string, engine::SoundRecipe> clips;
    std::map<Tarnwick::SoundType, std::string> sounds;
    std::vector<std::string> treeChopping;
    std::vector<std::string> swing;
    std::string footStepLoop;
    std::string rainLoop;
    std::string music;

    // Every name the bank refers to is one of its clips; on a fault, nullopt and a message
    // naming the entry.
    static std::optional<SoundBank> Parse(const std::string& text, std::string& error);
    static std::optional<SoundBank> Load(const std::filesystem::path& path, std::string& error);
};

// Gives the audio manager its clips, lists and loops from the shipped bank, and starts the music.
// Clips are made once per run. A bank that cannot be read is logged and leaves the game silent.
void AuthorSounds(Tarnwick::AudioManager& audio);

}  // namespace content

class EntityAudio;
namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace content {

// A spatial one-shot source under `parent` on the audio manager's "Sound" group (heard from
// about 3 m to 60 m), with the bank's clip of `sound` given to `audio`.
engine::AudioSource* AddEntitySound(EntityAudio& audio, engine::Transform* parent, const char* name,
                                    Tarnwick::SoundType sound);

}  // namespace content
