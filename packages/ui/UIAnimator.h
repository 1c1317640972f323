#pragma once
// Turns animation records into tweens of a UI element: a move of its anchored position, a
// rotation, a scale and a fade of its canvas group. Every tween runs on unscaled time and is
// named from the target's instance id, so that an element can kill its own running tweens.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "packages/ui/Anim.h"
#include "packages/ui/TweenIdAnimation.h"
#include "packages/ui/TweenIdType.h"

namespace engine {
class RectTransform;
}

namespace Ostrel::UI {

class UIAnimator {
public:
    using Callback = std::function<void()>;

    static constexpr float DEFAULT_DURATION = 0.3f;
    static constexpr float DEFAULT_START_DELAY = 0.0f;
    static constexpr int DEFAULT_EASE = 1;  // linear
    static constexpr int DEFAULT_LOOPS = -1;
    static constexpr float COMPLETE_DURATION = 0.1f;
    static constexpr float LOOP_START_DURATION = 0.2f;
    static constexpr float RESET_DURATION = 0.1f;
    // Whether rotations, scales and fades run on unscaled time (moves always do).
    static inline bool isTimeScaleIndependent = true;

    // Each plays one part of `anim` on the target, from or to the rest value `startValue`, as
    // the record's type says. A disabled part does nothing unless `forced`. An instant request
    // sets the end value at once and calls neither callback.
    static void Move(engine::RectTransform* target, const Anim& anim, Callback onStartCallback,
                     Callback onCompleteCallback, bool instantAction, bool forced, const engine::Vector3& startValue);
    static void Rotate(engine::RectTransform* target, const Anim& anim, Callback onStartCallback,
                       Callback onCompleteCallback, bool instantAction, bool forced, const engine::Vector3& startValue);
    static void Scale(engine::RectTransform* target, const Anim& anim, Callback onStartCallback,
                      Callback onCompleteCallback, bool instantAction, bool forced, const engine::Vector3& startValue);
    static void Fade(engine::RectTransform* target, const Anim& anim, Callback onStartCallback,
                     Callback onCompleteCallback, bool instantAction, bool forced, float startValue);

    // Where the move part comes from (In) or goes to (Out): just off an edge or a corner of the
    // root canvas, or the custom position.
    static engine::Vector3 GetTargetPosition(const engine::RectTransform* target, const Anim& anim,
                                             const engine::Vector3& startValue);
    // Instance id, then the type's name, then the animation's ("...MoveIn").
    static std::string GetTweenId(const engine::RectTransform* target, TweenIdType idType,
                                  TweenIdAnimation idAnimation);
    // Kills (without completing) the target's four tweens of that animation type.
    static void StopAnimations(const engine::RectTransform* target, AnimationType animationType);
    // Kills the target's four loop tweens named with `suffix`.
    static void StopLoops(const engine::RectTransform* target, std::string_view suffix);
    // Back to a pose, with the canvas group interactable and blocking pointers again. The tweened
    // form moves and turns over RESET_DURATION and leaves the scale as it is.
    static void ResetTarget(engine::RectTransform* target, bool instant, const engine::Vector3& position,
                            const engine::Vector3& rotation, const engine::Vector3& scale, float alpha);

    // Presets: a copy of "Tamsel/Animations/In/<category>/<name>" (or Out). A missing or bad
    // preset is logged and gives nothing.
    static std::optional<Anim> GetInAnim(std::string_view presetCategory, std::string_view presetName);
    static std::optional<Anim> GetOutAnim(std::string_view presetCategory, std::string_view presetName);
    // The content path of a preset; folder is "In" or "Out".
    static std::string PresetPath(std::string_view folder, std::string_view presetCategory,
                                  std::string_view presetName);
};

}  // namespace Ostrel::UI
