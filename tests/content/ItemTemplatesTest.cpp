/*
 * Checks authored object templates by instantiating them in a bare engine scene, without loading
 * the game scene. Both tests fill a fresh ObjectPool through the content authoring functions and
 * then copy a template out of it. The item test lets physics settle the copies and compares their
 * collider with their visible body; the enemy test checks the loaded data row against the
 * components on the copy.
 */
#include <gtest/gtest.h>

#include "content/scenes/CreatureTemplates.h"
#include "content/scenes/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Configs/ObjectPool.h"
#include "game/core/Item/Item.h"
#include "engine/core/Paths.h"
#include "game/core/Data/GameDataLoader.h"
#include "game/creatures/Enemy/BowEnemyAction.h"
#include "game/creatures/Enemy/EnemyTakeDamage.h"
#include "game/creatures/Enemy/MelleEnemyAction.h"
#include "tests/support/EngineTest.h"

namespace {

class ItemTemplatesTest : public testsupport::EngineTest {};

// Every world item's collider is its body: dropped on flat ground, an item comes to rest with
// its body on the ground, not above it.
TEST_F(ItemTemplatesTest, ItemsRestOnTheGround) {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    // A box one unit high centred at -0.5 has its top face at y = 0, the height the resting items
    // are measured against.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});

    ObjectPool pool;
    content::AuthorObjectPool(pool);
    const std::vector<ObjectPool::Template>* families[] = {&pool.Fuel, &pool.Food, &pool.Trading, &pool.Other};
    std::vector<engine::GameObject*> items;
    float x = -15;
    for (const auto* family : families) {
        // Calling front() on an empty vector is undefined, so an empty family has to end the test
        // here.
        ASSERT_FALSE(family->empty());
        engine::GameObject* go = engine::Instantiate(family->front(), {x, 1.0f, 0}, engine::Quaternion::identity());
        // The four items land at x = -15, -12, -9 and -6, spaced so that they settle separately.
        x += 3;
        items.push_back(go);
    }
    RunFor(3);
    for (engine::GameObject* go : items) {
        SCOPED_TRACE(go->name());
        auto* body = go->transform()->Find("Body");
        ASSERT_NE(body, nullptr);
        const engine::Vector3 bodySize = body->localScale();
        auto* box = go->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->size(), bodySize);
        // Takes the item's origin as the body's centre: a body 0.4 high resting at y = 0.2 gives a
        // bottom of 0.
        const float bottom = go->transform()->position().y - bodySize.y / 2;
        EXPECT_NEAR(bottom, 0.0f, 0.03f);
    }
}

// The elite alien fights with the melee kinds: a hit box and its receiver, at a melee reach.
TEST_F(ItemTemplatesTest, TheEliteAlienStrikesInMelee) {
    GameData data;
    std::string error;
    ASSERT_TRUE(GameDataLoader::LoadAll(engine::Paths::ContentDir() / "data", data, error)) << error;
    const RawEnemy* row = nullptr;
    // The row points into data, which must stay alive and unchanged while it is used.
    for (const RawEnemy& r : data.rawEnemyData.rawEnemys)
        if (r.EnemyID == EnemyID::Elite_Alien) row = &r;
    ASSERT_NE(row, nullptr);
    EXPECT_LE(row->AtkRange, 3.0f);

    ObjectPool pool;
    content::AuthorCreatureTemplates(pool);
    engine::GameObject* elite = engine::Instantiate(pool.enemy.at(static_cast<std::size_t>(EnemyID::Elite_Alien)),
                                                    {0, 0, 0}, engine::Quaternion::identity());
    ASSERT_NE(elite, nullptr);
    EXPECT_NE(elite->GetComponentInChildren<MelleEnemyAction>(true), nullptr);
    EXPECT_EQ(elite->GetComponentInChildren<BowEnemyAction>(true), nullptr);
    EXPECT_NE(elite->GetComponentInChildren<EnemyTakeDamage>(true), nullptr) << "the hit box";
}

}  // namespace
