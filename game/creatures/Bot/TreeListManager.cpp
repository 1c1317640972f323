#include "game/creatures/Bot/TreeListManager.h"

#include "game/world/Tree/TreeScript.h"

void TreeListManager::Awake() { _treeLevels = {&Lv_0, &Lv_1, &Lv_2, &Lv_3, &Lv_4, &Lv_5, &Lv_6}; }

void TreeListManager::Start() {
    for (List* list : _treeLevels) {
        if (!list) continue;
        for (const auto& tree : *list)
            if (tree) tree->Init();
    }
}
