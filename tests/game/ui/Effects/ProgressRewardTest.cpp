/*
 * Checks the ring that empties from 360 degrees while isFill is set, runs its listeners once at
 * the bottom and stays empty until ResetProcess(). The fixture creates the tick manager first,
 * then builds the ring on an inactive object so its sprite, text and listener are set before it
 * wakes. Tests set isFill and advance time in 0.01 s steps, each worth 10 degrees.
 */
#include "game/ui/Effects/ProgressReward.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "packages/core/TickableManager/TickManager.h"
#include "tests/support/EngineTest.h"

namespace {

class ProgressRewardTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        engine::GameObject::Create("Ticks")->AddComponent<Ostrel::Core::TickManager>();
        auto* go = engine::GameObject::Create("Stand");
        go->SetActive(false);
        auto* ringGo = engine::GameObject::Create("Ring", go->transform());
        ringSprite = ringGo->AddComponent<engine::SpriteRenderer>();
        // Kept so a test can tell the ring's own material from the one it started with.
        shared = std::make_shared<engine::Material>("Sprites/Ring");
        ringSprite->SetSharedMaterial(shared);
        text = engine::GameObject::Create("Info", go->transform())->AddComponent<engine::TextMesh>();
        ring = go->AddComponent<ProgressReward>();
        ring->sprite = ringSprite;
        ring->txtInfoReward = text;
        ring->action.AddListener([this] { ++fired; });
        go->SetActive(true);
    }

    engine::SpriteRenderer* ringSprite = nullptr;
    std::shared_ptr<engine::Material> shared;
    engine::TextMesh* text = nullptr;
    ProgressReward* ring = nullptr;
    int fired = 0;
};

TEST_F(ProgressRewardTest, StartsFullOnItsOwnMaterialInstance) {
    ASSERT_TRUE(ring->material);
    EXPECT_NE(ring->material, shared);
    EXPECT_EQ(ring->material, ringSprite->sharedMaterial());
    EXPECT_FLOAT_EQ(ring->material->GetFloat("_Arc2"), 360.0f);
    // Writing the arc to the shared material would turn every ring that uses it.
    EXPECT_FALSE(shared->HasProperty("_Arc2"));
    EXPECT_FLOAT_EQ(ring->speed, 1000.0f);
    EXPECT_FALSE(ring->isFill);
}

TEST_F(ProgressRewardTest, EmptiesInAboutASecondThirdAndFiresOnce) {
    ring->isFill = true;
    RunFor(0.30, 0.01f);
    EXPECT_EQ(fired, 0);
    // After 0.30 s, 300 of the 360 degrees are gone, leaving 60. The tolerance allows for one step
    // more or less.
    EXPECT_NEAR(ring->material->GetFloat("_Arc2"), 60.0f, 10.5f);
    // The total of 0.37 s passes the empty point at 0.36 s.
    RunFor(0.07, 0.01f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(ring->isFill);
    // The last step may overshoot, so the angle can end a little below zero.
    EXPECT_LE(ring->angle, 0.0f);
    RunFor(1.0, 0.01f);
    EXPECT_EQ(fired, 1) << "an empty ring waits for its reset";
    ring->ResetProcess();
    EXPECT_FLOAT_EQ(ring->material->GetFloat("_Arc2"), 360.0f);
}

TEST_F(ProgressRewardTest, LeavingEarlyRefillsAndFiresNothing) {
    ring->isFill = true;
    RunFor(0.2, 0.01f);
    ring->ResetProcess();
    EXPECT_FLOAT_EQ(ring->angle, 360.0f);
    RunFor(1.0, 0.01f);
    EXPECT_EQ(fired, 0);
    EXPECT_FLOAT_EQ(ring->material->GetFloat("_Arc2"), 360.0f);
}

TEST_F(ProgressRewardTest, PausedGameHoldsTheRing) {
    engine::Time::SetTimeScale(0);
    ring->isFill = true;
    // The ring runs on scaled time: a whole second at scale zero takes nothing off it.
    RunFor(1.0, 0.01f);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(fired, 0);
    EXPECT_FLOAT_EQ(ring->angle, 360.0f);
}

TEST_F(ProgressRewardTest, ARemovedCallbackDoesNotRun) {
    int other = 0;
    auto id = ring->action.AddListener([&] { ++other; });
    // Removal goes by the id that AddListener() returned, so the fixture's own listener stays and
    // still fires.
    ring->action.RemoveListener(id);
    ring->isFill = true;
    RunFor(0.5, 0.01f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(other, 0);
}

TEST_F(ProgressRewardTest, ShowsViewsOverPrice) {
    ring->SetTextInfoReward(2, 5);
    EXPECT_EQ(text->text(), "2/5");
    // A price of zero is printed as it is.
    ring->SetTextInfoReward(0, 0);
    EXPECT_EQ(text->text(), "0/0");
}

}  // namespace
