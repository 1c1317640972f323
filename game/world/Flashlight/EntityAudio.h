#pragma once
// Random one-shot sounds of an entity. Stand-in: the attack list only, played on its source.
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/core/Managers/SoundType.h"

class EntityAudio : public engine::Component {
public:
    std::map<Tarnwick::SoundType, std::shared_ptr<engine::AudioClip>> _audioClips;
    engine::Ref<engine::AudioSource> attackAudioSource;
    std::vector<Tarnwick::SoundType> attackAudio;
    bool randomizeAudioAttack = false;
    int attackPlays = 0;
    // The campfire's hurt sound when it is fed; counted until the sound lists exist.
    virtual void PlayTakeDamageAudio() { ++takeDamagePlays; }
    int takeDamagePlays = 0;

    virtual void PlayAttackAudio() {
        ++attackPlays;
        if (attackAudio.empty() || !attackAudioSource) return;
        randomizeAudioAttack = true;
        Tarnwick::SoundType type = attackAudio[engine::Random::Range(0, static_cast<int>(attackAudio.size()))];
        auto it = _audioClips.find(type);
        if (it != _audioClips.end() && it->second) attackAudioSource->PlayOneShot(it->second);
    }
};
