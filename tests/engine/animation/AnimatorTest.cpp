/*
 * Drives an Animator through one small hand-built controller and checks states, parameters, clip
 * events, fades and layers. The animator and a recording component sit on the same object, so each
 * clip event ends up in a list that the tests compare by order and count. Time moves only when a
 * test calls Step with a number of frames and their length. Parameters set between steps are acted
 * on in the next frame, at most one transition a frame, while CrossFade changes the reported state
 * at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

namespace {
// A quarter second is exact in binary, so two frames make exactly 0.5 s and four exactly 1.0 s,
// the times at which the clips place their events.
constexpr float kDt = 0.25f;
using PT = AnimatorControllerParameterType;
using CM = AnimatorConditionMode;

// Records the name before it runs the callback, so an event is in the list even when its handler
// switches the state. The name is copied into a string, because the view need not outlive the
// call.
class MessageLog : public Component {
public:
    std::vector<std::string> names;
    std::function<void(std::string_view)> onMessage;
    bool OnMessage(std::string_view name) override {
        names.emplace_back(name);
        if (onMessage) onMessage(name);
        return true;
    }
};

// Builds a fresh graph on each call, so no test can change another's. The first state in the list,
// Idle, is the one the animator starts in. A state is given as its name and a clip with length,
// looping flag and events, each event a time and a message name.
std::shared_ptr<RuntimeAnimatorController> MakeController() {
    auto c = std::make_shared<RuntimeAnimatorController>();
    c->name = "Body";
    c->parameters = {{"IsMove", PT::Bool},  {"Attack", PT::Trigger}, {"Blend", PT::Float},
                     {"Speed", PT::Float},  {"Weapon", PT::Int},     {"IsDie", PT::Bool}};
    AnimatorState idle{"Idle", {"idle", 1, true}};
    AnimatorState move{"Move", {"run", 0.5f, true, {{0.0f, "PlayMoveSound"}}}};
    // The events are listed with the later one first, yet TakeDamage at 0.5 s must arrive before
    // OnEndAttack at 1.0 s: playback goes by time, not by position in the list.
    AnimatorState attack{"Attack", {"swing", 1, false, {{1.0f, "OnEndAttack"}, {0.5f, "TakeDamage"}}}};
    AnimatorState shoot{"Shoot", {"shot", 1, false, {{0.25f, "Shoot"}}}};
    AnimatorState die{"Die", {"die", 2, false}};
    // All conditions of one transition must hold together: Shoot needs Weapon equal to 3 and Speed
    // above 0.5. Separate transitions are alternatives.
    idle.transitions = {{"Move", {{CM::If, "IsMove"}}}, {"Attack", {{CM::If, "Attack"}}},
                        {"Shoot", {{CM::Equals, "Weapon", 3}, {CM::Greater, "Speed", 0.5f}}}};
    // Two separate ways back to Idle, so either condition is enough by itself.
    move.transitions = {{"Idle", {{CM::IfNot, "IsMove"}}}, {"Idle", {{CM::Less, "Speed", -1}}}};
    attack.transitions = {{"Idle", {}, true, 1.0f}};  // back to idle when the swing ends
    shoot.transitions = {{"Idle", {{CM::NotEqual, "Weapon", 3}}}};
    // The states are copied here, so their transitions have to be filled in before this line;
    // later changes to the local variables would not reach the controller.
    c->states = {idle, move, attack, shoot, die};
    c->anyStateTransitions = {{"Die", {{CM::If, "IsDie"}}}};
    c->layers = {"Base Layer", "Upper"};
    return c;
}

// Members are initialised in the order they are declared, so the body must stay above the
// components added to it. The controller is attached in SetUp, once all of them exist.
class AnimatorTest : public EngineTest {
protected:
    GameObject* body = GameObject::Create("body");
    MessageLog* events = body->AddComponent<MessageLog>();
    Animator* animator = body->AddComponent<Animator>();
    void SetUp() override { animator->SetRuntimeAnimatorController(MakeController()); }
    // Looks at layer 0 only.
    bool In(std::string_view state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(In("Base Layer.Idle"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_FALSE(animator->GetBool("IsMove"));
    EXPECT_EQ(animator->parameterCount(), 6);
    // The second name is put together at run time, so equal hashes show that the text is hashed
    // and not the address of a literal.
    EXPECT_EQ(Animator::StringToHash("IsMove"), Animator::StringToHash(std::string("Is") + "Move"));
    EXPECT_NE(Animator::StringToHash("IsMove"), Animator::StringToHash("IsJump"));
}

TEST_F(AnimatorTest, ClipEventsArriveAtTheirTimesOnceForAClipAndEachLoopForALoopingOne) {
    animator->Play("Attack");
    Step(1, kDt);
    EXPECT_TRUE(events->names.empty());
    Step(1, kDt);  // 0.5 s
    EXPECT_EQ(events->names, (std::vector<std::string>{"TakeDamage"}));
    // Both fall on the same frame. If the transition came first, the clip would be left before its
    // end event was raised.
    Step(2, kDt);  // 1.0 s: the end event, then the exit-time transition to Idle
    EXPECT_EQ(events->names, (std::vector<std::string>{"TakeDamage", "OnEndAttack"}));
    EXPECT_TRUE(In("Idle"));
    // Two more seconds in Idle, whose clip has no events, so the count must stay at 2.
    Step(8, kDt);
    EXPECT_EQ(events->names.size(), 2u);

    // A looping clip raises its event at 0 on every loop (0.5 s each).
    events->names.clear();
    animator->Play("Move");
    // Without IsMove the state would go back to Idle on its IfNot condition and the loops would be
    // cut short.
    animator->SetBool("IsMove", true);
    Step(4, kDt);  // 0, 0.5 and 1.0 s
    EXPECT_EQ(events->names, (std::vector<std::string>(3, "PlayMoveSound")));
    // 1.0 s over a 0.5 s clip gives 2.0: the normalized time counts finished loops instead of
    // wrapping to 0.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f, 1e-5f);
}

TEST_F(AnimatorTest, AnInterruptedClipRaisesNoLaterEvents) {
    animator->Play("Attack");
    // Attack is left at 0.25 s, before TakeDamage is due at 0.5 s. Shoot then raises its own event
    // at 0.25 s, although Weapon is 0 and its way back to Idle is open from the start.
    Step(1, kDt);
    animator->Play("Shoot");
    Step(8, kDt);
    EXPECT_EQ(events->names, (std::vector<std::string>{"Shoot"}));

    // Interrupted by a handler of its own event, within one long step.
    events->names.clear();
    events->onMessage = [this](std::string_view name) {
        if (name == "TakeDamage") animator->Play("Idle");
    };
    animator->Play("Attack");
    // One frame of 2 s spans both events of the swing. The handler leaves Attack at the first, so
    // the second, due at 1.0 s, must be dropped even though its time has passed within the frame.
    Step(1, 2.0f);
    EXPECT_EQ(events->names, (std::vector<std::string>{"TakeDamage"}));
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionThatTestsIt) {
    animator->SetTrigger("Attack");
    EXPECT_TRUE(animator->GetBool("Attack"));
    Step(1, kDt);
    EXPECT_TRUE(In("Attack"));
    EXPECT_FALSE(animator->GetBool("Attack"));

    // A trigger no transition tests stays set until reset.
    animator->SetTrigger("Attack");
    // Attack's only way out is its exit time, so nothing tests the trigger here. The swing is at
    // 0.5 s after these two frames.
    Step(2, kDt);
    EXPECT_TRUE(In("Attack"));
    EXPECT_TRUE(animator->GetBool("Attack"));
    // Needed before going on: Idle is reached after two of the next four frames, and a trigger
    // still set would start the swing again in the third.
    animator->ResetTrigger("Attack");
    EXPECT_FALSE(animator->GetBool("Attack"));
    Step(4, kDt);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, ConditionsChooseTheTransition) {
    struct Case {
        const char* name;
        std::function<void(Animator*)> set;
        const char* expected;
    };
    // The second and third cases sit on either side of the limit: Greater is strict, so a Speed of
    // exactly 0.5 does not pass. In the last case both IsMove and IsDie would lead away from Idle,
    // and the any-state transition wins.
    const Case cases[] = {
        {"bool true", [](Animator* a) { a->SetBool("IsMove", true); }, "Move"},
        {"int equals but float not greater",
         [](Animator* a) { a->SetInteger("Weapon", 3); a->SetFloat("Speed", 0.5f); }, "Idle"},
        {"int equals and float greater",
         [](Animator* a) { a->SetInteger("Weapon", 3); a->SetFloat("Speed", 0.6f); }, "Shoot"},
        {"any state first", [](Animator* a) { a->SetBool("IsMove", true); a->SetBool("IsDie", true); }, "Die"},
    };
    for (const Case& c : cases) {
        // Puts back the start state and the default parameters, so a case doesn't inherit what the
        // one before it set.
        animator->Rebind();
        c.set(animator);
        Step(1, kDt);
        EXPECT_TRUE(In(c.expected)) << c.name;
    }

    // Leaving again: bool false, float less.
    animator->Rebind();
    animator->SetBool("IsMove", true);
    Step(1, kDt);
    ASSERT_TRUE(In("Move"));
    // IsMove stays true, so only the second transition, Speed below -1, can lead back to Idle.
    animator->SetFloat("Speed", -2);
    Step(1, kDt);
    EXPECT_TRUE(In("Idle"));
    // One transition per frame: Idle -> Move needs another frame.
    Step(1, kDt);
    EXPECT_TRUE(In("Move"));
    animator->SetBool("IsMove", false);
    // Speed goes back to 0 so that the cleared bool alone accounts for leaving Move.
    animator->SetFloat("Speed", 0);
    Step(1, kDt);
    EXPECT_TRUE(In("Idle"));

    // Int not equal.
    animator->Play("Shoot");
    // Shoot is left as soon as Weapon differs from 3, and its default would do that on the first
    // frame.
    animator->SetInteger("Weapon", 3);
    Step(1, kDt);
    EXPECT_TRUE(In("Shoot"));
    animator->SetInteger("Weapon", 2);
    Step(1, kDt);
    EXPECT_TRUE(In("Idle"));

    // The any-state transition does not re-enter the state it leads to.
    animator->SetBool("IsDie", true);
    Step(1, kDt);
    ASSERT_TRUE(In("Die"));
    // Four frames make 1 s of a 2 s clip, hence 0.5. IsDie is still true, so entering Die again
    // each frame would keep this at 0.
    Step(4, kDt);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, DampedFloatApproachesWithoutOvershoot) {
    float last = 0;
    for (int i = 0; i < 30; ++i) {
        // Target, damping time and frame time. The value has to rise strictly on each of the 30
        // calls, so it may come close to 1 but not settle there early.
        animator->SetFloat("Blend", 1, 0.2f, 0.05f);
        float v = animator->GetFloat("Blend");
        EXPECT_GT(v, last) << i;
        EXPECT_LE(v, 1.0f);
        last = v;
    }
    EXPECT_NEAR(last, 1.0f, 0.02f);
    float afterOne = 0;
    // Back to 0 without damping, so that one damped call can be measured alone: it must cover less
    // than half the way.
    animator->SetFloat("Blend", 0.0f);
    animator->SetFloat("Blend", 1, 0.2f, 0.05f);
    afterOne = animator->GetFloat("Blend");
    EXPECT_GT(afterOne, 0.0f);
    EXPECT_LT(afterOne, 0.5f);
    // No damping time: set at once.
    animator->SetFloat("Blend", 3, 0, 0.05f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Blend"), 3.0f);
}

TEST_F(AnimatorTest, ParametersByHashAndUnknownNamesWarnOnce) {
    const int id = Animator::StringToHash("Weapon");
    animator->SetInteger(id, 4);
    EXPECT_EQ(animator->GetInteger("Weapon"), 4);
    animator->SetBool("Missing", true);
    animator->SetBool("Missing", true);
    animator->SetFloat("IsMove", 1);  // wrong type
    EXPECT_FALSE(animator->GetBool("Missing"));
    EXPECT_FALSE(animator->GetBool("IsMove"));
    EXPECT_FLOAT_EQ(animator->GetFloat("IsMove"), 0.0f);
    // Five calls above misuse two names, yet there are only two warnings: a repeat is not logged
    // again.
    EXPECT_EQ(logs.Count(LogType::Warning), 2);
    // An unknown state is logged by name and leaves the current one playing.
    animator->Play("Nowhere");
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(logs.Contains("Nowhere"));
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndUnscaledModeIgnoresTimeScale) {
    animator->SetSpeed(2);
    animator->Play("Attack");
    // 0.25 s at double speed is 0.5 s of the clip, just enough to reach TakeDamage.
    Step(1, kDt);
    EXPECT_EQ(events->names, (std::vector<std::string>{"TakeDamage"}));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);

    animator->SetSpeed(1);
    // Playing the state that is already current starts it again from 0. The frozen time scale then
    // holds it there until the unscaled mode lets two frames carry it to 0.5.
    animator->Play("Attack");
    Time::SetTimeScale(0);
    Step(4, kDt);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-6f);
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Step(2, kDt);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, CrossFadeReportsTheTransitionForItsDuration) {
    animator->SetBool("IsMove", true);
    // The fade length is a share of the clip being left: 0.5 of 1 s lasts two frames. Move is
    // reported as the current state from the first moment, before the fade is over.
    animator->CrossFade("Move", 0.5f);  // half of Idle's 1 s clip
    EXPECT_TRUE(In("Move"));
    EXPECT_TRUE(animator->IsInTransition(0));
    Step(1, kDt);
    EXPECT_TRUE(animator->IsInTransition(0));
    Step(1, kDt);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_FALSE(animator->IsInTransition(1));
}

TEST_F(AnimatorTest, LayersStoreWeightsAndIgnoreBadIndices) {
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
    EXPECT_EQ(animator->GetLayerIndex("None"), -1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
    animator->SetLayerWeight(1, 0.7f);
    // Writes to a layer that doesn't exist are dropped, and reading one gives 0.
    animator->SetLayerWeight(5, 1.0f);
    animator->SetLayerWeight(-1, 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.7f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(5), 0.0f);
    // No state is defined for the second layer, and a hash of 0 stands for that.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).shortNameHash, 0);
}

TEST_F(AnimatorTest, ReEnablingRebindsAndSwappingControllersStartsOver) {
    animator->SetBool("IsMove", true);
    Step(1, kDt);
    ASSERT_TRUE(In("Move"));
    // Switching the object off and on drops both the state and the parameters, so code that reuses
    // an object has to set its parameters again.
    body->SetActive(false);
    Step(2, kDt);
    body->SetActive(true);
    EXPECT_TRUE(In("Idle"));
    EXPECT_FALSE(animator->GetBool("IsMove"));

    auto other = std::make_shared<RuntimeAnimatorController>();
    // The last field is the bool's default, so Moving starts out true without a call to set it.
    other->parameters = {{"Moving", PT::Bool, 0, 0, true}};
    other->states = {{"Walk", {"walk", 1, true, {{0.0f, "Step"}}}}};
    animator->SetRuntimeAnimatorController(other);
    EXPECT_TRUE(In("Walk"));
    EXPECT_TRUE(animator->GetBool("Moving"));
    Step(1, kDt);
    // Only Step is in the list: Move was entered in the single frame before the object was
    // switched off, too early for its sound at 0.
    EXPECT_EQ(events->names, (std::vector<std::string>{"Step"}));

    // Without a controller every call is harmless.
    animator->SetRuntimeAnimatorController(nullptr);
    animator->SetBool("Moving", true);
    animator->Play("Walk");
    Step(1, kDt);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
}

TEST_F(AnimatorTest, AHandlerThatDestroysTheObjectEndsTheEvents) {
    events->onMessage = [this](std::string_view) { Object::DestroyImmediate(body); };
    animator->Play("Attack");
    // The handler destroys the body at 0.5 s, with OnEndAttack still due in the same frame. From
    // here on body, events and animator dangle, so the test touches none of them and only runs one
    // more frame. Getting to the end is the check.
    Step(1, 2.0f);
    Step(1, kDt);
    SUCCEED();
}
}  // namespace
