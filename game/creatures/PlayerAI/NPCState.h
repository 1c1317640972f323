#pragma once
// A bot's activity: written by the states on entry, read by the decision. 0 to 7 also name the
// rows of the decision table.
enum class NPCState {
    ChopTree = 0,
    UpgradeCampfire = 1,
    HuntAnimal = 2,
    CollectFruit = 3,
    UpgradeEquip = 4,
    Wander = 5,
    Patrol = 6,
    MoveToTree = 7,
    ScanItem = 8,
    LootItem = 9,
    MoveToLoot = 10,
    Die = 11,
    SelectTarget = 12,
    RunToCampFire = 13,
    Idle = 14,
    RunAway = 15,
};

// One row of the decision table.
struct AIBehavior {
    NPCState Type = NPCState::Wander;
    int Priority = 0;
    float Chance = 0;
};
