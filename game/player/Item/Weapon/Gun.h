#pragma once
// A gun: as an item in the world and as the model in the hand that fires pooled bullets.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "game/core/Configs/ObjectPoolTypes.h"
#include "game/core/ScriptData/AmmoType.h"
#include "game/player/Item/Weapon/Weapon.h"

class Gun : public Weapon {
public:
    BulletID bulletID = BulletID::Revolver;
    engine::Ref<engine::Transform> ShootPoint;
    ::AmmoType ammoType = ::AmmoType::None;
    Tarnwick::EffectType effectType = Tarnwick::EffectType::None;  // authored, not read
    bool NeedStowShield = false;
    std::int32_t BlendAtkID = 0;
    std::int32_t BlendIdleID = 0;
    std::int32_t BlendMoveID = 0;
    engine::Ref<engine::ParticleSystem> MurzzleVFX;
    engine::Ref<engine::Camera> _mainCam;
    float muzzleForce = 10;
    float spread = 0.01f;  // authored, not read
    float FireRate = 1;
    float recoilAmount = 2;
    float shakeDuration = 0.15f;   // authored, not read
    float shakeMagnitude = 0.1f;   // authored, not read

    // Fires one bullet toward the point 20 ahead of the aim target, using one round.
    void Shoot();
    // Kicks the camera up and widens the view for a moment. A shot during a kick restarts it
    // from the values before the first kick, so repeated shots never drift the view.
    void TriggerCameraRecoil();
    bool recoilRunning() const { return recoilRunning_; }

    void OnDisable() override;

private:
    engine::Routine CameraRecoil();
    void EndRecoil();

    engine::Coroutine recoil_;
    bool recoilRunning_ = false;
    engine::Ref<engine::Camera> recoilCamera_;
    engine::Quaternion baseRotation_ = engine::Quaternion::identity();
    float baseFov_ = 60;
};
