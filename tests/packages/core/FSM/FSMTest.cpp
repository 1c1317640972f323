/*
 * Drives a three-state machine and checks the order in which its actions run, the warnings for bad
 * input, and the lifetimes of states and actions. Each recording action attaches itself to a state
 * when built and appends its callbacks to a shared journal, which the tests compare as a whole.
 * Start picks the first state; after that, events look up a transition in the current state.
 */
#include "packages/core/FSM/FSM.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace Ostrel::Core;
using testsupport::EngineTest;

namespace {
using V = std::vector<std::string>;

struct Recorder : FSMAction {
    // Passing the owner to the base class is what puts the action in the state's list; the tests
    // make no separate AddAction call for it.
    Recorder(FSMState* owner, std::string name, V& journal) : FSMAction(owner), name(std::move(name)), journal(journal) {}
    void OnEnter() override {
        journal.push_back(name + ".Enter");
        // Runs after the journal entry, so whatever a nested state change records comes after this
        // Enter.
        if (onEnter) onEnter();
    }
    // The cast to int keeps the entry short: 2.0f is written as 2, not 2.000000.
    void OnUpdate(float dt) override { journal.push_back(name + ".Update " + std::to_string(static_cast<int>(dt))); }
    void OnFixUpdate(float dt) override { journal.push_back(name + ".Fix " + std::to_string(static_cast<int>(dt))); }
    void OnExit() override { journal.push_back(name + ".Exit"); }
    void OnDestroy() override { journal.push_back(name + ".Destroy"); }
    std::string name;
    V& journal;
    std::function<void()> onEnter;
};

// Ids start at 1 because the machine reports 0 while no state is current.
enum : std::int32_t { Idle = 1, Walk = 2, Running = 3 };
enum : std::int32_t { Go = 10, Faster = 11, Stop = 12 };

class FSMTest : public EngineTest {
protected:
    FSMTest() {
        idle = fsm.AddState(Idle);
        walk = fsm.AddState(Walk);
        run = fsm.AddState(Running);
        idle->AddTransition(Go, walk);
        walk->AddTransition(Faster, run);
        walk->AddTransition(Stop, idle);
        run->AddTransition(Stop, idle);
    }
    Recorder* Add(FSMState* s, const std::string& n) {
        // Held by pointer, so the address handed back stays valid when the vector grows.
        actions.push_back(std::make_unique<Recorder>(s, n, journal));
        return actions.back().get();
    }
    FSM fsm{"Mover"};
    FSMState* idle = nullptr;
    FSMState* walk = nullptr;
    FSMState* run = nullptr;
    V journal;
    // Declared last and so destroyed first: the actions go while their journal and their states
    // still exist.
    std::vector<std::unique_ptr<Recorder>> actions;
};
}  // namespace

TEST_F(FSMTest, EventsMoveBetweenStatesRunningExitThenEnter) {
    Add(idle, "Idle");
    Add(walk, "Walk");
    EXPECT_EQ(fsm.Name(), "Mover");
    EXPECT_EQ(fsm.GetCurrentState(), 0);
    EXPECT_EQ(fsm.GetPreviousState(), 0);
    fsm.Start(Idle);
    EXPECT_EQ(fsm.GetCurrentState(), Idle);
    EXPECT_EQ(fsm.ResolveTransition(Go), walk);
    EXPECT_EQ(fsm.ResolveTransition(Faster), nullptr);
    walk->SendEvent(Go);  // a state forwards to its machine
    EXPECT_EQ(fsm.GetCurrentState(), Walk);
    EXPECT_EQ(fsm.GetPreviousState(), Idle);
    fsm.Update(2);
    fsm.FixUpdate(3);
    // Reaches the current state alone and runs no Exit: the journal ends with Walk.Destroy and has
    // nothing from Idle.
    fsm.Destroy();
    EXPECT_EQ(journal, (V{"Idle.Enter", "Idle.Exit", "Walk.Enter", "Walk.Update 2", "Walk.Fix 3", "Walk.Destroy"}));
}

TEST_F(FSMTest, UnknownStatesAndMissingTransitionsWarnAndChangeNothing) {
    fsm.Start(99);
    EXPECT_TRUE(logs.Contains(LogType::Warning, "The FSM doesn't contain: 99"));
    EXPECT_EQ(fsm.GetCurrentState(), 0);
    fsm.Start(Idle);
    fsm.SendEvent(Faster);
    EXPECT_TRUE(logs.Contains(LogType::Warning, "The current state has no transition for event 11"));
    EXPECT_EQ(fsm.GetCurrentState(), Idle);
    EXPECT_EQ(fsm.AddState(Walk), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Warning, "The FSM already contains: 2"));
    // Go is already taken on this state, so the first target, walk, is kept.
    idle->AddTransition(Go, run);
    EXPECT_TRUE(logs.Contains(LogType::Error, "state 1 already contains transition for 10"));
    EXPECT_EQ(idle->GetTransition(Go), walk);
}

TEST_F(FSMTest, AnEventBeforeStartIsIgnoredWithAWarning) {
    Add(walk, "Walk");
    fsm.SendEvent(Go);
    // With no current state there is nothing to forward to, so Walk's action records nothing.
    fsm.Update(1);
    fsm.FixUpdate(1);
    fsm.Destroy();
    EXPECT_EQ(fsm.GetCurrentState(), 0);
    EXPECT_EQ(fsm.ResolveTransition(Go), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Warning, "has not been started"));
    EXPECT_TRUE(journal.empty());
}

TEST_F(FSMTest, ActionsAreCheckedForDuplicatesAndOwners) {
    Recorder* a = Add(idle, "A");
    idle->AddAction(a);
    EXPECT_TRUE(logs.Contains(LogType::Warning, "This state already contains "));
    EXPECT_EQ(idle->GetActions().size(), 1u);
    // The action was built for idle, so walk refuses it and its list stays empty.
    walk->AddAction(a);
    EXPECT_TRUE(logs.Contains(LogType::Warning, "This state doesn't own "));
    EXPECT_TRUE(walk->GetActions().empty());
    EXPECT_NE(a->ToString().find("Recorder"), std::string::npos);
}

TEST_F(FSMTest, AnEnterActionThatChangesStateStopsTheRestOfItsState) {
    Recorder* first = Add(walk, "Walk1");
    Add(walk, "Walk2");
    Add(run, "Run");
    // Sends a second event while the first is still entering Walk. The nested change completes
    // inside Walk1's Enter, so the previous state ends up as Walk, not Idle. Exit runs for both of
    // Walk's actions, even Walk2.
    first->onEnter = [this] { fsm.SendEvent(Faster); };
    fsm.Start(Idle);
    fsm.SendEvent(Go);
    EXPECT_EQ(fsm.GetCurrentState(), Running);
    EXPECT_EQ(fsm.GetPreviousState(), Walk);
    // Walk2 never entered; Walk1's exit ran on the way out.
    EXPECT_EQ(journal, (V{"Walk1.Enter", "Walk1.Exit", "Walk2.Exit", "Run.Enter"}));
}

TEST_F(FSMTest, ActionsAndStatesMayGoInEitherOrder) {
    Recorder* a = Add(idle, "A");
    Add(idle, "B");
    actions.erase(actions.begin());  // a leaves the state's list
    (void)a;
    fsm.Start(Idle);
    EXPECT_EQ(journal, (V{"B.Enter"}));
    {
        // The reverse order: the machine and its state die at the end of this block while the
        // action lives on, and its owner is set to null.
        FSM shortLived("Short");
        FSMState* s = shortLived.AddState(1);
        Add(s, "Orphan");
    }
    EXPECT_EQ(actions.back()->owner(), nullptr);
    actions.clear();  // no state to leave: nothing dangles
}
