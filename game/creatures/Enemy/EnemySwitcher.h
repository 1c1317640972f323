#pragma once
// Switches a creature between its normal and its Christmas model set, at each spawn and when the
// Christmas switch changes while it is enabled.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/Event/ChangeNoelEvent.h"
#include "game/creatures/Enemy/SwitchEInfor.h"

class Enemy;

class EnemySwitcher : public engine::Component {
public:
    SwitchEInfor OriginalEnemy;
    SwitchEInfor OtherEnemy;
    engine::Ref<Enemy> CurrentEnemy;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SwitchOnSpawn(bool isNoel);
    void SetUp(const SwitchEInfor& info);
    void Switch(ChangeNoelEvent& e);
};
