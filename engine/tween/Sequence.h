#pragma once
// A timeline of tweens, intervals and callbacks, itself a tween (delay, loops, callbacks,
// controls, ids). Build it before it starts:
//
//   Sequence s = Sequence::Create();
//   s.Append(TransformTween::Scale(t, 1.5f, 0.15f).SetEase(Ease::OutBack));
//   s.AppendInterval(0.25f);
//   s.Append(TransformTween::Scale(t, 1.0f, 0.12f).SetEase(Ease::InBack));
//   s.AppendCallback([] { ... });
//
// A tween added to a sequence leaves the top level: the sequence drives it (its delay and loops
// count in its length; endless loops become one) and kills it with itself. The sequence eases
// nothing itself: its time runs linearly. Loops of type Incremental play as Restart.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceCore;

class Sequence : public Tween {
public:
    Sequence() = default;
    // A new empty sequence; a dead handle without a running Application.
    static Sequence Create();

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the tween appended or joined last.
    Sequence& Join(const Tween& tween);
    // At `atPosition` seconds from the sequence's start.
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything added so far later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback fn);
    Sequence& InsertCallback(float atPosition, Callback fn);

private:
    explicit Sequence(const Tween& t) : Tween(t) {}
    SequenceCore* building() const;  // live, not started, not nested
    bool AddTween(double at, const Tween& tween, bool setsJoinPoint);
};

}  // namespace engine
