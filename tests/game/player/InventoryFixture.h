/*
 * Extends the player fixture with the objects that inventory and quick bar tests need and connects
 * them to the hub, the player and the UI. The constructor fills the weapon table, then creates and
 * wires the components within one lifecycle batch, and last starts listening for inventory events.
 * The replaced display and placement record what is asked of them and then run the real code, so
 * tests can check both the request and its effect. The helpers turn the bar, the selection and the
 * stacks into plain values to compare.
 */
#pragma once
// The player with an inventory and the head-up display's quick bar of seven slots.
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Event/UpdateInventoryEvent.h"
#include "game/player/Construction/PlayerContruction.h"
#include "game/player/Item/BulletCount.h"
#include "game/player/Item/QuickBarManager.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "packages/core/EventManager/EventManager.h"
#include "tests/game/player/PlayerFixture.h"

namespace playertest {

// The display, counting the button refreshes the quick bar asks for.
struct CountingHud : InGamePanel {
    // Counts first and then calls the base, so the buttons still refresh as they do in the game.
    void ActivateButton() override {
        ++activateButtonCalls;
        InGamePanel::ActivateButton();
    }
    void PlayUpgradeEffect() override {
        ++upgradeEffectCalls;
        InGamePanel::PlayUpgradeEffect();
    }
    int activateButtonCalls = 0;
    int upgradeEffectCalls = 0;
};

// Placement without ghosts, keeping the kind last asked for.
struct RecordingPlacement : PlayerContruction {
    void ActiveContruction(ProductID id) override {
        // Kept before the base runs, so the request is recorded even if placement refuses it. It
        // keeps the last kind and does not return to None when placement ends.
        activeContruction = id;
        PlayerContruction::ActiveContruction(id);
    }
    ProductID activeContruction = ProductID::None;
};

using Item_ = Tarnwick::InventoryItem;

inline std::shared_ptr<Item_> Entry(ItemType type, GlobalItemID id, int number) {
    return std::make_shared<Item_>(Item_{type, id, number});
}

inline std::string Compact(std::string s) {
    // The lambda takes an unsigned char because std::isspace is undefined for negative values,
    // which a plain char can hold. Whitespace inside quoted text is removed too.
    s.erase(std::remove_if(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); }), s.end());
    return s;
}

class InventoryTest : public PlayerTest {
protected:
    InventoryTest() {
        // A reference, so the assignment fills the game manager's own table. The 30 in the ShotGun
        // row and the 20 in the Shield_1 row are what weapon slots show as "+30" and "+20". An id
        // without a row here, such as Saw_Bat, has no bonus to show and cannot be handed out.
        auto& w = gm->data.rawWeaponData.rawWPs;
        w = {{WeaponID::Axe_1, 1, 10, 0, 1, 1, 0},   {WeaponID::Axe_2, 1, 12, 0, 1, 1, 0},
             {WeaponID::Spear, 1, 15, 0, 0, 0, 0},   {WeaponID::Shield_1, 1, 0, 20, 0, 0, 0},
             {WeaponID::ShotGun, 1, 30, 0, 0, 0, 0}, {WeaponID::CrossBow, 1, 20, 0, 0, 0, 0}};
        {
            engine::Lifecycle::Batch batch;
            inventory = playerObject->AddComponent<PlayerInventory>();
            // The hub and the player must point to the same inventory, or changes made through one
            // would be missed through the other.
            hub->_playerInventory = inventory;
            player->_playerInventory = inventory;
            placement = engine::GameObject::Create("Placement")->AddComponent<RecordingPlacement>();
            hub->_contruction = placement;
            auto* hudObject = engine::GameObject::Create("HUD");
            hud = hudObject->AddComponent<CountingHud>();
            ui->inGamePanel = hud;
            hud->slotNumber = engine::GameObject::Create("Capacity", hudObject->transform())->AddComponent<engine::Text>();
            hud->BulletCount = engine::GameObject::Create("Ammo", hudObject->transform())->AddComponent<BulletCount>();
            bar = engine::GameObject::Create("QuickBar", hudObject->transform())->AddComponent<Tarnwick::QuickBarManager>();
            hud->quickBarManager = bar;
            for (int i = 0; i < 7; ++i) {
                auto* slotObject = engine::GameObject::Create("Slot" + std::to_string(i), bar->transform());
                auto* slot = slotObject->AddComponent<Tarnwick::SlotCustom>();
                // The index matches the slot's place in bar->slots. S() looks slots up by place
                // while Selected() returns the index, so the two must agree.
                slot->index = i;
                slot->icon = engine::GameObject::Create("Icon", slotObject->transform())->AddComponent<engine::Image>();
                slot->txtNum = engine::GameObject::Create("Num", slotObject->transform())->AddComponent<engine::Text>();
                slot->objSelect = engine::GameObject::Create("Select", slotObject->transform());
                bar->slots.emplace_back(slot);
            }
        }
        Ostrel::Core::EventManager::Instance().AddListener<UpdateInventoryEvent>(this, &InventoryTest::OnInventory);
    }
    ~InventoryTest() override {
        // The event manager is shared by all tests, so a listener left behind would point to a
        // destroyed fixture.
        Ostrel::Core::EventManager::Instance().RemoveListener<UpdateInventoryEvent>(this, &InventoryTest::OnInventory);
    }
    void OnInventory(UpdateInventoryEvent&) { ++raises; }

    engine::MemoryPreferencesStore& Store() const {
        return static_cast<engine::MemoryPreferencesStore&>(engine::PlayerPrefs::Store());
    }
    // There is no bounds check; i must be from 0 to 6.
    Tarnwick::SlotCustom& S(int i) const { return *bar->slots[static_cast<std::size_t>(i)]; }
    // The ids on the bar, 43 for an empty slot.
    std::vector<int> Bar() const {
        std::vector<int> ids;
        // isUsed decides, not the id, so an id left in an unused slot is still reported as 43.
        for (const auto& s : bar->slots) ids.push_back(s->isUsed ? static_cast<int>(s->itemID) : 43);
        return ids;
    }
    int Selected() const {
        // Gives -1 when no slot is selected, the index when exactly one is, and -2 when there are
        // more. With slots 2 and 4 selected, found goes from -1 to 2 and then to -2, where it
        // stays.
        int found = -1;
        for (const auto& s : bar->slots)
            if (s->isSelected) found = found == -1 ? s->index : -2;
        return found;
    }
    std::string Qb() const { return Compact(engine::PlayerPrefs::GetString("Q_b")); }
    std::vector<int> Stacks() const {
        std::vector<int> ids;
        for (const auto& s : inventory->Inventory) ids.push_back(static_cast<int>(s->itemID));
        return ids;
    }

    PlayerInventory* inventory = nullptr;
    CountingHud* hud = nullptr;
    RecordingPlacement* placement = nullptr;
    Tarnwick::QuickBarManager* bar = nullptr;
    // Counts the inventory events received since the fixture was built.
    int raises = 0;
};

}  // namespace playertest
