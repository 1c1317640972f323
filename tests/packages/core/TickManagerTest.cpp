/*
 * Checks the order and timing in which a TickManager calls its tickables, and what happens when
 * they come and go during a pass. The fixture creates the manager first, since tickables register
 * with it when enabled. Each Ticker writes its name into a shared list, and Frame clears that
 * list, runs one engine frame and returns the names in call order.
 */
#include "packages/core/TickableManager/TickManager.h"
#include "packages/core/TickableManager/TickableBehaviour.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace Ostrel::Core;
using testsupport::EngineTest;

namespace {
// Points at the running fixture's list; its constructor sets this before any Ticker can tick.
std::vector<std::string>* g_ticks = nullptr;

struct Ticker : TickableBehaviour {
    std::string name;
    // Runs inside the manager's pass, which lets a test change the list while it is being walked.
    std::function<void()> onTick;
    std::vector<float> dts;
    explicit Ticker(std::string n) : name(std::move(n)) {}
    void OnTickableUpdated(float dt) override {
        g_ticks->push_back(name);
        dts.push_back(dt);
        if (onTick) onTick();
    }
};

class TickManagerTest : public EngineTest {
protected:
    TickManagerTest() {
        g_ticks = &ticks;
        GameObject::Create("UpdateManager")->AddComponent<TickManager>();
    }
    Ticker* Make(const std::string& n) { return GameObject::Create(n)->AddComponent<Ticker>(n); }
    std::vector<std::string> Frame() {
        ticks.clear();
        Step();
        return ticks;
    }
    std::vector<std::string> ticks;
};
using V = std::vector<std::string>;
}  // namespace

TEST_F(TickManagerTest, TicksInEnableOrderAndReEnableMovesToTheEnd) {
    Make("A");
    Ticker* b = Make("B");
    Make("C");
    EXPECT_EQ(Frame(), (V{"A", "B", "C"}));
    b->SetEnabled(false);
    b->SetEnabled(true);
    EXPECT_EQ(Frame(), (V{"A", "C", "B"}));
    EXPECT_EQ(TickManager::Instance()->keyList.size(), 1u);  // one shared bucket
}

TEST_F(TickManagerTest, RemovalDuringAPassSkipsTheNextAndAdditionsTickAtOnce) {
    Ticker* a = Make("A");
    Make("B");
    Make("C");
    a->onTick = [a] { a->SetEnabled(false); };
    EXPECT_EQ(Frame(), (V{"A", "C"}));  // B shifted into A's place and was passed over
    EXPECT_EQ(Frame(), (V{"B", "C"}));
    Ticker* late = nullptr;
    Ticker* c = GameObject::Find("C")->GetComponent<Ticker>();
    c->onTick = [&] {
        // The guard creates the object once; it joins the list behind C, where the running pass
        // still reaches it.
        if (!late) late = Make("Late");
    };
    EXPECT_EQ(Frame(), (V{"B", "C", "Late"}));
}

TEST_F(TickManagerTest, TimeScaleZeroStillTicksWithZero) {
    Ticker* a = Make("A");
    Time::SetTimeScale(0);
    // Each of the three frames still makes a call, so code in a tick must cope with a time step of
    // zero.
    Step(3);
    ASSERT_EQ(a->dts.size(), 3u);
    EXPECT_EQ(a->dts[2], 0.0f);
}

TEST_F(TickManagerTest, DisablingAnUnregisteredTickableDoesNothing) {
    Ticker* a = Make("A");
    a->SetEnabled(false);
    EXPECT_FALSE(a->isAdded);
    a->OnTickableDisabled();  // not registered: the manager is not called
    EXPECT_TRUE(Frame().empty());
    EXPECT_NE(a->GetId(), 0);
}

TEST_F(TickManagerTest, EnablingWithoutAManagerLogsInsteadOfCrashing) {
    // Removed before the Ticker exists, so enabling finds no manager and isAdded has to stay
    // false.
    Object::DestroyImmediate(GameObject::Find("UpdateManager"));
    Ticker* a = Make("A");
    EXPECT_FALSE(a->isAdded);
    EXPECT_TRUE(logs.Contains(LogType::Error, "no TickManager"));
    // The frame has to run through with a tickable that no manager knows.
    Step();
}
