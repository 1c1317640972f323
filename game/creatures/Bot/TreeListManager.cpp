/*
 * Initialises the listed trees at scene start and later hands out random free ones, preferring
 * those near the player. Awake must run first, since both Start and GetRandomTree reach the lists
 * through the pointers it stores. A tree handed out is marked as selected, which keeps it out of
 * later draws while the mark stands.
 */
#include "game/creatures/Bot/TreeListManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/Controllers/GameController.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/world/Tree/TreeScript.h"

void TreeListManager::Awake() { _treeLevels = {&Lv_0, &Lv_1, &Lv_2, &Lv_3, &Lv_4, &Lv_5, &Lv_6}; }

void TreeListManager::Start() {
    for (List* list : _treeLevels) {
        if (!list) continue;
        for (const auto& tree : *list)
            if (tree) tree->Init();
    }
}

TreeScript* TreeListManager::GetRandomTree(int level, float priorityRadius) {
    // Before Awake the pointers are null, so a request then gives null as well.
    if (level < 0 || level > 6 || !_treeLevels[static_cast<std::size_t>(level)]) return nullptr;
    const List& list = *_treeLevels[static_cast<std::size_t>(level)];
    if (list.empty()) return nullptr;
    auto* hub = Tarnwick::GameController::Instance();
    engine::Transform* player = hub && hub->_pThirdPersonController ? hub->_pThirdPersonController->transform() : nullptr;
    candidates_.clear();
    near_.clear();
    for (const auto& ref : list) {
        TreeScript* tree = ref.get();
        // Felled trees never stand again: they count as missing.
        if (!tree || !tree->gameObject()->activeInHierarchy() || tree->UnValiable() || tree->IsSelected()) continue;
        candidates_.push_back(tree);
        // Near trees go into both lists, so near_ is a subset of candidates_. Without a player it
        // stays empty.
        if (player && engine::Vector3::Distance(tree->transform()->position(), player->position()) <= priorityRadius)
            near_.push_back(tree);
    }
    if (candidates_.empty()) return nullptr;
    // With 12 free trees and 2 of them in the radius, the draw is between those 2; with none in
    // the radius it is among all 12.
    const auto& pool = near_.empty() ? candidates_ : near_;
    TreeScript* tree = pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
    tree->IsSelected(true);
    return tree;
}
