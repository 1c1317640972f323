#pragma once
// Tweens: a value animated from its current value to an end value over a duration, through a
// getter and a setter.
//
//   Tween::To([&] { return light.intensity(); }, [&](float v) { light.SetIntensity(v); }, 0.f, 1.f)
//       .SetTarget(&light).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([] { ... });
//
// A Tween is a handle: copy it freely. Once its tween is over (completed, killed, or its target
// destroyed) the handle is dead: it tests false and its calls do nothing. Tweens play at once and
// take their start values when their delay ends. Settings belong before the start; a tween put
// in a Sequence is driven by it and refuses its own settings and controls from then on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RotateMode.h"

namespace engine {

class TweenCore;
class TweenManager;

// The value kinds Tween::To accepts.
template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                     std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> || std::is_same_v<T, Color> ||
                     std::is_same_v<T, Quaternion>;

class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;

    // A tween of the value behind getter/setter to `endValue`. The end value's type picks the
    // kind (pass 1.0f, not 1, for a float). Quaternions take the shorter way round. Returns a dead
    // handle when no Application runs.
    template <TweenValue T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration);
    // A rotation tween to Euler angles (degrees), read by `mode`.
    static Tween ToRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                            const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
    // A tween whose value is path(start value, eased time): the base of jumps, punches, shakes.
    static Tween ToPath(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                        std::function<Vector3(const Vector3& start, float eased)> path, float duration);
    static Tween ToPath(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                        std::function<Quaternion(const Quaternion& start, float eased)> path, float duration);

    // Liveness and progress.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsNested() const;
    // Length without the delay; includeLoops: all loops (infinity for endless ones).
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;

    // Settings.
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude);
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period);
    Tween& SetEase(const AnimationCurve& curve);  // the curve's key span maps onto the tween
    Tween& SetDelay(float seconds);
    // loops: cycles to play, -1 without end (and without OnComplete).
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Plays from the end value to the current one; the value jumps to the end value now.
    // isRelative: the "from" value is the current value plus the end value.
    Tween& From(bool isRelative = false);
    // true: runs on unscaled time (keeps going at time scale 0).
    Tween& SetUpdate(bool isIndependentUpdate);
    Tween& SetId(std::string_view id);
    Tween& SetId(const Object* id);
    // The object whose destruction ends the tween quietly; also matched by KillTarget.
    Tween& SetTarget(Object* target);

    // Callbacks. OnStart: when the delay ends (once). OnStepComplete: each finished cycle.
    // OnComplete: the last cycle finished. OnKill: the tween ended in any way but by the
    // destruction of its target.
    Tween& OnStart(Callback fn);
    Tween& OnUpdate(Callback fn);
    Tween& OnStepComplete(Callback fn);
    Tween& OnComplete(Callback fn);
    Tween& OnKill(Callback fn);

    // Controls.
    // complete: jump to the end value and send OnComplete first.
    void Kill(bool complete = false);
    void Complete();  // endless loops finish the cycle they are in
    void Pause();
    void Play();
    void Restart(bool includeDelay = true);
    void Rewind(bool includeDelay = true);  // back to the start values, paused
    // To `seconds` after the delay (loops included), paused unless andPlay. Moving forward sends
    // the callbacks passed on the way; moving back only sets values.
    void Goto(float seconds, bool andPlay = false);

    // Tweens at the top level (not nested in a sequence). Each returns how many tweens matched.
    static int KillAll(bool complete = false);
    static int KillId(std::string_view id, bool complete = false);
    static int KillId(const Object* id, bool complete = false);
    static int KillTarget(const Object* target, bool complete = false);
    static int CompleteId(std::string_view id);
    static int CompleteTarget(const Object* target);
    static bool IsTweeningId(std::string_view id);
    static bool IsTweeningTarget(const Object* target);

    // The current Application's default ease (OutQuad unless changed).
    static Ease defaultEase();
    static void SetDefaultEase(Ease ease);

    bool operator==(const Tween& o) const = default;

protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(std::uint64_t serial, std::uint32_t slot, std::uint32_t generation)
        : serial_(serial), slot_(slot), generation_(generation) {}

    TweenCore* core() const;      // live tween, or nullptr
    TweenCore* editable() const;  // live and not nested, or nullptr
    static Tween Adopt(std::unique_ptr<TweenCore> core, float duration);
    static int KillMatching(const std::function<bool(const TweenCore&)>& pred, bool complete);
    static bool AnyMatching(const std::function<bool(const TweenCore&)>& pred);

    std::uint64_t serial_ = 0;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
