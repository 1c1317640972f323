#include "game/creatures/Bot/BushListManager.h"

#include "game/world/Bush/BushScript.h"

void BushListManager::Awake() {
    _bushLevels = {{0, &Lv_0}, {1, &Lv_1}, {2, &Lv_2}, {3, &Lv_3}, {4, &Lv_4}, {5, &Lv_5}, {6, &Lv_6}};
}
