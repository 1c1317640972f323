/*
 * Supplies the parts of combat that are authored in code: gun values, ammunition pick-ups, bullet
 * templates, animator states and hit boxes. A single table links both ends of a shot, as SetUpGun
 * copies a row to the gun and AuthorBullets takes the impact effect and colour from the row with
 * the same BulletID. In play, clip events named in AddCombatStates go to the PlayerAnimation that
 * ArmBody puts on the body, which holds the hit box and the action handler. ArmPlayer ties this
 * together for each body of the player and needs the skins and the action component to be in
 * place.
 */
#include "content/scenes/CombatTemplates.h"
#include "content/scenes/TemplateOnce.h"

#include <string>

#include "content/scenes/Visuals.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Configs/AnimatorParameters.h"
#include "game/player/CharacterController/PlayerAnimation.h"
#include "game/player/CharacterController/PlayerTakeDamage.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/player/CharacterController/PlayerCraftHandle.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/player/Skin/PlayerSkin.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/player/Item/Weapon/AmmoItem.h"
#include "game/player/Item/Weapon/Bullet.h"
#include "game/player/Item/Weapon/Gun.h"

namespace content {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector3;

// One gun with its bullet. The impact effect goes to both the gun and the bullet, fireRate is in
// shots per second, and the tint colours the bullet's shell alone.
struct GunValues {
    WeaponID weapon;
    BulletID bullet;
    AmmoType ammo;
    Tarnwick::EffectType impact;
    float fireRate;
    float muzzleForce;
    float recoil;
    Color tint;
};

// The fastest gun fires 3 shots a second; the shot clip is kept shorter than 1/3 s.
constexpr GunValues kGuns[] = {
    {WeaponID::CrossBow, BulletID::Bolt, AmmoType::Crossbow_Ammo, Tarnwick::EffectType::vfx_Bolt, 1.0f, 24, 2, Color(0.95f, 0.6f, 0.2f)},
    {WeaponID::ShotGun, BulletID::ShotGun, AmmoType::Shotgun_Ammo, Tarnwick::EffectType::vfx_Shotgun, 1.0f, 22, 4, Color(1.0f, 0.85f, 0.3f)},
    {WeaponID::RayGun, BulletID::RayGun, AmmoType::RayGun_Ammo, Tarnwick::EffectType::Vfx_Ray, 3.0f, 30, 1, Color(0.3f, 0.9f, 0.5f)},
    {WeaponID::Revolver, BulletID::Revolver, AmmoType::Revolver_Ammo, Tarnwick::EffectType::vfx_Revolver, 2.0f, 28, 2,
     Color(1.0f, 0.9f, 0.25f)},
    {WeaponID::ForzenShuriken, BulletID::FrozenShuriken, AmmoType::FrozenShuriken_Ammo, Tarnwick::EffectType::vfx_Shuriken,
     2.5f, 20, 1, Color(0.6f, 0.85f, 1.0f)},
    {WeaponID::SnowBall, BulletID::SnowBall, AmmoType::SnowBall_Ammo, Tarnwick::EffectType::vfx_SnowBall, 2.0f, 16, 1,
     Color(0.95f, 0.95f, 1.0f)},
};

// Null means that the weapon has no row and so is not a gun.
const GunValues* ValuesOf(WeaponID id) {
    for (const auto& g : kGuns)
        if (g.weapon == id) return &g;
    return nullptr;
}
// Finds the row from the bullet's side. Null is a normal answer here for a bullet id that no gun
// uses, so the caller needs fallback values.
const GunValues* ValuesOf(BulletID id) {
    for (const auto& g : kGuns)
        if (g.bullet == id) return &g;
    return nullptr;
}

}  // namespace

// The table decides: a weapon becomes a gun by getting a row.
bool IsGun(WeaponID id) { return ValuesOf(id) != nullptr; }

// The id is stored even for a weapon without a row, and the other values then stay as they were.
// Call it once for a gun, since every successful call creates another "ShootPoint" child.
void SetUpGun(Gun& gun, WeaponID id) {
    const GunValues* v = ValuesOf(id);
    gun.weaponID = id;
    if (!v) return;
    gun.bulletID = v->bullet;
    gun.ammoType = v->ammo;
    gun.effectType = v->impact;
    gun.FireRate = v->fireRate;
    gun.muzzleForce = v->muzzleForce;
    gun.recoilAmount = v->recoil;
    GameObject* muzzle = GameObject::Create("ShootPoint", gun.transform());
    muzzle->transform()->SetLocalPosition(Vector3(0, 0.1f, 0.45f));
    // A child of the gun, so the point of fire follows the hand that holds it.
    gun.ShootPoint = muzzle->transform();
}

// Keep these ids in step with the cases of SetUpAmmoItem, which leaves an item unchanged for an id
// it does not list.
bool IsAmmoPickUp(OtherItemID id) {
    return id == OtherItemID::Revolver_Ammo || id == OtherItemID::ShotGun_Ammo || id == OtherItemID::Energy_Ammo;
}

void SetUpAmmoItem(AmmoItem& item, OtherItemID id) {
    switch (id) {
        case OtherItemID::Revolver_Ammo: item.AmmoType = AmmoType::Revolver_Ammo; item.Amount = 12; break;
        case OtherItemID::ShotGun_Ammo: item.AmmoType = AmmoType::Shotgun_Ammo; item.Amount = 8; break;
        // The pick-up and the ammunition have different names here: Energy_Ammo loads the RayGun.
        case OtherItemID::Energy_Ammo: item.AmmoType = AmmoType::RayGun_Ammo; item.Amount = 15; break;
        default: break;
    }
}

void AuthorBullets(ObjectPool& pool) {
    // Emptied first, so a second call refills the list instead of doubling it.
    pool.bullets.clear();
    for (const auto& e : EnumEntries<BulletID>()) {
        const BulletID id = e.value;
        const GunValues* v = ValuesOf(id);
        // The name is copied into the lambda so that it does not depend on the loop variable. The
        // row pointer may be kept, as the table lives for the whole program.
        pool.bullets.push_back(Once("Bullet_" + std::string(e.name), [id, v, name = std::string(e.name)] {
            GameObject* go = GameObject::Create("Bullet_" + name);
            auto* body = go->AddComponent<engine::Rigidbody>();
            // Gravity is off, so a shot does not drop on its way.
            body->SetUseGravity(false);
            auto* sphere = go->AddComponent<engine::SphereCollider>();
            sphere->SetIsTrigger(true);
            sphere->SetRadius(0.15f);
            auto* bullet = go->AddComponent<Bullet>();
            bullet->id = id;
            bullet->rb = body;
            // A bullet without a gun still gets a template, with no impact effect and a default
            // yellow shell.
            bullet->effectType = v ? v->impact : Tarnwick::EffectType::None;
            // Drawn larger than it hits, and bright, so a shot can be followed by eye.
            AddBody(go->transform(), "Shell", engine::PrimitiveType::Sphere, Vector3::zero(), Vector3(0.3f, 0.3f, 0.3f),
                    v ? v->tint : Color(1, 0.8f, 0.2f));
            return go;
        }));
    }
}

// Run this once per controller, since a second run would insert the same states and transitions
// again.
void AddCombatStates(engine::RuntimeAnimatorController& c) {
    using engine::AnimatorConditionMode;
    using engine::AnimatorState;
    const std::string attack(AnimatorParameters::IS_ATTACK), blend(AnimatorParameters::BLEND_ATTACK_ID),
        hit(AnimatorParameters::IS_HIT), die(AnimatorParameters::IS_DIE), eat(AnimatorParameters::IS_EATING),
        put(AnimatorParameters::IS_PUT_ITEM);
    // The swing opens the hand box at its hit frame; the shot fires at once and ends well inside
    // the fastest gun's 1/3 s between shots, or the attack flag would never clear.
    AnimatorState swing{"Attack", {"swing", 0.6f, false, {{0.25f, "TakeDamage"}, {0.55f, "OnEndAttack"}}}};
    AnimatorState shot{"Shot", {"shot", 0.3f, false, {{0.05f, "Shoot"}, {0.25f, "OnEndAttack"}}}};
    AnimatorState stunned{"Hit", {"hit", 0.8f, false, {{0.8f, "OnEndHit"}}}};
    // There is no event to end this clip, so the body stays down until the die flag is cleared
    // elsewhere.
    AnimatorState dead{"Die", {"die", 1.2f, false, {}}};
    AnimatorState meal{"Eat", {"eat", 1.0f, false, {{0.6f, "ConsumeFood"}, {1.0f, "EndEat"}}}};
    AnimatorState putting{"Put", {"put", 0.6f, false, {{0.6f, "EndPutItem"}}}};
    // Falls back to the first state if no default is named. It is read before the new states are
    // added, or an empty controller would take the swing as its home.
    const std::string home = c.defaultState.empty() && !c.states.empty() ? c.states[0].name : c.defaultState;
    // Each action returns home once its own flag is off, so the end event of the clip has to lead
    // to that flag being cleared.
    swing.transitions = {{home, {{AnimatorConditionMode::IfNot, attack}}}};
    shot.transitions = {{home, {{AnimatorConditionMode::IfNot, attack}}}};
    stunned.transitions = {{home, {{AnimatorConditionMode::IfNot, hit}}}};
    dead.transitions = {{home, {{AnimatorConditionMode::IfNot, die}}}};
    meal.transitions = {{home, {{AnimatorConditionMode::IfNot, eat}}}};
    putting.transitions = {{home, {{AnimatorConditionMode::IfNot, put}}}};

    // Order matters, because a shot and a swing share the attack flag. With a blend id of 2 the
    // test for more than 1.5 passes and "Shot" is taken; with 1 it fails and "Attack" follows.
    const std::vector<engine::AnimatorStateTransition> ways = {
        {"Shot", {{AnimatorConditionMode::If, attack}, {AnimatorConditionMode::Greater, blend, 1.5f}}},
        {"Attack", {{AnimatorConditionMode::If, attack}}},
        {"Eat", {{AnimatorConditionMode::If, eat}}},
        {"Put", {{AnimatorConditionMode::If, put}}},
    };
    // Put in front, so that an action wins over the transitions a state already had. The new
    // states are not in the list yet and get none of these ways: a swing has to return home before
    // a meal can start.
    for (auto& state : c.states) state.transitions.insert(state.transitions.begin(), ways.begin(), ways.end());
    // Death first, then the stun's hit, from wherever the body is.
    c.anyStateTransitions.insert(c.anyStateTransitions.begin(),
                                 {{"Die", {{AnimatorConditionMode::If, die}}},
                                  {"Hit", {{AnimatorConditionMode::If, hit}, {AnimatorConditionMode::IfNot, die}}}});
    // Added last, after the loop above has gone through the existing states.
    c.states.insert(c.states.end(), {swing, shot, stunned, dead, meal, putting});
}

void ArmBody(GameObject* bodyRoot, engine::Transform* hand, Tarnwick::pThirdPersonAction* action) {
    GameObject* box = GameObject::Create("HitBox", hand);
    box->SetLayer(6);
    // With a depth of 1.4 centred 0.7 ahead, the box reaches from the hand to 1.4 in front of it.
    box->transform()->SetLocalPosition(Vector3(-0.2f, 0, 0.7f));
    auto* trigger = box->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize(Vector3(1.2f, 1.4f, 1.4f));
    trigger->SetEnabled(false);  // closed until a swing's hit frame
    // A trigger without a body never meets static trees and doors.
    box->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* hitBox = box->AddComponent<Tarnwick::PlayerTakeDamage>();
    hitBox->attackCollider = trigger;
    // Sits on the body's root, not on the hand, and passes the clip events on to the hit box and
    // the action handler.
    auto* events = bodyRoot->AddComponent<Tarnwick::PlayerAnimation>();
    events->playerTakeDamage = hitBox;
    events->actions = action;
}

// Call this after the skins and the action component are assigned: the action pointer is copied
// into every receiver, and empty skin entries are skipped.
void ArmPlayer(Tarnwick::pThirdPersonController* player) {
    if (!player) return;
    player->_craftHandle = player->gameObject()->AddComponent<PlayerCraftHandle>();
    for (const auto& ref : player->_playerSkin) {
        Tarnwick::PlayerSkin* skin = ref.get();
        if (!skin) continue;
        engine::Transform* hand = nullptr;
        // Passing true includes inactive objects, so bodies and guns that are switched off are
        // prepared as well. The search does not stop at a match, so the last "RightHand" counts.
        for (engine::Transform* t : skin->GetComponentsInChildren<engine::Transform>(true))
            if (t->gameObject()->name() == "RightHand") hand = t;
        // A body without that hand gets neither hit box nor event receiver, yet its guns are still
        // set up below.
        if (hand) ArmBody(skin->gameObject(), hand, player->_pThirdPersonAction.get());
        // Each gun must already carry its weaponID, as that id selects the row.
        for (Gun* gun : skin->GetComponentsInChildren<Gun>(true)) SetUpGun(*gun, gun->weaponID);
    }
}

void PlaceStarterGun(const engine::Vector3& campfire) {
    // Offsets from the fire, half a unit up. On the ground plane the gun lies about 1.98 away and
    // the ammunition about 2.14.
    const std::pair<const char*, Vector3> placed[] = {
        {"Item_Revolver", Vector3(1.4f, 0.5f, 1.4f)},
        {"Item_Revolver_Ammo", Vector3(-1.3f, 0.5f, 1.7f)},  // a little farther: a gun looted later would reset the rounds
    };
    for (const auto& [name, offset] : placed) {
        // The item templates must be registered by now. If one is missing, the error is logged and
        // the other item is still placed.
        const engine::Prefab* templ = engine::Resources::LoadPrefab(name);
        GameObject* go = templ ? engine::Instantiate(templ) : nullptr;
        if (!go) {
            engine::EngineLog::Errorf("no template {} for the starter gun", name);
            continue;
        }
        go->transform()->SetPosition(campfire + offset);
    }
}

}  // namespace content
