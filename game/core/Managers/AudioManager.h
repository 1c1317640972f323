#pragma once
// The game scene's sound-effect player: named one-shot sounds, the fixed enemy and weapon sound
// tables, the footstep and rain loops, and the sound and music switches bound to the mixer.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/core/Item/WeaponID.h"
#include "game/core/Managers/SoundType.h"
#include "game/core/ScriptData/EnemyID.h"
#include "packages/core/Singletons/Singleton.h"

namespace Tarnwick {

class SettingData;

class AudioManager : public Ostrel::Core::SerializedSingleton<AudioManager> {
public:
    // Authored in the scene.
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::AudioSource> _audioBG;
    engine::Ref<engine::AudioSource> _footStepSound;
    engine::Ref<engine::AudioSource> _rainSound;
    std::shared_ptr<engine::AudioMixer> _audioMixer;
    std::map<SoundType, std::shared_ptr<engine::AudioClip>> _audioClips;
    std::vector<std::shared_ptr<engine::AudioClip>> _treeChoppingAudioClips;
    std::vector<std::shared_ptr<engine::AudioClip>> _swingWeaponAudioClips;
    int randomIndex = 0;
    int randomIndex_2 = 0;

    void Init() override {}
    void Start() override;
    void OnDestroy() override;

    void PlaySound(SoundType type);
    void PlayEnemyHurtSound(EnemyID id);
    void PlayEnemyAttackSound(EnemyID id);
    void PlayEnemyDeathSound(EnemyID id);
    void PlayRandomTreeChoppingSound();
    void PlayRandomSwingSound();
    void PlayWeaponSound(WeaponID id);
    void PlayRainSound(bool isRaining);
    void PlayFootStep(bool isRun);
    void OnSoundChanged(bool on);
    void OnMusicChanged(bool on);

    // The fixed tables; none for an identifier outside them.
    static std::optional<SoundType> EnemyHurtSound(EnemyID id);
    static std::optional<SoundType> EnemyAttackSound(EnemyID id);
    static std::optional<SoundType> EnemyDeathSound(EnemyID id);
    static std::optional<SoundType> WeaponSound(WeaponID id);

private:
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);
    // The settings this manager listens to; it leaves them before it goes.
    SettingData* settings_ = nullptr;
    int soundToken_ = 0;
    int musicToken_ = 0;
};

}  // namespace Tarnwick
