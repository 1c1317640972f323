// Counts heap allocations of a steady-state frame.
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/ui/UiEvent.h"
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
// Sums the amounts, so the test can tell that a raise arrived, and arrived once.
struct FuelListener : Component {
    int sum = 0;
    void OnFuel(Fuel& f) { sum += f.amount; }
};
class SteadyStateAllocationTest : public testsupport::EngineTest {};
}  // namespace

// Measures one settled frame with 1000 tickables plus one event raised to 20 listeners. Objects,
// listeners and the event are all made before the first reading, so only the frame and the raise
// are counted.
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
    // Read before the assertion, so that nothing the test framework allocates can fall between the
    // two readings.
    long after = g_allocations.load();
    EXPECT_EQ(after - before, 0);
    {
        // The counter itself sees allocations.
        long c0 = g_allocations.load();
        // Without this check a counter that is not hooked into operator new would stay at zero and
        // let the test pass for nothing.
        auto probe = std::make_unique<int>(1);
        EXPECT_GT(g_allocations.load() - c0, 0);
    }
    EXPECT_EQ(listeners[0]->sum, 1);
    // The event manager is reached through a shared instance, so the listeners are taken out
    // before their objects go away.
    EventManager::Instance().RemoveAllListener();
}

TEST_F(SteadyStateAllocationTest, TogglingAWarmObjectAllocatesNothing) {
    GameObject::Create("UpdateManager")->AddComponent<TickManager>();
    GameObject* pooled = GameObject::Create("pooled");
    pooled->AddComponent<Tick>();
    // A child of the pooled object, so one SetActive on the parent switches two tickables off and
    // on.
    GameObject::Create("child", pooled->transform())->AddComponent<Tick>();
    // The same off and on sequence as in the measured part, so the lists have already grown to the
    // size it needs.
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

namespace {
// Destroys its partner when destroyed, so destruction nests inside a destroy callback.
struct TakesPartner : Tick {
    GameObject* partner = nullptr;
    void OnDestroy() override {
        // Runs while the frame is already destroying the owner, so the request for the partner
        // arrives in the middle of that work.
        if (partner) Object::Destroy(partner);
    }
};
}  // namespace

TEST_F(SteadyStateAllocationTest, DestroyingObjectsEveryFrameAllocatesNothingOnceWarm) {
    GameObject::Create("UpdateManager")->AddComponent<TickManager>();
    struct Pair {
        GameObject* first;
        // These read as false once their object is destroyed, which the raw pointer cannot show;
        // the final loop relies on it.
        Ref<GameObject> firstRef, second;
    };
    std::vector<Pair> pairs;
    for (int i = 0; i < 12; ++i) {
        GameObject* a = GameObject::Create("a");
        GameObject::Create("child", a->transform())->AddComponent<Tick>();
        GameObject* b = GameObject::Create("b");
        b->AddComponent<Tick>();
        a->AddComponent<TakesPartner>()->partner = b;
        // The first object is stored twice, as the pointer to destroy and as the reference to
        // check later.
        pairs.push_back({a, a, b});
    }
    Step();
    // Three frames destroying three pairs each; the first warms the lists.
    for (int frame = 0; frame < 4; ++frame) {
        // Only the first of a pair is destroyed here; its partner follows from OnDestroy. The
        // index runs from 0 to 3 * 3 + 2 = 11, which uses up the twelve pairs exactly.
        for (int k = 0; k < 3; ++k) Object::Destroy(pairs[static_cast<std::size_t>(frame * 3 + k)].first);
        // Taken after the Destroy calls, so the count covers the frame that carries them out,
        // including the nested requests.
        const long before = g_allocations.load();
        Step();
        const long made = g_allocations.load() - before;
        if (frame > 0) {
            EXPECT_EQ(made, 0) << "frame " << frame;
        }
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_FALSE(pairs[i].firstRef) << i;
        EXPECT_FALSE(pairs[i].second) << i;
    }
}

TEST_F(SteadyStateAllocationTest, InvokingAListenerWithLargeCapturesAllocatesNothing) {
    engine::UiEvent<> done;
    std::array<double, 8> heavy{};  // too large to sit inside a std::function
    int calls = 0;
    // Declared before the listener is added, because the lambda needs the id that AddListener
    // returns only afterwards; it captures self by reference and reads it when invoked.
    engine::UiEvent<>::ListenerId self = 0;
    self = done.AddListener([&, heavy] {
        calls += 1 + static_cast<int>(heavy[0]);
        done.RemoveListener(self);  // removing itself while it runs is safe
    });
    done.AddListener([&, heavy] { calls += 10 + static_cast<int>(heavy[1]); });
    const long before = g_allocations.load();
    done.Invoke();
    // The first call runs both listeners, 1 + 10 = 11; the second finds only the one that stayed,
    // 11 + 10 = 21.
    done.Invoke();
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_EQ(calls, 21);
    EXPECT_EQ(done.listenerCount(), 1);
}
