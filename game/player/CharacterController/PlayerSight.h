#pragma once
// The player's pickup trigger: the items in reach. Items only (doors and lost children come with
// the sight's own work).
#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/core/Item/Item.h"

class PlayerSight : public engine::Component {
public:
    // Duplicates allowed: an item entering twice is listed twice.
    std::vector<engine::Ref<Item>> _itemsInRange;

    void OnTriggerEnter(engine::Collider* other) override {
        if (Item* item = other ? other->GetComponent<Item>() : nullptr) _itemsInRange.emplace_back(item);
    }
    void OnTriggerExit(engine::Collider* other) override {
        Item* item = other ? other->GetComponent<Item>() : nullptr;
        if (!item) return;
        auto it = std::find_if(_itemsInRange.begin(), _itemsInRange.end(),
                               [item](const engine::Ref<Item>& r) { return r.get() == item; });
        if (it != _itemsInRange.end()) _itemsInRange.erase(it);
    }
};
