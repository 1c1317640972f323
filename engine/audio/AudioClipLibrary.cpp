/*
 * Keeps clips in one process-wide map by name. Replacing or clearing entries drops only the
 * library's reference, so a clip still held elsewhere lives on.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Clips() {
    // Built on first use, so registering works even during static initialisation.
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    return clips;
}
}  // namespace

void AudioClipLibrary::Register(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    // Copied first, because the next statement moves the clip away.
    const std::string name = clip->name();
    Clips()[name] = std::move(clip);
}

std::shared_ptr<AudioClip> AudioClipLibrary::Synthesize(std::string name, const SoundRecipe& recipe) {
    auto clip = AudioClip::Synthesize(std::move(name), recipe);
    Register(clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioClipLibrary::Find(std::string_view name) {
    auto it = Clips().find(name);
    return it == Clips().end() ? nullptr : it->second;
}

std::vector<std::string> AudioClipLibrary::Names() {
    std::vector<std::string> out;
    for (const auto& [n, c] : Clips()) out.push_back(n);
    return out;
}

void AudioClipLibrary::Clear() { Clips().clear(); }

}  // namespace engine
