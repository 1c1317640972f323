/*
 * Checks that ignoring a pair of layers lets bodies and movers pass through colliders, while
 * queries go on using masks alone. The ground is on layer 12 and the falling ball on layer 13.
 * Whether the ball rests at its radius or drops below the ground tells if the pair collides.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {

namespace {
class LayerCollisionTest : public PhysicsTest {};
}  // namespace

TEST_F(LayerCollisionTest, IgnoredPairsPassThroughEachOtherOthersStillCollide) {
    struct Case {
        bool ignore;
        bool blocked;
    };
    // The ignoring case runs last, so the pair is still ignored when it is read back after the
    // loop with its layers swapped.
    for (Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.ignore);
        Physics::IgnoreLayerCollision(12, 13, c.ignore);
        GameObject* ground = Ground();
        ground->SetLayer(12);
        GameObject* ball = Sphere("Ball", {0, 2, 0}, 0.5f);
        ball->SetLayer(13);
        ball->AddComponent<Rigidbody>();
        CharacterController* cc = Mover({5, 0.02f, 0});
        cc->gameObject()->SetLayer(13);
        // One second of fall is about 4.9 m, enough to take the ball from 2 to well below -1 when
        // nothing stops it.
        Fixed(50);
        cc->Move({0, -1, 0});
        if (c.blocked) {
            EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
            EXPECT_NEAR(cc->transform()->position().y, 0.02f, 0.01f);
        } else {
            EXPECT_LT(ball->transform()->position().y, -1);
            EXPECT_NEAR(cc->transform()->position().y, -0.98f, 0.01f);
        }
        // Queries use masks only.
        EXPECT_TRUE(Physics::Raycast({20, 5, 0}, {0, -1, 0}, 10.0f, 1 << 12));
        Object::DestroyImmediate(ground);
        Object::DestroyImmediate(ball);
        Object::DestroyImmediate(cc->gameObject());
    }
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(13, 12));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(12, 12));
    // Layers run from 0 to 31, so 40 is refused with an error in the log.
    Physics::IgnoreLayerCollision(3, 40);
    EXPECT_TRUE(logs.Contains(LogType::Error, "IgnoreLayerCollision"));
}

// A layer set at run time applies at the next step, whether on the moving body or on the still
// collider of no body under it (the step still hears of it).
TEST_F(LayerCollisionTest, ALayerChangedAtRunTimeAppliesAtTheNextStep) {
    for (const bool onBall : {true, false}) {
        SCOPED_TRACE(onBall ? "the ball's layer" : "the ground's layer");
        Physics::IgnoreLayerCollision(12, 13);
        GameObject* ground = Ground();
        GameObject* ball = Sphere("Ball", {0, 0.5f, 0}, 0.5f);
        auto layerOf = [&](GameObject* g) { return g == ground ? 12 : 13; };
        GameObject* changed = onBall ? ball : ground;
        GameObject* kept = onBall ? ground : ball;
        // Only one of the two gets its layer now. The pair therefore still collides, and the ball
        // rests for the first ten steps.
        kept->SetLayer(layerOf(kept));
        ball->AddComponent<Rigidbody>();
        Fixed(10);
        EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
        changed->SetLayer(layerOf(changed));
        // In 0.6 s a free ball drops about 1.8 m, from 0.5 to below zero.
        Fixed(30);
        EXPECT_LT(ball->transform()->position().y, 0);
        engine::Object::DestroyImmediate(ground);
        engine::Object::DestroyImmediate(ball);
        Fixed();
    }
}

}  // namespace physicstest
