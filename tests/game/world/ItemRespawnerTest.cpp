#include "game/world/ItemRespawner/ItemRespawner.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/core/Item/Fuel.h"
#include "tests/game/world/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class ItemRespawnerTest : public worldtest::WorldTest {
protected:
    void SetUp() override {
        MakeManager();
        MakeItemPools();
        respawner = GameObject::Create("Respawner")->AddComponent<ItemRespawner>();
        respawner->Init();
    }
    std::vector<Fuel*> ActiveLogs() const {
        std::vector<Fuel*> out;
        for (Fuel* f : engine::FindObjectsOfType<Fuel>())
            if (f->fuelID == FuelID::Log) out.push_back(f);
        return out;
    }
    ItemRespawner* respawner = nullptr;
};

TEST_F(ItemRespawnerTest, TakenItemsComeBackInOrderWhereTheyWere) {
    RunFor(100, 0.5f);
    const Quaternion turned = Quaternion::Euler(0, 30, 0);
    respawner->ReportItemForRespawn(GlobalItemID::Log, Vector3(4, 0, 2), turned);
    RunFor(10, 0.5f);
    respawner->ReportItemForRespawn(GlobalItemID::Coal, Vector3(-4, 0, 2), Quaternion::identity());
    ASSERT_EQ(respawner->itemForRespawns.size(), 2u);
    EXPECT_NEAR(respawner->itemForRespawns.front().respawnTime, engine::Time::time() - 10 + 300, 0.6);

    RunFor(289, 0.5f);  // 399 s
    EXPECT_TRUE(ActiveLogs().empty());
    // Looked at in the frame it comes back, before physics moves it.
    for (int i = 0; i < 4 && ActiveLogs().empty(); ++i) Step(1, 0.5f);
    EXPECT_GE(engine::Time::time(), 400.0f);
    auto logs = ActiveLogs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]->transform()->position(), Vector3(4, 1, 2)) << "one unit above where it was taken";
    EXPECT_TRUE(logs[0]->transform()->rotation() == turned);
    EXPECT_EQ(logs[0]->itemRespawner.get(), respawner) << "taken again, it comes back again";
    EXPECT_EQ(respawner->itemForRespawns.size(), 1u) << "the coal waits its turn";
    RunFor(10, 0.5f);
    EXPECT_TRUE(respawner->itemForRespawns.empty());
}

TEST_F(ItemRespawnerTest, PausedTimeDoesNotCountAndOtherFamiliesAreDropped) {
    respawner->ReportItemForRespawn(GlobalItemID::Axe_1, Vector3::zero(), Quaternion::identity());
    respawner->ReportItemForRespawn(GlobalItemID::Log, Vector3::zero(), Quaternion::identity());
    engine::Time::SetTimeScale(0);
    RunFor(400, 0.5f);
    EXPECT_EQ(respawner->itemForRespawns.size(), 2u);
    engine::Time::SetTimeScale(1);
    RunFor(301, 0.5f);
    EXPECT_TRUE(respawner->itemForRespawns.empty());
    EXPECT_EQ(ActiveLogs().size(), 1u) << "the weapon brings nothing back";
}

TEST_F(ItemRespawnerTest, TheAuthoringToolAttachesFoodFuelAndTradingOnly) {
    auto item = [&](ItemType type) {
        auto* i = GameObject::Create("Item", respawner->transform())->AddComponent<Item>();
        i->itemType = type;
        return i;
    };
    Item* fuel = item(ItemType::Fuel);
    Item* food = item(ItemType::Food);
    Item* trading = item(ItemType::Trading);
    Item* weapon = item(ItemType::Weapon);
    respawner->AttachItems();
    EXPECT_EQ(fuel->itemRespawner.get(), respawner);
    EXPECT_EQ(food->itemRespawner.get(), respawner);
    EXPECT_EQ(trading->itemRespawner.get(), respawner);
    EXPECT_FALSE(weapon->itemRespawner);
    respawner->DetachItems();
    EXPECT_FALSE(fuel->itemRespawner);
}

}  // namespace
