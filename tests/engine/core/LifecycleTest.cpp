/*
 * Checks when the engine calls a component's lifecycle methods and in what order. Most tests add
 * Recorder components that append lines such as "a.Awake" to the fixture's journal, advance frames
 * with Step, then compare the order or count of those lines. Since the recorders of a test share
 * one journal, it also shows how calls on different objects interleave. Small local components
 * stand in where a throw, a missing override or a per-frame value is needed. The subsystem test at
 * the end uses no fixture and builds its own Application objects.
 */
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

namespace {
class LifecycleTest : public EngineTest {
protected:
    // GoogleTest makes a new fixture for each test, so the journal starts empty and a test can
    // compare all of its lines from the first callback on.
    Journal j;
};

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

class NoUpdate : public Component {};

// Adds no behaviour; its separate type lets a lookup for Recorder show that it matches subclasses
// too.
class Derived : public Recorder {
public:
    using Recorder::Recorder;
};
}  // namespace

TEST_F(LifecycleTest, CallbacksRunInEngineOrder) {
    GameObject* g = GameObject::Create("A");
    g->AddComponent<Recorder>(&j, "a");
    // No frame has run yet: on an active object Awake and OnEnable happen inside AddComponent
    // itself.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Step();
    // Start before the first Update, then Update and LateUpdate; 1/60 s holds no 0.02 s fixed step.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
    Step();
    EXPECT_EQ(j.CountOf("a.Start"), 1);
    // Two frames of 1/60 s add up to about 0.033 s, which holds one 0.02 s step and leaves about
    // 0.013 s over.
    EXPECT_EQ(j.CountOf("a.FixedUpdate"), 1);
    EXPECT_EQ(j.CountOf("a.Update"), 2);
}

TEST_F(LifecycleTest, AwakeWaitsForFirstActivationAndEnableFollowsActiveAndEnabled) {
    GameObject* parent = GameObject::Create("P");
    // The parent goes inactive before the child exists, so the recorder is added to an object that
    // is inactive in the hierarchy and gets no callback.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent->transform());
    auto* r = child->AddComponent<Recorder>(&j, "c");
    EXPECT_TRUE(j.lines.empty());
    // Disabling the component before activation separates the two conditions: Awake needs only an
    // active object, OnEnable needs an enabled component as well.
    r->SetEnabled(false);
    parent->SetActive(true);  // awakes even though the component is disabled
    EXPECT_EQ(j.lines, (std::vector<std::string>{"c.Awake"}));
    r->SetEnabled(true);
    EXPECT_EQ(j.lines.back(), "c.OnEnable");
    parent->SetActive(false);
    EXPECT_EQ(j.lines.back(), "c.OnDisable");
    EXPECT_FALSE(r->isActiveAndEnabled());
    parent->SetActive(true);
    EXPECT_EQ(j.CountOf("c.Awake"), 1);
    // One OnEnable came from SetEnabled(true) and the second from activating the parent again;
    // Awake stays at one through both.
    EXPECT_EQ(j.CountOf("c.OnEnable"), 2);
    Step();
    Step();
    // Start is not tied to OnEnable: two enables and two frames still give a single call.
    EXPECT_EQ(j.CountOf("c.Start"), 1);
}

TEST_F(LifecycleTest, ExecutionOrderSortsCreationEnableAndUpdateInASceneBuild) {
    // The recorders are added in the reverse of the expected order, so plain creation order could
    // not pass; lower execution order values come first.
    SceneManager::Register(0, "s", [&](Scene&) {
        GameObject::Create("x")->AddComponent<Recorder>(&j, "default", 0);
        GameObject::Create("y")->AddComponent<Recorder>(&j, "tick", -4997);
        GameObject::Create("z")->AddComponent<Recorder>(&j, "track", -5000);
    });
    app.LoadSceneNow(0);
    EXPECT_EQ(j.IndexOf("track.Awake"), 0);
    EXPECT_EQ(j.IndexOf("track.OnEnable"), 1);
    EXPECT_EQ(j.IndexOf("tick.Awake"), 2);
    EXPECT_EQ(j.IndexOf("default.Awake"), 4);
    j.lines.clear();
    Step();
    EXPECT_LT(j.IndexOf("track.Update"), j.IndexOf("tick.Update"));
    EXPECT_LT(j.IndexOf("tick.Update"), j.IndexOf("default.Update"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndAndImmediateIsNow) {
    GameObject* g = GameObject::Create("A");
    g->AddComponent<Recorder>(&j, "a");
    Ref<GameObject> ref(g);
    Object::Destroy(g);
    EXPECT_TRUE(ref);  // still there until the frame ends
    Step();
    EXPECT_FALSE(ref);
    EXPECT_LT(j.IndexOf("a.OnDisable"), j.IndexOf("a.OnDestroy"));

    GameObject* h = GameObject::Create("B");
    auto* r = h->AddComponent<Recorder>(&j, "b");
    Ref<Recorder> rr(r);
    // Only the component is destroyed, so h stays valid for the lookup below; r dangles from here
    // on, which is why the check goes through the handle.
    Object::DestroyImmediate(r);
    EXPECT_FALSE(rr);
    EXPECT_TRUE(j.Has("b.OnDestroy"));
    EXPECT_EQ(h->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenAndOnlyAwokenGetOnDestroy) {
    GameObject* p = GameObject::Create("P");
    GameObject* c = GameObject::Create("C", p->transform());
    c->AddComponent<Recorder>(&j, "c");
    // Deactivated before its recorder is added, so that recorder never gets Awake, and OnDestroy
    // is sent only to components that had it.
    GameObject* sleeping = GameObject::Create("S", p->transform());
    sleeping->SetActive(false);
    sleeping->AddComponent<Recorder>(&j, "s");
    Ref<GameObject> cref(c);
    Object::DestroyImmediate(p);
    EXPECT_FALSE(cref);
    EXPECT_TRUE(j.Has("c.OnDestroy"));
    EXPECT_FALSE(j.Has("s.OnDestroy"));  // never awoken
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedAndFrameGoesOn) {
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("A")->AddComponent<Recorder>(&j, "a");
    // The exception must be caught within the frame: if it left Step, the test would fail here
    // before the log is read.
    Step();
    EXPECT_TRUE(logs.Contains(LogType::Error, "boom"));
    EXPECT_TRUE(j.Has("a.Update"));
}

TEST_F(LifecycleTest, OnlyOverriddenUpdatesAreListed) {
    GameObject::Create("N")->AddComponent<NoUpdate>();
    EXPECT_EQ(app.UpdateListSize(), 0u);
    GameObject::Create("A")->AddComponent<Recorder>(&j, "a");
    Step();
    // The component without an Update still exists in this frame, so a count of 1 means that only
    // the recorder was listed.
    EXPECT_EQ(app.UpdateListSize(), 1u);
}

TEST_F(LifecycleTest, ComponentsEnabledDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        Journal* j;
        bool done = false;
        explicit Spawner(Journal* jj) : j(jj) {}
        void Update() override {
            // Without this guard each frame would add another recorder with the same id, and the
            // journal could not tell them apart.
            if (done) return;
            done = true;
            GameObject::Create("late")->AddComponent<Recorder>(j, "late");
        }
    };
    GameObject::Create("s")->AddComponent<Spawner>(&j);
    Step();
    // The new component awakes at once, inside the running Update, but its own Start and Update
    // wait for the next frame.
    EXPECT_TRUE(j.Has("late.Awake"));
    EXPECT_FALSE(j.Has("late.Update"));
    Step();
    EXPECT_LT(j.IndexOf("late.Start"), j.IndexOf("late.Update"));
}

TEST_F(LifecycleTest, FindObjectsOfTypeFindsActiveSubclassesInSceneOrder) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>(&j, "a");
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Derived>(&j, "b");
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Recorder>(&j, "off");
    off->SetActive(false);
    auto found = FindObjectsOfType<Recorder>();
    // An assertion that ends the test, because the next lines index into the result.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->gameObject(), a);
    EXPECT_EQ(found[1]->gameObject(), b);
    // Passing true adds the inactive object to the two active ones.
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 3u);
}

TEST_F(LifecycleTest, PauseAndQuitReachLiveComponents) {
    GameObject::Create("a")->AddComponent<Recorder>(&j, "a");
    app.SetPaused(true);
    // Repeating the same state sends nothing, so the journal holds one Pause for two calls.
    app.SetPaused(true);
    app.SetPaused(false);
    app.Quit();
    EXPECT_EQ(j.CountOf("a.Pause"), 1);
    EXPECT_TRUE(j.Has("a.Resume"));
    EXPECT_TRUE(j.Has("a.Quit"));
    EXPECT_TRUE(app.quitRequested());
}

TEST_F(LifecycleTest, TimeScaleZeroStillUpdatesWithZeroDeltaButRunsNoFixedStep) {
    struct Probe : Component {
        std::vector<float> dts;
        int fixed = 0;
        void Update() override { dts.push_back(Time::deltaTime()); }
        void FixedUpdate() override { ++fixed; }
    };
    auto* p = GameObject::Create("p")->AddComponent<Probe>();
    Time::SetTimeScale(0);
    // Ten frames of 0.1 s real time scaled by 0 add nothing to the fixed-step accumulator, while
    // Update still runs ten times.
    Step(10, 0.1f);
    EXPECT_EQ(p->fixed, 0);
    ASSERT_EQ(p->dts.size(), 10u);
    EXPECT_EQ(p->dts.back(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    Time::SetTimeScale(1);
    Step(1, 1.0f);  // a long frame: the accumulator is capped at maximumDeltaTime
    // The count was 0 until this frame, so it is the number of whole steps that fit into the cap.
    // The small addend guards the truncation: a quotient rounded to 4.99999 would otherwise become
    // 4 instead of 5.
    EXPECT_EQ(p->fixed, static_cast<int>(Time::maximumDeltaTime() / Time::fixedDeltaTime() + 1e-4));
}

TEST_F(LifecycleTest, DestroyingALiveObjectWhileATemplateIsBuiltUnlistsItAtOnce) {
    Ref<GameObject> doomed(GameObject::Create("doomed"));
    doomed->AddComponent<Recorder>(&j, "d");
    Step();
    const Prefab* prefab = Resources::RegisterPrefab("Builder", [&] {
        Object::DestroyImmediate(doomed.get());  // creation callbacks are held back here
        return GameObject::Create("built");
    });
    // The builder runs here, not at registration, so this is the call that destroys the live
    // object.
    ASSERT_NE(Instantiate(prefab), nullptr);
    EXPECT_FALSE(doomed);
    ASSERT_TRUE(j.Has("d.OnDisable"));
    EXPECT_LT(j.IndexOf("d.OnDisable"), j.IndexOf("d.OnDestroy"));
    int updates = j.CountOf("d.Update");
    Step(2);  // an update list still holding it would call freed memory
    EXPECT_EQ(j.CountOf("d.Update"), updates);
}

namespace {
struct CountedSystem : Subsystem {
    explicit CountedSystem(Application&) { ++made; }
    // Shared by all applications, so the test resets it first and then counts constructions across
    // both.
    static inline int made = 0;
};
struct OtherSystem : Subsystem {
    explicit OtherSystem(Application&) {}
};
}  // namespace

// Each application makes its own subsystems once, and finds only its own.
TEST(SubsystemTest, EachApplicationFindsOnlyItsOwnMadeOnce) {
    CountedSystem::made = 0;
    Application first;
    // FindSubsystem never creates; the first GetSubsystem for a type does, and later calls return
    // that same object.
    EXPECT_EQ(first.FindSubsystem<CountedSystem>(), nullptr);
    CountedSystem& a = first.GetSubsystem<CountedSystem>();
    EXPECT_EQ(&first.GetSubsystem<CountedSystem>(), &a);
    EXPECT_EQ(first.FindSubsystem<CountedSystem>(), &a);
    EXPECT_EQ(first.FindSubsystem<OtherSystem>(), nullptr);
    {
        // This scope ends the second application before the first is checked again, so its
        // teardown must leave the first one's subsystem in place.
        Application second;
        EXPECT_EQ(second.FindSubsystem<CountedSystem>(), nullptr);
        CountedSystem& b = second.GetSubsystem<CountedSystem>();
        EXPECT_NE(&b, &a);
        EXPECT_EQ(second.FindSubsystem<CountedSystem>(), &b);
        EXPECT_NE(&second.GetSubsystem<OtherSystem>(), nullptr);
    }
    EXPECT_EQ(first.FindSubsystem<CountedSystem>(), &a);
    EXPECT_EQ(first.FindSubsystem<OtherSystem>(), nullptr);
    // One construction for each application, however often the subsystem was asked for.
    EXPECT_EQ(CountedSystem::made, 2);
    first.Shutdown();
    EXPECT_EQ(first.FindSubsystem<CountedSystem>(), nullptr) << "gone with its application's shutdown";
}
