/*
 * Pins the order in which the state machine exits, looks up, switches and enters, by registering
 * states that append their steps to one shared log. The fixture registers three of them under
 * separate keys; the tests then switch by key and compare the whole log, so a missing, extra or
 * misplaced step fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/creatures/IState/StateMachine.h"
#include "tests/support/EngineTest.h"

namespace {

// Empty tags used only as keys, which shows that a key need not be the type of the state stored
// under it. Missing is never registered.
struct KeyA {};
struct KeyB {};
struct KeyC {};
struct Missing {};

// Writes its steps into a shared log; `onEnter` may switch again from inside OnEnter.
class Recording : public IState {
public:
    Recording(std::string n, std::vector<std::string>* log) : name(std::move(n)), log_(log) {}
    void OnEnter() override {
        log_->push_back(name + ".enter");
        // Runs between the two log entries, so a nested switch shows up as steps between "enter"
        // and "enter-end".
        if (onEnter) onEnter();
        log_->push_back(name + ".enter-end");
    }
    void Execute() override { log_->push_back(name + ".execute"); }
    void OnExit() override { log_->push_back(name + ".exit"); }
    std::string name;
    std::function<void()> onEnter;

private:
    std::vector<std::string>* log_;
};

class StateMachineTest : public testsupport::EngineTest {
protected:
    StateMachineTest() {
        auto make = [&](const char* n) {
            auto s = std::make_unique<Recording>(n, &log);
            // Ownership goes to the machine with the returned unique_ptr. The plain pointer kept
            // here lets a test set hooks later: index 0 is A, 1 is B, 2 is C.
            states.push_back(s.get());
            return s;
        };
        sm.Register<KeyA>(make("A"));
        sm.Register<KeyB>(make("B"));
        sm.Register<KeyC>(make("C"));
    }
    StateMachine sm;
    std::vector<Recording*> states;
    std::vector<std::string> log;
};

TEST_F(StateMachineTest, ASwitchExitsLooksUpBecomesCurrentThenEnters) {
    EXPECT_TRUE(sm.ChangeState<KeyA>("owner"));
    EXPECT_TRUE(sm.ChangeState<KeyB>("owner"));
    // The first switch logs no exit, since no state was current before it.
    EXPECT_EQ(log, (std::vector<std::string>{"A.enter", "A.enter-end", "A.exit", "B.enter", "B.enter-end"}));
    EXPECT_TRUE(sm.IsCurrent<KeyB>());
}

TEST_F(StateMachineTest, SwitchingToTheCurrentStateExitsAndReentersIt) {
    sm.ChangeState<KeyA>("owner");
    log.clear();
    sm.ChangeState<KeyA>("owner");
    // Naming the current key is a full switch and no shortcut, so a state can be restarted this
    // way.
    EXPECT_EQ(log, (std::vector<std::string>{"A.exit", "A.enter", "A.enter-end"}));
    EXPECT_TRUE(sm.IsCurrent<KeyA>());
}

TEST_F(StateMachineTest, ASwitchInsideOnEnterEndsOnTheStateNamedLast) {
    // Each state becomes current before its OnEnter runs, which is why the nested switch logs
    // "A.exit" while A is still entering. When the calls unwind nothing sets the current state
    // again, so C remains.
    states[0]->onEnter = [&] { sm.ChangeState<KeyB>("owner"); };
    states[1]->onEnter = [&] { sm.ChangeState<KeyC>("owner"); };
    sm.ChangeState<KeyA>("owner");
    EXPECT_TRUE(sm.IsCurrent<KeyC>());
    // The outer OnEnter finishes after the inner switches.
    EXPECT_EQ(log, (std::vector<std::string>{"A.enter", "A.exit", "B.enter", "B.exit", "C.enter", "C.enter-end",
                                             "B.enter-end", "A.enter-end"}));
}

TEST_F(StateMachineTest, AMissingKeyLogsTheOwnerAndTheKeyAndLeavesTheExitedStateCurrent) {
    sm.ChangeState<KeyA>("Wolf(3)");
    log.clear();
    EXPECT_FALSE(sm.ChangeState<Missing>("Wolf(3)"));
    // The exit comes before the lookup, so a failed switch has already run A's OnExit. A stays
    // current without being entered again.
    EXPECT_EQ(log, std::vector<std::string>{"A.exit"});
    EXPECT_TRUE(sm.IsCurrent<KeyA>());
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "[Wolf(3)] no state registered under"));
    EXPECT_TRUE(logs.Contains("Missing"));
}

TEST_F(StateMachineTest, ASecondRegistrationOfAKeyKeepsTheFirst) {
    sm.Register<KeyA>(std::make_unique<Recording>("A2", &log));
    sm.ChangeState<KeyA>("owner");
    // The rejected state would have logged "A2.enter", and the count stays at the three keys from
    // the fixture.
    EXPECT_EQ(log.front(), "A.enter");
    EXPECT_EQ(sm.count(), 3);
}

}  // namespace
