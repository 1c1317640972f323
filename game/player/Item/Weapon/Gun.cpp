/*
 * Fires pooled bullets and plays the camera kick that goes with a shot. `Shoot` checks the
 * ammunition, aims, takes a bullet from the pool, arms and launches it, then pays one round and
 * starts the recoil. The recoil runs as a coroutine on values saved when it starts;
 * `recoilRunning_` tells whether they still have to be put back, and `EndRecoil` is the one place
 * that restores them.
 */
#include "game/player/Item/Weapon/Gun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/Item/Weapon/Bullet.h"

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kRecoilPhase = 0.1f;  // seconds of the kick, and again of the return
// Half of the kick phase, so the view has widened by the time the rotation is halfway up.
constexpr float kFovKickPhase = 0.05f;
constexpr float kFovKick = 5;
constexpr float kAimDistance = 20;
}  // namespace

void Gun::Shoot() {
    if (!ShootPoint) return;
    auto* gm = Tarnwick::GameManager::Instance();
    Tarnwick::PlayerProfiles* profile = gm ? gm->PlayerProfile() : nullptr;
    // The gun's own kind is tested, not whatever the counter last showed.
    if (!profile || profile->ammoProfile.GetAmmo(ammoType) < 1) return;

    if (!_mainCam) _mainCam = engine::Camera::main();
    if (MurzzleVFX) MurzzleVFX->Play();

    const Vector3 muzzle = ShootPoint->position();
    Vector3 direction = ShootPoint->forward();
    auto* hub = Tarnwick::GameController::Instance();
    Tarnwick::pThirdPersonController* player = hub ? hub->_pThirdPersonController.get() : nullptr;
    if (_mainCam && player && player->_lookAtGunPoint) {
        // The aim point lies along the camera's view, but the direction is taken from the muzzle,
        // so the shot flies toward what the camera faces rather than parallel to it.
        const Vector3 aim = player->_lookAtGunPoint->position() + _mainCam->transform()->forward() * kAimDistance;
        const Vector3 toAim = (aim - muzzle).normalized();
        // An aim point on the muzzle itself gives no direction; keep the muzzle's.
        if (toAim.sqrMagnitude() > 0) direction = toAim;
    }

    engine::GameObject* object = gm->objectPool.GetBullet(bulletID, muzzle, Quaternion::LookRotation(direction));
    if (auto* audio = Tarnwick::AudioManager::Instance()) audio->PlayWeaponSound(weaponID);
    if (!object) return;
    Bullet* bullet = object->GetComponent<Bullet>();
    if (!bullet) {
        // An object without a `Bullet` goes straight back to the pool, and the shot costs no
        // round.
        gm->objectPool.DestroyBullet(bulletID, object);
        return;
    }
    // Arming comes before the launch, so the lifetime and the damage flag are fresh when the
    // bullet starts to move.
    bullet->SetInfor();
    if (bullet->rb) bullet->rb->SetVelocity(direction * muzzleForce);

    // Paid last: if the pool gives nothing usable, the flash and sound have played but the count
    // is unchanged.
    profile->ammoProfile.EditAmmoCount(ammoType, 1, false);
    TriggerCameraRecoil();
}

void Gun::TriggerCameraRecoil() {
    if (!_mainCam) _mainCam = engine::Camera::main();
    if (!_mainCam) return;
    if (recoilRunning_) {
        StopCoroutine(recoil_);
        EndRecoil();  // back to the base first, so the new kick starts from it
    }
    // The camera is remembered with its values, so the restore reaches the one they were read from
    // even if `_mainCam` changes meanwhile.
    recoilCamera_ = _mainCam;
    baseRotation_ = _mainCam->transform()->localRotation();
    baseFov_ = _mainCam->fieldOfView();
    recoilRunning_ = true;
    recoil_ = StartCoroutine(CameraRecoil());
}

engine::Routine Gun::CameraRecoil() {
    const Quaternion start = baseRotation_;
    const Quaternion target = start * Quaternion::AngleAxis(-recoilAmount, Vector3::right());
    const float base = baseFov_;
    const float kicked = base + kFovKick;
    // The share of the phase spent widening: 0.05 / 0.1 = 0.5.
    const float fovShare = kFovKickPhase / kRecoilPhase;

    float elapsed = 0;
    while (elapsed < kRecoilPhase) {
        elapsed += engine::Time::deltaTime();
        const float t = elapsed / kRecoilPhase;
        engine::Camera* cam = recoilCamera_.get();
        if (!cam) break;
        cam->transform()->SetLocalRotation(Quaternion::Slerp(start, target, t));
        // With a base of 60, t = 0.25 is half of that share and gives 62.5; from t = 0.5 on, only
        // the rotation moves.
        if (t < fovShare) cam->SetFieldOfView(base + (kicked - base) * engine::Mathf::Clamp(t / fovShare, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    elapsed = 0;
    while (elapsed < kRecoilPhase) {
        elapsed += engine::Time::deltaTime();
        const float t = elapsed / kRecoilPhase;
        engine::Camera* cam = recoilCamera_.get();
        // A camera destroyed mid-kick ends the loop, and `EndRecoil` below still clears the
        // running flag.
        if (!cam) break;
        cam->transform()->SetLocalRotation(Quaternion::Slerp(target, start, t));
        // With a base of 60 the way back starts from 65, so t = 0.4 gives 63.
        cam->SetFieldOfView(kicked + (base - kicked) * engine::Mathf::Clamp(t, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    EndRecoil();
}

void Gun::EndRecoil() {
    if (engine::Camera* cam = recoilCamera_.get()) {
        cam->transform()->SetLocalRotation(baseRotation_);
        cam->SetFieldOfView(baseFov_);
    }
    recoilRunning_ = false;
}

void Gun::OnDisable() {
    // A gun put away mid-kick would leave the view kicked for good.
    if (!recoilRunning_) return;
    // Stopped before the restore; otherwise the routine's next frame would write over the restored
    // view.
    StopCoroutine(recoil_);
    EndRecoil();
}
