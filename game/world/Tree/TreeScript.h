#pragma once
// A choppable tree: counts the hits of one weapon, falls with physics, breaks into logs once still
// and leaves the map.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/Configs/ObjectPoolTypes.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/ScriptData/LevelCampfire.h"
#include "game/creatures/PlayerAI/ITarget.h"

struct ChangeNoelEvent;

class TreeScript : public engine::Component, public ::ITarget {
public:
    float treeHp = 0;
    TreeType treeType = TreeType::Small_Tree_1;
    engine::Ref<engine::Collider> treeCollider;
    engine::Ref<engine::Collider> treeBaseCollider;
    engine::Ref<engine::Collider> treeBodyCollider;
    engine::Ref<engine::Rigidbody> treeBodyRb;
    engine::Ref<engine::GameObject> SnowBase, SnowStump, NormalBase, NormalStump;
    engine::Vector3 treeBodyOG_Pos;
    GlobalItemID previouslyUsedWeapon = GlobalItemID::None;
    float og_yPos = 0;
    float logSpawnRadius = 5;
    int logsToSpawn = 0;
    int newLogsToSpawn = 0;
    LevelCampfire _LvCampFire = LevelCampfire::Level_0;
    bool reuse = false;
    engine::Tween beingHitAnimation;

    // How long a felled trunk may keep moving before it breaks into logs anyway.
    static constexpr float kStillTimeout = 10.0f;

    float _treeHp() const { return treeHp; }
    void _treeHp(float value) { treeHp = value; }

    // Run once at scene start by the tree list.
    void Init();
    // One hit of `weapon`; isPlayer: the player's swing (experience and the extra-wood booster).
    virtual void ReceiveDamage(GlobalItemID weapon, bool isPlayer);
    void ChangeCollision(bool enableCollision);
    static bool IsBigTree(TreeType type) { return static_cast<int>(type) <= 2; }
    static bool IsSmallTree(TreeType type) { return static_cast<int>(type) >= 3 && static_cast<int>(type) <= 5; }
    bool IsBigTree() const { return IsBigTree(treeType); }

    bool IsSelected() const override { return _isSelected; }
    void IsSelected(bool value) override { _isSelected = value; }
    bool UnValiable() const override { return _unValiable; }
    void UnValiable(bool value) override { _unValiable = value; }

    void OnChangeEventNoel(ChangeNoelEvent& e);

    void OnEnable() override;
    void OnDisable() override;

private:
    void BeingHitAnimation();
    void ChoppedDown(bool IsPlayer);
    void SpawnItems();
    engine::Routine WaitForTreeFall();
    engine::Routine DespawnTree();

    bool TrunkStill() const;

    double fallGiveUp_ = 0;
    bool ogRecorded_ = false;
    bool _isSelected = false;
    bool _unValiable = false;
    bool subscribed_ = false;
};
