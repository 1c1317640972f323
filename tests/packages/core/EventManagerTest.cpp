/*
 * Checks who the event bus stores, whom a raise reaches, and what happens when subscriptions
 * change or a listener dies. Listeners write to a log owned by the fixture, reached through a
 * file-wide pointer, and the tests compare that log and the number of stored entries. The bus is
 * one shared instance, so the fixture empties it before and after each test.
 */
#include "packages/core/EventManager/EventManager.h"
#include "tests/support/EngineTest.h"

using namespace Ostrel::Core;
using testsupport::EngineTest;

namespace {
struct Ping : GameEvent {
    int value = 0;
};
struct Pong : GameEvent {};
struct SubPing : Ping {};

// Must point at a live log before a Listener is called, since the listeners write through it
// unchecked.
std::vector<std::string>* g_log = nullptr;

struct Listener {
    std::string name;
    Listener* next = nullptr;  // unsubscribed by this one during a raise
    Listener* toAdd = nullptr;  // subscribed by this one during a raise
    void OnPing(Ping& p) {
        // Logging comes before the subscription changes, so the log shows the order in which the
        // chain was walked.
        g_log->push_back(name + ":" + std::to_string(p.value));
        if (next) EventManager::Instance().RemoveListener<Ping>(next, &Listener::OnPing);
        if (toAdd) EventManager::Instance().AddListener<Ping>(toAdd, &Listener::OnPing);
    }
    void OnBase(const GameEvent&) { g_log->push_back(name + ":base"); }
};

struct ComponentListener : engine::Component {
    int calls = 0;
    void OnPing(Ping&) { ++calls; }
};

class EventManagerTest : public EngineTest {
protected:
    EventManagerTest() {
        g_log = &log;
        bus.RemoveAllListener();
    }
    // Listeners live on the test's stack, so entries left behind would point at dead objects in
    // the next test.
    ~EventManagerTest() override { bus.RemoveAllListener(); }
    EventManager& bus = EventManager::Instance();
    std::vector<std::string> log;
};
}  // namespace

TEST_F(EventManagerTest, ListenersAreUniqueByTargetAndMethod) {
    Listener a{"a"}, b{"b"};
    bus.AddListener<Ping>(&a, &Listener::OnPing);
    bus.AddListener<Ping>(&a, &Listener::OnPing);  // same target and method: one entry
    bus.AddListener<Ping>(&b, &Listener::OnPing);
    EXPECT_EQ(bus.DelegateLookupCount(), 2);
    Ping p;
    p.value = 1;
    bus.Raise(p);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1"}));
    bus.RemoveListener<Ping>(&a, &Listener::OnPing);
    bus.RemoveListener<Ping>(&a, &Listener::OnPing);  // twice does nothing
    bus.RemoveListener<Ping>(&b, &Listener::OnPing);
    EXPECT_EQ(bus.DelegateLookupCount(), 0);
    log.clear();
    bus.Raise(p);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventManagerTest, RaiseWalksTheChainAsItWasWhenItBegan) {
    Listener a{"a"}, b{"b"}, c{"c"};
    a.next = &b;   // a removes b: b is still called in this raise
    a.toAdd = &c;  // a adds c: c is first called by the next raise
    bus.AddListener<Ping>(&a, &Listener::OnPing);
    bus.AddListener<Ping>(&b, &Listener::OnPing);
    Ping p;
    bus.Raise(p);
    EXPECT_EQ(log, (std::vector<std::string>{"a:0", "b:0"}));
    log.clear();
    // Stops a from changing the chain again, so the second raise shows just the effect of the
    // first: b gone, c added.
    a.next = nullptr;
    a.toAdd = nullptr;
    bus.Raise(p);
    EXPECT_EQ(log, (std::vector<std::string>{"a:0", "c:0"}));
}

TEST_F(EventManagerTest, DispatchIsByExactClass) {
    Listener a{"a"};
    bus.AddListener<GameEvent>(&a, &Listener::OnBase);
    bus.AddListener<Ping>(&a, &Listener::OnPing);
    SubPing sp;
    Pong pong;
    // SubPing derives from Ping, and both events from GameEvent, yet no base class listener hears
    // them.
    bus.Raise(sp);
    bus.Raise(pong);
    EXPECT_TRUE(log.empty());
    Ping p;
    bus.Raise(p);
    EXPECT_EQ(log, (std::vector<std::string>{"a:0"}));
    // One target counts twice because it is entered under two event classes.
    EXPECT_EQ(bus.DelegateLookupCount(), 2);
}

TEST_F(EventManagerTest, DestroyedComponentListenerIsNeverCalled) {
    auto* go = engine::GameObject::Create("l");
    auto* c = go->AddComponent<ComponentListener>();
    bus.AddListener<Ping>(c, &ComponentListener::OnPing);
    Ping p;
    bus.Raise(p);
    EXPECT_EQ(c->calls, 1);
    engine::Object::DestroyImmediate(go);
    Step();  // frees the memory
    bus.Raise(p);  // would call through freed memory
    EXPECT_EQ(bus.DelegateLookupCount(), 0);
}
