/*
 * Ties the objects and components of one creature model to a creature kind. It is data without
 * logic, and id starts as Chicken, so an entry left unset reads as that kind.
 */
#pragma once
// One model set of a creature with a Christmas look.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/ScriptData/EnemyID.h"

namespace engine {
// Only references to these types are held, so declaring them is enough here.
class Animator;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
class EnemyAttackRange;
class Outline;

struct SwitchEInfor {
    EnemyID id = EnemyID::Chicken;
    engine::Ref<engine::GameObject> Model;
    engine::Ref<engine::ParticleSystem> StunEffect;
    engine::Ref<engine::SpriteRenderer> HpBar;
    engine::Ref<engine::GameObject> HpBarParent;
    engine::Ref<engine::GameObject> Tick;
    engine::Ref<EnemyAttackRange> AtkRange;
    engine::Ref<Outline> Outline_;
    engine::Ref<engine::Animator> Animator_;
};
