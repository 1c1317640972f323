/*
 * Registers a smoke template with chosen waits and flags, takes an instance from the manager's
 * object pool and steps time until the effect goes back, which shows as an inactive object. The
 * template has to be authored before the first take. Frames of 0.05 s place each check just before
 * or just after a wait runs out.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Others/Effect.h"
#include "tests/game/core/GameCoreFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Tarnwick::Effect;
using Tarnwick::EffectType;

class EffectTest : public coretest::GameCoreTest {
protected:
    EffectTest() {
        gm = MakeGameManager();
        MakePoolManager();
    }
    // Authors the smoke template (the only one requested here).
    void Author(bool clear, float stop, float destroy, bool selfDestroy = true, bool loop = false) {
        auto& list = gm->objectPool.Effects;
        // The smoke request finds its template in slot 1; slot 0 stays null.
        list.assign(2, nullptr);
        // The counter gives each call a new prefab name, since one test authors twice. The
        // settings are captured by copy because the factory can run after this method has
        // returned.
        list[1] = engine::Resources::RegisterPrefab("vfx_Smoke_" + std::to_string(++authored), [=] {
            auto* go = GameObject::Create("vfx_Smoke");
            go->transform()->SetLocalScale(Vector3(2, 2, 2));
            auto* e = go->AddComponent<Effect>();
            e->particleSystem = go->AddComponent<engine::ParticleSystem>();
            e->clearParticle = clear;
            e->waitToStopTime = stop;
            e->waitToDestroyTime = destroy;
            e->seftDestroy = selfDestroy;
            e->isLoop = loop;
            e->effectType = EffectType::vfx_Smoke;
            // The scale the effect goes back to on its return, here equal to the template's own.
            e->rootScale = Vector3(2, 2, 2);
            return go;
        });
    }
    Effect* Take() { return gm->objectPool.InstantiateEffect(EffectType::vfx_Smoke, Vector3::zero()); }
    static constexpr float dt = 0.05f;
    int authored = 0;

    Tarnwick::GameManager* gm = nullptr;
};

TEST_F(EffectTest, ClearingEffectReturnsAfterItsOneWait) {
    Author(true, 0.5f, 1.0f);
    Effect* e = Take();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->particleSystem->isPlaying());
    // A clearing effect waits only for its destroy time of 1.0 s: it is still out at 0.9 s and
    // gone after 21 frames, 1.05 s. The 0.5 s stop time adds nothing.
    Step(18, dt);  // 0.9 s
    EXPECT_TRUE(e->gameObject()->activeSelf());
    Step(3, dt);
    EXPECT_FALSE(e->gameObject()->activeSelf());
    EXPECT_FALSE(e->particleSystem->isEmitting());
}

TEST_F(EffectTest, FadingEffectStopsEmittingThenReturns) {
    Author(false, 0.5f, 2.0f);
    Effect* e = Take();
    // Here the two waits add up to 0.5 + 2.0 = 2.5 s: emission has stopped at 0.55 s, the object
    // is still active at 2.45 s and inactive at 2.6 s.
    Step(11, dt);  // 0.55 s
    EXPECT_FALSE(e->particleSystem->isEmitting());
    EXPECT_TRUE(e->gameObject()->activeSelf());
    Step(38, dt);  // 2.45 s
    EXPECT_TRUE(e->gameObject()->activeSelf());
    Step(3, dt);
    EXPECT_FALSE(e->gameObject()->activeSelf());
}

TEST_F(EffectTest, ReturnsUnparentedAtItsRecordedScale) {
    Author(true, 0.5f, 0.2f);
    Effect* e = Take();
    GameObject* hand = GameObject::Create("Hand");
    // Parent and scale are changed as a user of the effect might; a pooled object that kept them
    // would hand them on to its next user.
    e->transform()->SetParent(hand->transform());
    e->transform()->SetLocalScale(Vector3(5, 5, 5));
    Step(6, dt);
    EXPECT_FALSE(e->gameObject()->activeSelf());
    EXPECT_EQ(e->transform()->parent(), nullptr);
    EXPECT_EQ(e->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(EffectTest, LoopingOrNonReturningEffectStays) {
    // The first round loops with self-return on, the second has both off. Either must outlast 2 s,
    // ten times the destroy wait.
    for (bool loop : {true, false}) {
        Author(true, 0.5f, 0.2f, /*selfDestroy=*/loop, loop);
        Effect* e = Take();
        Step(40, dt);
        EXPECT_TRUE(e->gameObject()->activeSelf()) << (loop ? "looping" : "not self-returning");
    }
}

TEST_F(EffectTest, AnEffectPoolIsMadeWithFiveInAdvance) {
    Author(true, 0.5f, 1.0f);
    ASSERT_NE(Take(), nullptr);
    int cached = 0;
    // Adds up the idle instances over all pools.
    for (const auto& [id, p] : Ostrel::Core::FastPoolManager::Instance()->Pools()) cached += p->Cached();
    EXPECT_EQ(cached, 4) << "five made, one taken";
}

TEST_F(EffectTest, ZeroUpDirectionKeepsTheRotation) {
    Author(true, 0.5f, 0.2f);
    Effect* e = Take();
    // A zero vector gives no direction to turn to, so the rotation must stay as it was.
    e->SetInfo(Vector3::zero());
    EXPECT_EQ(e->transform()->rotation(), engine::Quaternion::identity());
    e->SetInfo(Vector3(0, 0, 1));
    EXPECT_NEAR((e->transform()->up() - Vector3(0, 0, 1)).magnitude(), 0.0f, 1e-4f);
}

}  // namespace
