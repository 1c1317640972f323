#pragma once
// The guns, bullets and ammunition pick-ups: their authored values and templates.
#include <vector>

#include "game/core/Configs/ObjectPool.h"
#include "game/core/Item/OtherItemID.h"
#include "game/core/Item/WeaponID.h"

class Gun;
class AmmoItem;

namespace engine {
class GameObject;
class Transform;
struct RuntimeAnimatorController;
}  // namespace engine
namespace Tarnwick {
class pThirdPersonAction;
class pThirdPersonController;
}

namespace content {

// Weapons 15 to 20 are guns.
bool IsGun(WeaponID id);
// Fills a gun's firing values (bullet, ammunition, fire rate, muzzle speed, recoil) and adds its
// muzzle as a child "ShootPoint"; the hold's blend ids and shield stowing stay the caller's.
void SetUpGun(Gun& gun, WeaponID id);
// The ammunition pick-ups: kind and rounds; false for the other items.
bool IsAmmoPickUp(OtherItemID id);
void SetUpAmmoItem(AmmoItem& item, OtherItemID id);
// Registers the six bullet templates once and lists them by BulletID.
void AuthorBullets(ObjectPool& pool);
// The attack (a swing or, by "Blend_Attack_ID" 2, a shot), hit, die, eat and put states of a
// body's animator, with the clip events that drive combat, the meal and putting down. Every
// state the controller already has gets the ways into them first.
void AddCombatStates(engine::RuntimeAnimatorController& controller);
// The hand's hit box under `hand` and the animation-event receiver on the body's root.
void ArmBody(engine::GameObject* bodyRoot, engine::Transform* hand, Tarnwick::pThirdPersonAction* action);
// The player's combat parts: every body's hit box and event receiver, the guns' muzzles, and the
// crafting handle.
void ArmPlayer(Tarnwick::pThirdPersonController* player);
// A revolver and its ammunition on the ground beside the camp, in reach of the survivor at the fire.
void PlaceStarterGun(const engine::Vector3& campfire);

}  // namespace content
