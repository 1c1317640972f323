/*
 * Tests what the survivor builds and what the map brings along, all in the real game scene: saved
 * constructions, placing one through its ghost, buildings that appear by day, a locked door and
 * bear traps. Seed writes the records and has to run before StartGame. After that the tests act
 * through events, key triggers and direct calls, let the scene run briefly, and compare the
 * standing objects with the saved text. PdM holds groups of five numbers, with the id first and
 * the position next in hundredths of a metre; mQty holds pairs of id and quantity.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyBindings.h"
#include "engine/physics/Physics.h"
#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "packages/core/EventManager/EventManager.h"
#include "game/core/Controllers/TimeController.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Managers/GameManager.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/player/Construction/FakeContruction.h"
#include "game/player/Construction/PlayerContruction.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/ui/InGamePanel/InGamePanel.h"
#include "game/ui/InfoPanel/InfoPanel.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Constructions/BearTrap.h"
#include "game/world/Constructions/Bed.h"
#include "game/world/Constructions/ConstructionManager.h"
#include "game/world/Constructions/DoorScript.h"
#include "game/world/Constructions/ProductManager.h"
#include "game/world/Constructions/Torch.h"
#include "tests/content/GameSceneFixture.h"

namespace {

using engine::PlayerPrefs;
using engine::Vector3;

class ConstructionsSceneTest : public testsupport::GameSceneFixture {
protected:
    // Passing null leaves PdM unwritten, so the scene starts without any saved construction.
    void Seed(const char* pdm) {
        PlayerPrefs::SetString("st", testsupport::kHardyStats);
        if (pdm) PlayerPrefs::SetString("PdM", pdm);
    }
    // Leaves out objects that are inactive in the hierarchy, so that only constructions standing
    // on the map are counted.
    template <class T>
    std::vector<T*> Standing() const {
        std::vector<T*> out;
        for (auto* go : engine::FindObjectsOfType<T>())
            if (go->gameObject()->activeInHierarchy()) out.push_back(go);
        return out;
    }
    PlayerContruction* Placement() const { return hub->_contruction.get(); }
    engine::GameObject* PutDownButton() const {
        return UIMainManager::Instance()->inGamePanel->btnPutDown->gameObject();
    }
    // The alpha of the hour text serves as the sign for a sun dial: 1 when one stands and 0 when
    // none does.
    static float ClockAlpha() { return UIMainManager::Instance()->infoPanel->timeText->color().a; }
};

TEST_F(ConstructionsSceneTest, SavedBedsAndDialApplyOnceAndBadRecordsAreDropped) {
    // Five groups of five values. Those starting with 5, 6 and 10 are kept and make the two beds
    // and the sun dial; those starting with 14 and x are dropped.
    Seed("5,300,0,500,9000,6,-300,0,500,0,14,1,2,3,4,10,0,0,-1500,0,x,1,2,3,4");
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(Standing<Bed>().size(), 2u);
    // One for each of the two beds.
    EXPECT_EQ(hub->_timeController->dayIncrementBonus, 2);
    EXPECT_FLOAT_EQ(ClockAlpha(), 1.0f) << "a sun dial stands";
    // A second run start raises the update again: each bed adds its bonus once.
    CraftItemSelfUpdate again(1);
    Ostrel::Core::EventManager::Instance().Raise(again);
    EXPECT_EQ(hub->_timeController->dayIncrementBonus, 2);
    EXPECT_FLOAT_EQ(ClockAlpha(), 1.0f);
    hub->productManager->SaveData();
    // The saved text holds just the three good groups, in their old order, so the bad ones do not
    // come back at the next start.
    EXPECT_EQ(PlayerPrefs::GetString("PdM"), "5,300,0,500,9000,6,-300,0,500,0,10,0,0,-1500,0");
}

TEST_F(ConstructionsSceneTest, AGhostShowsOnTheBarKeyAndGPutsTheConstructionDownFacingTheSurvivor) {
    Seed(nullptr);
    ASSERT_TRUE(StartGame());
    EXPECT_FLOAT_EQ(ClockAlpha(), 0.0f) << "no sun dial, no hour";
    Teleport({0, 1, -15}, 0.5);
    // The turn of 90 degrees is what the placed torch is later compared with.
    PlayerTransform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    auto* inventory = hub->PlayerInventory();
    // Three torches, so that two are left after one is put down and the ghost has a reason to
    // stay. No key is pressed here: adding them to the inventory is enough to bring the ghost up.
    inventory->AddContruction(std::make_shared<Tarnwick::InventoryItem>(
        Tarnwick::InventoryItem{ItemType::Product, GlobalItemID::Torch, 3}));
    RunFor(0.3, 0.05f);
    ASSERT_TRUE(Placement()->isHoldingContruction);
    FakeContruction* ghost = Placement()->CurrFake.get();
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->productID, ProductID::Torch);
    EXPECT_TRUE(ghost->gameObject()->activeInHierarchy());
    EXPECT_FALSE(ghost->Blocked());
    EXPECT_TRUE(PutDownButton()->activeSelf());

    // Copied before the key is pressed, because the ghost lives on afterwards and may move.
    const Vector3 at = ghost->transform()->position();
    // The cast is unchecked, so it holds only while the tests run on the in-memory store. That
    // store counts its flushes, which the next check needs.
    auto& store = static_cast<engine::MemoryPreferencesStore&>(PlayerPrefs::Store());
    const int flushes = store.flushCount();
    engine::KeyBindings::Trigger(engine::KeyCode::G);
    // The inventory, the bar and both registry keys reach the store in one flush.
    EXPECT_EQ(store.flushCount(), flushes + 1);
    RunFor(0.3, 0.05f);
    auto torches = Standing<Torch>();
    ASSERT_EQ(torches.size(), 1u);
    EXPECT_NEAR(torches[0]->transform()->position().x, at.x, 0.01f);
    EXPECT_NEAR(torches[0]->transform()->eulerAngles().y, 90.0f, 0.5f);
    EXPECT_EQ(inventory->GetCountContruction(GlobalItemID::Torch), 2);
    EXPECT_TRUE(Placement()->isHoldingContruction);  // two left: the ghost stays
    // rfind with position 0 can match only at the very start, so this asks whether the text begins
    // with a group of id 15, the torch.
    EXPECT_EQ(PlayerPrefs::GetString("PdM").rfind("15,", 0), 0u);

    // The torch just placed stands in the ghost's way: red, no button, and G places nothing.
    RunFor(0.3, 0.05f);
    EXPECT_TRUE(ghost->Blocked());
    EXPECT_FALSE(PutDownButton()->activeSelf());
    // Called directly, not through the button, so the refusal has to come from the placement
    // itself.
    Placement()->PutContructionOnGround();
    EXPECT_EQ(Standing<Torch>().size(), 1u);
    EXPECT_EQ(inventory->GetCountContruction(GlobalItemID::Torch), 2);

    // Walking on frees it.
    Teleport({0, 1, -25}, 0.5);
    EXPECT_FALSE(ghost->Blocked());
    EXPECT_TRUE(PutDownButton()->activeSelf());
}

TEST_F(ConstructionsSceneTest, BuildingsAppearOnTheirDayAndTheCabinDoorWantsTheKey) {
    Seed(nullptr);
    ASSERT_TRUE(StartGame());
    auto managers = engine::FindObjectsOfType<ConstructionManager>();
    ASSERT_EQ(managers.size(), 1u);
    // Day 1: the tower waits as rubble.
    ASSERT_EQ(managers[0]->constructionsToCheck.size(), 1u);
    auto* tower = managers[0]->constructionsToCheck[0].get();
    EXPECT_EQ(tower->GetDayToAppear(), 3);
    EXPECT_TRUE(tower->fakeObject->activeSelf());
    // The event is raised by hand, which brings day 3 to the buildings without running the clock
    // through the days between.
    UpdateDay day3(3);
    Ostrel::Core::EventManager::Instance().Raise(day3);
    EXPECT_FALSE(tower->fakeObject->activeSelf());
    EXPECT_TRUE(managers[0]->constructionsToCheck.empty());

    DoorScript* cabin = nullptr;
    // Other doors can be in the scene; this one is known by its root object and by needing a key.
    // If several fit, the last is taken.
    for (auto* d : engine::FindObjectsOfType<DoorScript>())
        if (d->transform()->root()->gameObject()->name() == "ConstructionManager" && d->NeedKey) cabin = d;
    ASSERT_NE(cabin, nullptr);
    EXPECT_FALSE(cabin->doorOcclusionPortal->open());
    // Tried without a key first, so the later success can be put down to the key.
    cabin->Open();
    EXPECT_FALSE(cabin->doorState);
    auto* inventory = hub->PlayerInventory();
    inventory->AddItem(std::make_shared<Tarnwick::InventoryItem>(Tarnwick::InventoryItem{ItemType::Other, GlobalItemID::Key, 1}));
    hub->_pThirdPersonController->CustomItemOnRightHand(ItemType::Other, GlobalItemID::Key);
    cabin->Open();
    EXPECT_TRUE(cabin->doorState);
    EXPECT_TRUE(cabin->doorOcclusionPortal->open());
    // Opening uses the key up: one was added and none is left.
    EXPECT_EQ(inventory->GetCount(GlobalItemID::Key), 0);
    RunFor(0.6, 0.05f);
    // A turn of 260 degrees is the same as one of -100, so the door has swung 100 degrees the
    // negative way.
    EXPECT_NEAR(cabin->transform()->localEulerAngles().y, 260.0f, 0.5f);
}

TEST_F(ConstructionsSceneTest, ATrapIsUsedUpByTheFirstCreatureInAStepAndABossLeavesItUnhurt) {
    // Two saved traps in the open, two crafted.
    Seed("13,-600,0,1700,0,13,-600,0,1000,0");
    // Id 13 with a quantity of 2, to match the two traps in PdM. Both records must shrink together
    // when a trap is used.
    PlayerPrefs::SetString("mQty", "13,2");
    ASSERT_TRUE(StartGame());
    ASSERT_EQ(Standing<BearTrap>().size(), 2u);
    auto& pool = Tarnwick::GameManager::Instance()->objectPool;
    // SetInfor runs before the creature is handed back, so the health noted by the caller is the
    // value it starts with. Null means that the pool gave no object or one without an Enemy.
    auto creature = [&](EnemyID id, const Vector3& at) {
        engine::GameObject* go = pool.GetEnemy(id, at);
        Enemy* e = go ? go->GetComponent<Enemy>() : nullptr;
        if (e) e->SetInfor();
        return e;
    };
    struct Case {
        const char* name;
        Vector3 trap;
        std::vector<EnemyID> steppingIn;
        int stunned;
        const char* pdmAfter;
        const char* qtyAfter;
    };
    // The cases share one scene and depend on their order. The first uses the trap at z 17 and
    // leaves the one at z 10, so PdM keeps one group and mQty says 1. The second uses the last
    // trap; the null in pdmAfter then asks for the key to be missing, while mQty stays as 13,0.
    const Case cases[] = {
        {"two wolves in one step", {-6, 0, 17}, {EnemyID::Wolf, EnemyID::Wolf}, 1, "13,-600,0,1000,0", "13,1"},
        {"the boss", {-6, 0, 10}, {EnemyID::TheWolf}, 0, nullptr, "13,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Enemy*> in;
        std::vector<float> health;
        for (EnemyID id : c.steppingIn) {
            Enemy* e = creature(id, c.trap);
            ASSERT_NE(e, nullptr);
            in.push_back(e);
            health.push_back(e->health);
        }
        RunFor(0.2, 0.05f);
        int stunned = 0;
        for (std::size_t i = 0; i < in.size(); ++i) {
            // stuned adds 1 or 0. With two wolves in one trap the sum must be 1, and the wolf that
            // was not caught must keep the health it had.
            stunned += in[i]->stuned;
            if (!in[i]->stuned) {
                EXPECT_FLOAT_EQ(in[i]->health, health[i]);
            }
        }
        EXPECT_EQ(stunned, c.stunned);
        // The traps lie 7 m apart, so the one still standing passes the 0.5 m check with ease and
        // only a trap left at the used spot would fail it.
        for (BearTrap* t : Standing<BearTrap>())
            EXPECT_GT(Vector3::Distance(t->transform()->position(), c.trap), 0.5f) << "the trap is gone";
        if (c.pdmAfter) {
            EXPECT_EQ(PlayerPrefs::GetString("PdM"), c.pdmAfter);
        } else {
            EXPECT_FALSE(PlayerPrefs::HasKey("PdM"));
        }
        EXPECT_EQ(PlayerPrefs::GetString("mQty"), c.qtyAfter);
        // Gives the creatures back to the pool so that none of them is around to set off the trap
        // of the next case.
        for (Enemy* e : in) pool.EnemyReturnPool(e->enemyID, e->gameObject());
    }
}

}  // namespace
