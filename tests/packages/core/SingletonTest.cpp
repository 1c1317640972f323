/*
 * Checks which instance a Singleton type hands out as objects are created, activated, copied,
 * destroyed and carried over a scene load. Small component types count their Init calls, so a test
 * can tell that a rejected copy was never initialised. Scenes are registered as functions that
 * build their objects, and Step runs the frames in which loads and delayed destruction take
 * effect.
 */
#include "packages/core/Singletons/Singleton.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using Ostrel::Core::Singleton;
using Ostrel::Core::SingletonAttribute;
using testsupport::EngineTest;

namespace {
struct Kept : Singleton<Kept> {
    // The flag true makes the instance outlive its scene; Bound has no attribute and goes with its
    // scene.
    static constexpr SingletonAttribute singletonAttribute{"Kept", true};
    static inline int inits = 0;
    void Init() override { ++inits; }
};
struct Bound : Singleton<Bound> {
    static inline int inits = 0;
    void Init() override { ++inits; }
};
struct FromTemplate : Singleton<FromTemplate> {
    static constexpr SingletonAttribute singletonAttribute{"FromTemplateResource", false};
    void Init() override {}
};
struct Nameless : Singleton<Nameless> {
    static constexpr SingletonAttribute singletonAttribute{"", false};
    void Init() override {}
};

class SingletonTest : public EngineTest {
protected:
    SingletonTest() {
        // The counters are static and would otherwise carry over from one test to the next.
        Kept::inits = 0;
        Bound::inits = 0;
    }
};
}  // namespace

TEST_F(SingletonTest, KeptInstanceSurvivesSceneLoadAndIgnoresCopies) {
    SceneManager::Register(0, "Loading", [](Scene&) {
        GameObject::Create("kept")->AddComponent<Kept>();
        GameObject::Create("bound")->AddComponent<Bound>();
    });
    SceneManager::Register(1, "Game", [](Scene&) {
        GameObject::Create("copy")->AddComponent<Kept>();
        GameObject::Create("bound2")->AddComponent<Bound>();
    });
    EXPECT_EQ(Kept::Instance(), nullptr);  // reading creates nothing
    app.LoadSceneNow(0);
    Kept* original = Kept::Instance();
    ASSERT_NE(original, nullptr);
    Bound* firstBound = Bound::Instance();
    // Only asks for the load; the scene changes during the Step that follows.
    SceneManager::LoadScene(1);
    Step();
    EXPECT_EQ(Kept::Instance(), original);
    EXPECT_NE(GameObject::Find("copy"), nullptr);  // goes at the end of its first frame
    Step();
    EXPECT_EQ(GameObject::Find("copy"), nullptr);
    EXPECT_EQ(Kept::inits, 1);
    // The scene-bound one died with its scene; the new scene's instance replaced it.
    EXPECT_NE(Bound::Instance(), nullptr);
    // Kept stays at one Init over both scenes, while Bound reaches two, one for each scene's
    // instance.
    EXPECT_NE(Bound::Instance(), firstBound);
    EXPECT_EQ(Bound::inits, 2);
}

TEST_F(SingletonTest, TwoInstancesInOneSceneLeaveExactlyOneInitialised) {
    SceneManager::Register(0, "s", [](Scene&) {
        GameObject::Create("a")->AddComponent<Bound>();
        GameObject::Create("b")->AddComponent<Bound>();
    });
    app.LoadSceneNow(0);
    // The surplus component is removed by the frame, not while the scene is being built, so
    // counting has to wait for this step.
    Step();
    EXPECT_EQ(FindObjectsOfType<Bound>().size(), 1u);
    ASSERT_NE(Bound::Instance(), nullptr);
    EXPECT_EQ(Bound::inits, 1);
    EXPECT_TRUE(logs.Contains(LogType::Warning, "more than one instance"));
}

TEST_F(SingletonTest, InactiveInstanceWaitsForActivation) {
    GameObject* g = GameObject::Create("late");
    // Switched off before the component is added; otherwise the instance would register at once.
    g->SetActive(false);
    g->AddComponent<Bound>();
    EXPECT_EQ(Bound::Instance(), nullptr);
    g->SetActive(true);
    EXPECT_NE(Bound::Instance(), nullptr);
    EXPECT_EQ(Bound::inits, 1);
}

TEST_F(SingletonTest, DestroyedInstanceReadsAsEmpty) {
    GameObject* g = GameObject::Create("b");
    g->AddComponent<Bound>();
    Object::DestroyImmediate(g);
    EXPECT_EQ(Bound::Instance(), nullptr);
}
