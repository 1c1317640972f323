/*
 * Three byte-sized enumerations for pooled trees, bullets and effects, each spelled as a member
 * list that GAME_ENUM takes and that is undefined right after. The pool's template vectors are
 * ordered by these numbers, so renumbering or inserting a member means reordering the matching
 * list too.
 */
#pragma once
// Identifiers of the pooled families that have no item identifier of their own.
#include <cstdint>

#include "game/core/Item/GameEnum.h"

#define GAME_TREE_TYPE_MEMBERS(X) \
    X(Big_Tree_1, 0) X(Big_Tree_2, 1) X(Big_Tree_3, 2) X(Small_Tree_1, 3) X(Small_Tree_2, 4) X(Small_Tree_3, 5)
GAME_ENUM(TreeType, std::uint8_t, GAME_TREE_TYPE_MEMBERS);
#undef GAME_TREE_TYPE_MEMBERS

#define GAME_BULLET_ID_MEMBERS(X) \
    X(Bolt, 0) X(ShotGun, 1) X(FrozenShuriken, 2) X(SnowBall, 3) X(Revolver, 4) X(RayGun, 5)
GAME_ENUM(BulletID, std::uint8_t, GAME_BULLET_ID_MEMBERS);
#undef GAME_BULLET_ID_MEMBERS

namespace Tarnwick {
#define GAME_EFFECT_TYPE_MEMBERS(X)                                                                 \
    X(None, 0) X(vfx_Smoke, 1) X(vfx_Blood, 2) X(vfx_Bolt, 3) X(vfx_Shotgun, 4) X(vfx_SnowBall, 5) \
    X(vfx_Shuriken, 6) X(Vfx_Ray, 7) X(vfx_Revolver, 8)
GAME_ENUM(EffectType, std::uint8_t, GAME_EFFECT_TYPE_MEMBERS);
#undef GAME_EFFECT_TYPE_MEMBERS
}  // namespace Tarnwick
