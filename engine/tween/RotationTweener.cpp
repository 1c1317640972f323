/*
 * Tweens a rotation by storing a start and a change, then applying k times that change in
 * Evaluate. Startup derives both for a tween towards endEuler. ApplyFrom does the reverse, heading
 * back to the current rotation, and sets fromApplied so that a later Startup keeps its values. The
 * mode decides which fields are filled, so it must stay the same afterwards.
 */
#include "engine/tween/RotationTweener.h"

#include "engine/tween/TweenValueTraits.h"

namespace engine {

using QTraits = TweenValueTraits<Quaternion>;

void RotationTweener::Startup() {
    if (fromApplied) return;
    startQ_ = getter();
    switch (mode) {
        case RotateMode::FastBeyond360:
            startEuler_ = startQ_.eulerAngles();
            // From 90 to 720 the change is 630, kept as a plain number so that full turns survive.
            changeEuler_ = relative ? endEuler : endEuler - startEuler_;
            break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            changeEuler_ = endEuler;  // always a turn to add
            break;
        case RotateMode::Fast:
        default: {
            Quaternion end = Quaternion::Euler(endEuler);
            if (relative) end = QTraits::Add(startQ_, end);
            changeQ_ = QTraits::Diff(end, startQ_);
            break;
        }
    }
}

void RotationTweener::Evaluate(double local, int cycle, bool) {
    // Whole cycles count as full changes: an IncrementCycle result of 2 with an eased 0.25 applies
    // 2.25 changes.
    float k = static_cast<float>(IncrementCycle(cycle)) + EasedValue(local);
    Quaternion q;
    switch (mode) {
        case RotateMode::FastBeyond360: q = Quaternion::Euler(startEuler_ + changeEuler_ * k); break;
        case RotateMode::WorldAxisAdd: q = Quaternion::Euler(changeEuler_ * k) * startQ_; break;
        case RotateMode::LocalAxisAdd: q = startQ_ * Quaternion::Euler(changeEuler_ * k); break;
        case RotateMode::Fast:
        default: q = QTraits::At(startQ_, changeQ_, k); break;
    }
    setter(q.normalized());
}

bool RotationTweener::ApplyFrom(bool isRelative) {
    Quaternion current = getter();
    switch (mode) {
        case RotateMode::FastBeyond360: {
            Vector3 currentEuler = current.eulerAngles();
            // With a current angle of 30 and a relative endEuler of 90, the start is 120 and the
            // change -90.
            startEuler_ = isRelative ? currentEuler + endEuler : endEuler;
            changeEuler_ = currentEuler - startEuler_;
            // Evaluate does not read startQ_ in this mode, but the setter call after the switch
            // does.
            startQ_ = Quaternion::Euler(startEuler_);
            break;
        }
        case RotateMode::WorldAxisAdd:
            startQ_ = Quaternion::Euler(endEuler) * current;
            changeEuler_ = -endEuler;
            break;
        case RotateMode::LocalAxisAdd:
            startQ_ = current * Quaternion::Euler(endEuler);
            changeEuler_ = -endEuler;
            break;
        case RotateMode::Fast:
        default:
            startQ_ = isRelative ? QTraits::Add(current, Quaternion::Euler(endEuler)) : Quaternion::Euler(endEuler);
            changeQ_ = QTraits::Diff(current, startQ_);
            break;
    }
    fromApplied = true;
    setter(startQ_.normalized());
    return true;
}

}  // namespace engine
