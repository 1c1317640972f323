#pragma once
// Internal base of every tween and sequence, owned and driven by TweenManager. Game code works
// with the Tween and Sequence handles instead.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/memory/BlockLists.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

// Tweens start and end many times a second: their blocks come from the lists.
class TweenCore : public memory::ListedBlocks {
public:
    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    double delay = 0;
    double duration = 0;  // one cycle
    int loops = 1;        // -1: without end
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = NAN;
    float period = NAN;
    std::unique_ptr<AnimationCurve> curve;
    bool relative = false;
    bool independentUpdate = false;
    memory::BlockString stringId;
    ObjectId objectId;
    Ref<Object> target;
    bool hasTarget = false;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    std::uint32_t slot = 0;
    bool started = false;   // start values taken, OnStart sent
    bool playing = true;
    bool complete = false;
    bool killed = false;
    bool nested = false;    // owned by a sequence, which drives it
    bool fromApplied = false;
    double delayElapsed = 0;
    double position = 0;    // time since the delay ended, loops included
    int completedLoops = 0;

    bool TargetAlive() const { return !hasTarget || target.get() != nullptr; }
    bool infinite() const { return loops < 0; }
    double TotalDuration() const;  // all loops, without the delay; infinity without end
    float EasedValue(double local) const;

    // Moves on by dt seconds of the tween's clock (delay first).
    void Advance(double dt);
    // Moves to a position (delay excluded). Forward moves send callbacks when `fire`; backward
    // moves only set values.
    void GotoPosition(double pos, bool fire);
    // Drives a nested tween at `rel` seconds after its place in the sequence (delay included).
    void NestedGoto(double rel, bool fire);
    // Back to the start values (when started), ready to play again.
    void Rewind(bool includeDelay);

    virtual bool IsSequence() const { return false; }
    // Takes the start values; runs once, when the delay ends.
    virtual void Startup() {}
    // Sets the value at `local` seconds into cycle `cycle` (yoyo mirroring already applied).
    virtual void Evaluate(double local, int cycle, bool fire) = 0;
    // Sets the value to the "from" value at once; false when this kind of tween has no From.
    virtual bool ApplyFrom(bool isRelative) { return false; }
    virtual void OnNewCycle() {}

protected:
    // Cycle index for incremental loops (0 for the other loop types).
    int IncrementCycle(int cycle) const { return loopType == LoopType::Incremental ? cycle : 0; }

private:
    void EvaluateCycle(int cycle, double local, bool fire);
    void FireIfLive(std::function<void()>& slot);
};

// Calls a callback slot; the callback may replace or clear its own slot while it runs.
inline void FireCallback(std::function<void()>& slot) {
    if (!slot) return;
    std::function<void()> fn = std::move(slot);
    slot = nullptr;
    fn();
    if (!slot) slot = std::move(fn);
}

}  // namespace engine
