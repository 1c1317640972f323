/*
 * Gives code one constant for each animator parameter, as compile-time views of string literals
 * that need no allocation. The constant's name is no guide to its text: IS_EATING is "Eating",
 * while IS_DIE and E_IS_DEAD are "IsDie" and "IsDeath". Changing a text changes which parameter is
 * addressed.
 */
#pragma once
// Animator parameter names shared by the player, bots, enemies, lost children and vehicles.
// Names containing a double underscore are spelled with single ones (C++ reserves them).
#include <string_view>

struct AnimatorParameters {
    static constexpr std::string_view IS_MOVE = "IsMove";
    static constexpr std::string_view IS_JUMP = "IsJump";
    static constexpr std::string_view IS_ATTACK = "IsAttack";
    static constexpr std::string_view IDLE = "Idle";
    static constexpr std::string_view BLEND_IDLE_ID = "Blend_Idle_ID";
    static constexpr std::string_view BLEND_MOVE_ID = "Blend_Move_ID";
    static constexpr std::string_view BLEND_ATTACK_ID = "Blend_Attack_ID";
    static constexpr std::string_view BLEND_GUN_ID = "Blend_Gun_ID";
    static constexpr std::string_view IS_HIT = "IsHit";
    static constexpr std::string_view IS_DIE = "IsDie";
    static constexpr std::string_view IS_ATTACK_2 = "IsAttack2";
    static constexpr std::string_view ATK_SPEED = "ATK_Speed";
    static constexpr std::string_view IS_EATING = "Eating";
    static constexpr std::string_view IS_PUT_ITEM = "PutItem";
    static constexpr std::string_view IS_Holding_Gun = "NeedHoldGun";
    static constexpr std::string_view IS_Holding_Flash_Light = "HoldingFlashLight";
    static constexpr std::string_view E_IS_DEAD = "IsDeath";
    static constexpr std::string_view E_IS_RUN = "Moving";
    static constexpr std::string_view E_IS_ATTACK = "Atk";
    static constexpr std::string_view E_IS_SCARE = "Stun";
    // Same text as BLEND_MOVE_ID, but a separate constant, so editing one does not change the
    // other.
    static constexpr std::string_view E_BLEND_MOVE_ID = "Blend_Move_ID";
    // Shares its text with IS_MOVE, whereas E_IS_RUN is "Moving"; the running constants are not
    // interchangeable.
    static constexpr std::string_view KID_IS_RUN = "IsMove";
    static constexpr std::string_view KID_IS_SCARE = "Scare";
};
