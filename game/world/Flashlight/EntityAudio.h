/*
 * Holds the clips by sound type and, for each of three events, a list of types and a source. The
 * public play methods differ only in the list, flag and source they hand to the one private Play,
 * which does the drawing and the lookup.
 */
#pragma once
// Random one-shot sounds of an entity, from short lists for attack, hurt and death.
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/Managers/SoundType.h"

class EntityAudio : public engine::Component {
public:
    // A type that is in a list but absent here, or mapped to null, logs a warning and plays
    // nothing.
    std::map<Tarnwick::SoundType, std::shared_ptr<engine::AudioClip>> _audioClips;
    engine::Ref<engine::AudioSource> attackAudioSource;
    engine::Ref<engine::AudioSource> takeDamageAudioSource;
    engine::Ref<engine::AudioSource> deathAudioSource;
    std::shared_ptr<engine::AudioMixer> _audioMixer;
    // An empty list keeps its event silent without a warning; a type entered twice is drawn twice
    // as often.
    std::vector<Tarnwick::SoundType> attackAudio;
    std::vector<Tarnwick::SoundType> takeDamageAudio;
    std::vector<Tarnwick::SoundType> deathAudio;
    bool randomizeAudioAttack = false;
    bool randomizeAudioTakeDamage = false;
    bool randomizeAudioDeath = false;

    virtual void PlayAttackAudio() { Play(attackAudio, randomizeAudioAttack, attackAudioSource.get()); }
    virtual void PlayTakeDamageAudio() { Play(takeDamageAudio, randomizeAudioTakeDamage, takeDamageAudioSource.get()); }
    virtual void PlayDeathAudio() { Play(deathAudio, randomizeAudioDeath, deathAudioSource.get()); }
    void OnSoundChanged(bool on);

private:
    void Play(const std::vector<Tarnwick::SoundType>& list, bool& flag, engine::AudioSource* source);
};
