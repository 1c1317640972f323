#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The game's clips by name (made from recipes at start-up).
class AudioClipLibrary {
public:
    // Replaces a clip of the same name. Null is ignored.
    static void Register(std::shared_ptr<AudioClip> clip);
    static std::shared_ptr<AudioClip> Synthesize(std::string name, const SoundRecipe& recipe);
    static std::shared_ptr<AudioClip> Find(std::string_view name);  // null when unknown
    static std::vector<std::string> Names();
    static void Clear();
};

}  // namespace engine
