/*
 * Draws one sound type at random from a list, looks up its clip and plays it as a one-shot,
 * logging a warning when the clip or the source is missing.
 */
#include "game/world/Flashlight/EntityAudio.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/Item/GameEnum.h"

void EntityAudio::Play(const std::vector<Tarnwick::SoundType>& list, bool& flag, engine::AudioSource* source) {
    if (list.empty()) return;
    flag = true;
    // The integer range leaves out its upper bound, so a list of three gives index 0, 1 or 2.
    const Tarnwick::SoundType type = list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    auto it = _audioClips.find(type);
    auto skip = [&](const char* what) {
        const std::string owner = gameObject() ? gameObject()->name() : std::string("?");
        engine::Debug::LogWarning("[EntityAudio] " + owner + ": no " + what + " for " + std::string(EnumName(type)));
    };
    if (it == _audioClips.end() || !it->second) return skip("clip");
    if (!source) return skip("audio source");
    source->PlayOneShot(it->second);
}

void EntityAudio::OnSoundChanged(bool on) {
    // 0 dB leaves the level unchanged, while -80 dB is practically silent.
    if (_audioMixer) _audioMixer->SetFloat("sound", on ? 0.0f : -80.0f);
}
