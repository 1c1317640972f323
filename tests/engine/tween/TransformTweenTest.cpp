/*
 * Drives the transform tweens through real frames on a child object whose parent is moved, and
 * later turned, so that world and local results differ. Each test starts one or more tweens, steps
 * to a chosen fraction of their duration, and compares the transform with values worked out by
 * hand. The last tests cover how tweens end: by target, with the destroyed object, or by never
 * starting on a null transform.
 */
#include <gtest/gtest.h>

#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

namespace {
// A quarter of a second is exact in binary, which allows exact vector comparisons at 0.25, 0.5 and
// 1.
constexpr float kDt = 0.25f;

class TransformTweenTest : public EngineTest {
protected:
    GameObject* parent = GameObject::Create("parent");
    GameObject* go = GameObject::Create("child", parent->transform());
    Transform* t = go->transform();
    // With the parent at x = 10, a tween that mixed up world and local positions would miss its
    // target by 10.
    void SetUp() override { parent->transform()->SetPosition({10, 0, 0}); }
};

TEST_F(TransformTweenTest, PositionAndScaleTweens) {
    TransformTween::Move(t, {20, 4, 0}, 1).SetEase(Ease::Linear);
    TransformTween::Scale(t, 3.0f, 1).SetEase(Ease::Linear);
    Step(2, kDt);
    // The child starts at the parent's position, x = 10, so halfway to 20 is 15.
    EXPECT_EQ(t->position(), Vector3(15, 2, 0));
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    Step(2, kDt);
    EXPECT_EQ(t->position(), Vector3(20, 4, 0));
    EXPECT_EQ(t->localPosition(), Vector3(10, 4, 0));
    EXPECT_EQ(t->localScale(), Vector3(3, 3, 3));

    // Axis tweens leave the other axes to others.
    TransformTween::LocalMoveY(t, 0, 1).SetEase(Ease::Linear);
    TransformTween::LocalMoveX(t, 0, 1).SetEase(Ease::Linear);
    TransformTween::LocalMoveZ(t, 8, 1).SetRelative().SetEase(Ease::Linear);
    // All three axis tweens run together. Each must write just its own axis, or the last one to
    // run would undo the others.
    Step(4, kDt);
    EXPECT_EQ(t->localPosition(), Vector3(0, 0, 8));
    TransformTween::LocalMove(t, {1, 1, 1}, 1).SetRelative().SetEase(Ease::Linear);
    Step(4, kDt);
    // Relative means the end is added to the start: (0, 0, 8) + (1, 1, 1).
    EXPECT_EQ(t->localPosition(), Vector3(1, 1, 9));
}

TEST_F(TransformTweenTest, LocalRotationFromEulerAngles) {
    TransformTween::LocalRotate(t, {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Step(1, kDt);
    // A quarter of 720 degrees is 180. Taking the shortest way would not turn at all, because 720
    // degrees is the same orientation as 0.
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, 0, 180)), 0.0f, 0.1f);
    Step(3, kDt);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::identity()), 0.0f, 0.1f);

    // The turned parent separates world from local rotation: reaching 180 in the world needs a
    // local turn of 90.
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    TransformTween::Rotate(t, {0, 180, 0}, 1).SetEase(Ease::Linear);
    Step(4, kDt);
    EXPECT_NEAR(Quaternion::Angle(t->rotation(), Quaternion::Euler(0, 180, 0)), 0.0f, 0.1f);
}

TEST_F(TransformTweenTest, JumpHopsAboveTheLineAndLandsOnTheEnd) {
    t->SetPosition({0, 0, 0});
    TransformTween::Jump(t, {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
    Step(2, kDt);
    EXPECT_EQ(t->position(), Vector3(2, 2, 0));  // the peak at half way
    Step(2, kDt);
    EXPECT_EQ(t->position(), Vector3(4, 0, 0));

    // The arguments after the end point are height, number of hops and duration. Two hops over one
    // second put the first peak at 0.25 s and the touchdown between them at 0.5 s.
    TransformTween::Jump(t, {0, 0, 0}, 1, 2, 1).SetEase(Ease::Linear);
    Step(1, kDt);
    EXPECT_EQ(t->position(), Vector3(3, 1, 0));  // first hop's peak
    Step(1, kDt);
    EXPECT_EQ(t->position(), Vector3(2, 0, 0));  // between the hops
}

TEST_F(TransformTweenTest, PunchesAndShakesSwingThenReturnToTheStart) {
    t->SetLocalPosition({1, 1, 1});
    t->SetLocalScale({1, 1, 1});
    TransformTween::PunchScale(t, {0.5f, 0.5f, 0.5f}, 1, 2).SetEase(Ease::Linear);
    TransformTween::ShakePosition(t, 1, {0.3f, 0.3f, 0.3f}, 8).SetEase(Ease::Linear);
    TransformTween::PunchRotation(t, {0, 0, 30}, 1).SetEase(Ease::Linear);
    Step(1, kDt);
    // Two half swings: at a quarter the scale is at the outward peak, faded by a quarter.
    EXPECT_EQ(t->localScale(), Vector3(1.375f, 1.375f, 1.375f));
    Vector3 off = t->localPosition() - Vector3(1, 1, 1);
    // The shake's path is not pinned down, only its limit of 0.3 per axis.
    EXPECT_LE(std::fabs(off.x), 0.3f);
    EXPECT_LE(std::fabs(off.y), 0.3f);
    EXPECT_LE(std::fabs(off.z), 0.3f);
    Step(3, kDt);
    // The end has to match the start exactly, or repeated punches would let the object drift.
    EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(t->localPosition(), Vector3(1, 1, 1));
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::identity()), 0.0f, 0.01f);
}

TEST_F(TransformTweenTest, KillTargetEndsEveryTweenOfTheTransformAndDestructionEndsThemQuietly) {
    TransformTween::Scale(t, 2.0f, 1);
    TransformTween::LocalMoveY(t, 5, 1);
    Tween other = TransformTween::Scale(parent->transform(), 2.0f, 1);
    // The count covers the two tweens on t; the parent's tween has a different target and goes on.
    EXPECT_EQ(Tween::KillTarget(t), 2);
    EXPECT_TRUE(other.IsActive());

    int completes = 0;
    TransformTween::Move(t, {0, 9, 0}, 1).OnComplete([&] { ++completes; });
    Step(1, kDt);
    Object::Destroy(go);  // deferred: gone at the end of the frame
    // Two seconds is longer than any tween here, so a surviving Move would have completed and
    // raised the counter. The parent's tween also ends in this time, which brings the active count
    // to zero.
    Step(8, kDt);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(TweenManager::Current()->activeCount(), 0);
}

TEST_F(TransformTweenTest, NullTransformGivesADeadHandle) {
    Tween dead = TransformTween::Move(nullptr, Vector3::one(), 1);
    EXPECT_FALSE(dead.IsActive());
    // Chained calls on a dead handle must do nothing, so callers need no check after creating a
    // tween.
    dead.SetEase(Ease::Linear).OnComplete([] {}).Kill(true);
    EXPECT_TRUE(logs.Contains("no transform"));
}
}  // namespace
