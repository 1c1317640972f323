/*
 * Reacts to what enters and leaves the player's sight trigger. Items are kept in a list of those
 * in range, doors are opened, and a kid not yet rescued becomes the controller's current one, with
 * its outline and the rescue button shown. Leaving undoes the item and kid parts, while doors are
 * left as they are.
 */
#include "game/player/CharacterController/PlayerSight.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/Controllers/GameController.h"
#include "game/creatures/MissingKid/Kid.h"
#include "game/player/CharacterController/pThirdPersonController.h"
#include "game/ui/Guidance/ScrollingArrow.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Constructions/DoorScript.h"

namespace {
constexpr const char* kDoorTag = "Door";
constexpr const char* kKidTag = "KId";
}  // namespace

Tarnwick::pThirdPersonController* PlayerSight::Controller() const {
    // The controller above this object comes first; the hub's one is the fallback.
    if (auto* c = GetComponentInParent<Tarnwick::pThirdPersonController>()) return c;
    auto* hub = Tarnwick::GameController::Instance();
    return hub ? hub->_pThirdPersonController.get() : nullptr;
}

void PlayerSight::Awake() {
    _itemsInRange.reserve(32);  // a clearing's worth of loot: the first items in reach take no new block
}

void PlayerSight::ShowRescueButton(bool shown) {
    UIMainManager* ui = UIMainManager::Instance();
    InGamePanel* panel = ui ? ui->inGamePanel.get() : nullptr;
    if (panel && panel->btnRecuse) panel->btnRecuse->gameObject()->SetActive(shown);
}

void PlayerSight::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    // Once each: a pooled item returned and reused between two steps enters again without leaving.
    if (Item* item = other->GetComponent<Item>();
        item && std::none_of(_itemsInRange.begin(), _itemsInRange.end(),
                             [item](const engine::Ref<Item>& r) { return r.get() == item; }))
        _itemsInRange.emplace_back(item);

    if (other->CompareTag(kDoorTag)) {
        if (auto* door = other->GetComponent<DoorScript>()) door->Open();
    }

    if (other->CompareTag(kKidTag)) {
        Kid* kid = other->GetComponent<Kid>();
        // A rescued kid is ignored here and on exit, so neither touches the button or the current
        // kid on its account.
        if (!kid || kid->_isRescued) return;
        if (kid->outLine) kid->outLine->SetEnabled(true);
        ShowRescueButton(true);
        if (auto* player = Controller()) {
            player->_currentKid = kid;
            if (player->_scrollingArrow) player->_scrollingArrow->gameObject()->SetActive(false);
        }
    }
}

void PlayerSight::OnTriggerExit(engine::Collider* other) {
    if (!other) return;
    if (Item* item = other->GetComponent<Item>()) {
        auto it = std::find_if(_itemsInRange.begin(), _itemsInRange.end(),
                               [item](const engine::Ref<Item>& r) { return r.get() == item; });
        // The item may not be in the list, and erasing end() is undefined.
        if (it != _itemsInRange.end()) _itemsInRange.erase(it);
        auto* player = Controller();
        // An item out of reach must not stay selected, so the highlight and the controller's
        // reference are dropped together.
        if (player && player->_currentSelected.get() == item) {
            item->UnSelected();
            player->_currentSelected = nullptr;
        }
    }

    if (other->CompareTag(kKidTag)) {
        Kid* kid = other->GetComponent<Kid>();
        if (!kid || kid->_isRescued) return;
        if (auto* player = Controller()) player->_currentKid = nullptr;
        if (kid->outLine) kid->outLine->SetEnabled(false);
        ShowRescueButton(false);
    }
}
