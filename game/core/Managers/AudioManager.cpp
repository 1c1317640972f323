/*
 * Turns game ids into sound effects and keeps the mixer in step with the player's sound and music
 * settings. Enemy and weapon ids go through constant tables to an optional sound type, which is
 * then looked up in the clip map and played as a one-shot. Rain and footsteps work differently:
 * their own sources are muted and unmuted. Start subscribes to the settings and OnDestroy must
 * undo that, because the callbacks hold this object's address.
 */
#include "game/core/Managers/AudioManager.h"

#include <array>

#include "engine/core/Random.h"
#include "game/core/Managers/GameManager.h"

namespace Tarnwick {

namespace {
// Marks an id without a sound, so no SoundType used in these tables may have the value 255.
constexpr std::uint8_t kNone = 0xFF;
constexpr auto S(SoundType t) { return static_cast<std::uint8_t>(t); }

// By EnemyID 0..15.
constexpr std::array<std::uint8_t, 16> kHurt{
    S(SoundType::rabbitHurt),   S(SoundType::pigHurt),      S(SoundType::wolfHurt), S(SoundType::wolfHurt),
    S(SoundType::bearHurt),     S(SoundType::attackLanded), S(SoundType::attackLanded),
    S(SoundType::attackLanded), kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
constexpr std::array<std::uint8_t, 16> kAttack{
    kNone, kNone, S(SoundType::wolfAttack), S(SoundType::wolfAttack), S(SoundType::bearAttack), kNone,
    S(SoundType::crossbow), kNone, S(SoundType::monsterAttack), kNone, kNone, kNone, kNone, kNone, kNone, kNone};
constexpr std::array<std::uint8_t, 16> kDeath{
    kNone, kNone, kNone, kNone, kNone, S(SoundType::cultistDie), S(SoundType::cultistDie), S(SoundType::cultistDie),
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
// By WeaponID 15..20.
constexpr int kFirstGun = 15;
// Slot = weapon number minus kFirstGun: RayGun is 17, so it reads slot 2, raygun_shoot.
constexpr std::array<std::uint8_t, 6> kWeapon{S(SoundType::crossbow_shoot), S(SoundType::shotgun_shoot),
                                              S(SoundType::raygun_shoot),   S(SoundType::revolver_shoot),
                                              S(SoundType::shuriken_throw), S(SoundType::snowball_throw)};

// The index stays signed so that ids below a table's first entry are caught: Axe_1 gives 0 - 15 =
// -15 and HydraBite gives 21 - 15 = 6, one past the end, and both yield no sound.
template <std::size_t N>
std::optional<SoundType> Lookup(const std::array<std::uint8_t, N>& table, int index) {
    if (index < 0 || index >= static_cast<int>(N) || table[static_cast<std::size_t>(index)] == kNone)
        return std::nullopt;
    return static_cast<SoundType>(table[static_cast<std::size_t>(index)]);
}

constexpr float kOnDb = 0.0f;
constexpr float kOffDb = -80.0f;
}  // namespace

std::optional<SoundType> AudioManager::EnemyHurtSound(EnemyID id) { return Lookup(kHurt, static_cast<int>(id)); }
std::optional<SoundType> AudioManager::EnemyAttackSound(EnemyID id) { return Lookup(kAttack, static_cast<int>(id)); }
std::optional<SoundType> AudioManager::EnemyDeathSound(EnemyID id) { return Lookup(kDeath, static_cast<int>(id)); }
std::optional<SoundType> AudioManager::WeaponSound(WeaponID id) {
    return Lookup(kWeapon, static_cast<int>(id) - kFirstGun);
}

void AudioManager::Start() {
    if (GameManager* gm = GameManager::Instance()) {
        settings_ = &gm->settingData;
        musicToken_ = settings_->OnMusicChange.Add([this](bool on) { OnMusicChanged(on); });
        soundToken_ = settings_->OnSoundChange.Add([this](bool on) { OnSoundChanged(on); });
    }
    // Runs even without a game manager, unlike the settings steps around it.
    if (_footStepSound) {
        _footStepSound->Play();
        _footStepSound->Pause();
    }
    // The callbacks report only later changes, so the current values are pushed to the mixer once
    // here.
    if (settings_) {
        OnSoundChanged(settings_->IsSoundOn);
        OnMusicChanged(settings_->IsMusicOn);
    }
}

void AudioManager::OnDestroy() {
    // The settings belong to the game manager, which outlives this scene's audio.
    if (settings_ && GameManager::Instance() && &GameManager::Instance()->settingData == settings_) {
        // The tokens are valid only for the settings object that issued them, hence the address
        // comparison above.
        settings_->OnMusicChange.Remove(musicToken_);
        settings_->OnSoundChange.Remove(soundToken_);
    }
    settings_ = nullptr;
}

void AudioManager::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip && _audioSource) _audioSource->PlayOneShot(clip);
}

// A type without a clip in the map is silently skipped, as is a null clip or source in PlayClip.
void AudioManager::PlaySound(SoundType type) {
    auto it = _audioClips.find(type);
    if (it != _audioClips.end()) PlayClip(it->second);
}

void AudioManager::PlayEnemyHurtSound(EnemyID id) {
    if (auto s = EnemyHurtSound(id)) PlaySound(*s);
}
void AudioManager::PlayEnemyAttackSound(EnemyID id) {
    if (auto s = EnemyAttackSound(id)) PlaySound(*s);
}
void AudioManager::PlayEnemyDeathSound(EnemyID id) {
    if (auto s = EnemyDeathSound(id)) PlaySound(*s);
}
void AudioManager::PlayWeaponSound(WeaponID id) {
    if (auto s = WeaponSound(id)) PlaySound(*s);
}

void AudioManager::PlayRandomTreeChoppingSound() {
    if (_treeChoppingAudioClips.empty()) return;
    // The indexing relies on the upper bound being excluded: three clips give 0 to 2.
    randomIndex = engine::Random::Range(0, static_cast<int>(_treeChoppingAudioClips.size()));
    PlayClip(_treeChoppingAudioClips[static_cast<std::size_t>(randomIndex)]);
}

void AudioManager::PlayRandomSwingSound() {
    if (_swingWeaponAudioClips.empty()) return;
    randomIndex_2 = engine::Random::Range(0, static_cast<int>(_swingWeaponAudioClips.size()));
    PlayClip(_swingWeaponAudioClips[static_cast<std::size_t>(randomIndex_2)]);
}

void AudioManager::PlayRainSound(bool isRaining) {
    if (_rainSound) _rainSound->SetMute(!isRaining);
}

void AudioManager::PlayFootStep(bool isRun) {
    if (_footStepSound) _footStepSound->SetMute(!isRun);
}

void AudioManager::OnSoundChanged(bool on) {
    // The name must match a parameter exposed by the mixer asset.
    if (_audioMixer) _audioMixer->SetFloat("sound", on ? kOnDb : kOffDb);
}

void AudioManager::OnMusicChanged(bool on) {
    if (_audioMixer) _audioMixer->SetFloat("music", on ? kOnDb : kOffDb);
}

}  // namespace Tarnwick
