// Counts heap allocations of a steady-state frame.
#include <atomic>
#include <cstdlib>
#include <new>

#include "packages/core/EventManager/EventManager.h"
#include "packages/core/TickableManager/TickManager.h"
#include "packages/core/TickableManager/TickableBehaviour.h"
#include "tests/support/EngineTest.h"

#include "tests/support/AllocationCounter.h"

using namespace engine;
using namespace Ostrel::Core;

namespace {
struct Tick : TickableBehaviour {
    float total = 0;
    void OnTickableUpdated(float dt) override { total += dt; }
};
struct Fuel : GameEvent {
    int amount = 0;
};
struct FuelListener : Component {
    int sum = 0;
    void OnFuel(Fuel& f) { sum += f.amount; }
};
class SteadyStateAllocationTest : public testsupport::EngineTest {};
}  // namespace

TEST_F(SteadyStateAllocationTest, FrameWithThousandTickablesAndARaiseAllocatesNothing) {
    GameObject::Create("UpdateManager")->AddComponent<TickManager>();
    for (int i = 0; i < 1000; ++i) GameObject::Create("t")->AddComponent<Tick>();
    std::vector<FuelListener*> listeners;
    for (int i = 0; i < 20; ++i) {
        auto* l = GameObject::Create("l")->AddComponent<FuelListener>();
        EventManager::Instance().AddListener<Fuel>(l, &FuelListener::OnFuel);
        listeners.push_back(l);
    }
    Fuel fuel;
    fuel.amount = 1;
    Step(3);  // warm up: starts, list flushes
    long before = g_allocations.load();
    Step();
    EventManager::Instance().Raise(fuel);
    long after = g_allocations.load();
    EXPECT_EQ(after - before, 0);
    {
        // The counter itself sees allocations.
        long c0 = g_allocations.load();
        auto probe = std::make_unique<int>(1);
        EXPECT_GT(g_allocations.load() - c0, 0);
    }
    EXPECT_EQ(listeners[0]->sum, 1);
    EventManager::Instance().RemoveAllListener();
}

TEST_F(SteadyStateAllocationTest, TogglingAWarmObjectAllocatesNothing) {
    GameObject::Create("UpdateManager")->AddComponent<TickManager>();
    GameObject* pooled = GameObject::Create("pooled");
    pooled->AddComponent<Tick>();
    GameObject::Create("child", pooled->transform())->AddComponent<Tick>();
    for (int i = 0; i < 3; ++i) {  // warm up the lists
        pooled->SetActive(false);
        Step();
        pooled->SetActive(true);
        Step();
    }
    long before = g_allocations.load();
    pooled->SetActive(false);
    Step();
    pooled->SetActive(true);
    Step();
    EXPECT_EQ(g_allocations.load() - before, 0);
}
