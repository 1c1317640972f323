/*
 * Plays the four parts of an animation record on a UI element. Each play method works out the end
 * value from the record and the caller's rest value, then sets it at once or hands it to a tween.
 * The tween's id is built from the target's instance id, the part and the animation type; the stop
 * methods rebuild that id to kill it, so both sides must go through MakeTweenId. No state of an
 * element is kept here. Presets are found by path and returned as records.
 */
#include "packages/ui/UIAnimator.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "packages/ui/AnimData.h"

namespace Ostrel::UI {
namespace {

using engine::Ref;
using engine::RectTransform;
using engine::Tween;
using engine::Vector3;

// Loop and Punch have no AnimationType, so they never come out of here; a value outside the enum
// counts as State.
TweenIdAnimation IdAnimationOf(AnimationType t) {
    switch (t) {
        case AnimationType::In: return TweenIdAnimation::In;
        case AnimationType::Out: return TweenIdAnimation::Out;
        default: return TweenIdAnimation::State;
    }
}

// A tween's id in a buffer of its own: ids are made for every show and hide, and are longer than
// a string holds without the heap.
struct TweenIdText {
    char text[96];
    std::size_t size = 0;
    std::string_view view() const { return {text, size}; }
};

// Instance id 42 with Move and In gives "42MoveIn"; a null target counts as id 0. view() points
// into the returned object, which must outlive the use of the view.
TweenIdText MakeTweenId(const RectTransform* target, TweenIdType idType, TweenIdAnimation idAnimation,
                        std::string_view suffix = {}) {
    const std::uint64_t instanceId = target ? target->GetInstanceID() : 0;
    TweenIdText out;
    const auto r = fmt::format_to_n(out.text, sizeof out.text, "{}{}{}{}", instanceId, ToString(idType),
                                    ToString(idAnimation), suffix);
    // format_to_n reports the length the whole text needed, not what it stored: 100 characters
    // would report 100 with 96 written, so the size is cut to the buffer.
    out.size = r.size < sizeof out.text ? r.size : sizeof out.text;
    return out;
}

// A template because the four part structs share field names but no base. An empty callback is not
// set on the tween.
template <class Part>
void Configure(Tween& tween, engine::Object* target, const Part& part, std::string_view id,
               bool independentUpdate, UIAnimator::Callback onStart, UIAnimator::Callback onComplete) {
    tween.SetTarget(target).SetDelay(part.startDelay).SetUpdate(independentUpdate).SetId(id);
    if (part.easeType == EaseType::AnimationCurve)
        tween.SetEase(part.animationCurve);
    else
        tween.SetEase(part.ease);
    if (onStart) tween.OnStart(std::move(onStart));
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

// Wraps each angle into the range from 0 up to 360: a rest angle of 350 plus a turn of 20 gives
// 370, which becomes 10.
Vector3 Normalized360(const Vector3& e) {
    return {engine::Mathf::Repeat(e.x, 360.0f), engine::Mathf::Repeat(e.y, 360.0f), engine::Mathf::Repeat(e.z, 360.0f)};
}

// Tween setters hold weak handles: the tween engine drops a tween whose target died, and this
// keeps a late call harmless all the same.
Tween PositionTween(RectTransform* target, const Vector3& to, float duration) {
    Ref<RectTransform> ref(target);
    return Tween::To<Vector3>([ref] { return ref ? ref->anchoredPosition3D() : Vector3::zero(); },
                              [ref](Vector3 v) {
                                  if (ref) ref->SetAnchoredPosition3D(v);
                              },
                              to, duration);
}

Tween RotationTween(RectTransform* target, const Vector3& toEuler, float duration, engine::RotateMode mode) {
    Ref<engine::Transform> ref(target->transform());
    return Tween::ToRotation([ref] { return ref ? ref->localRotation() : engine::Quaternion::identity(); },
                             [ref](engine::Quaternion q) {
                                 if (ref) ref->SetLocalRotation(q);
                             },
                             toEuler, duration, mode);
}

Tween AlphaTween(engine::CanvasGroup* group, float to, float duration) {
    Ref<engine::CanvasGroup> ref(group);
    return Tween::To<float>([ref] { return ref ? ref->alpha() : 0.0f; },
                            [ref](float a) {
                                if (ref) ref->SetAlpha(a);
                            },
                            to, duration);
}

}  // namespace

// The direction comes from anim.animationType; the part's own animationType is not read, here or
// in the three methods below. In and Out place the element before the tween is made, so it already
// stands there during startDelay. State places nothing and runs from the current position.
void UIAnimator::Move(RectTransform* target, const Anim& anim, Callback onStartCallback, Callback onCompleteCallback,
                      bool instantAction, bool forced, const Vector3& startValue) {
    const auto& part = anim.move;
    if (!target || (!part.enabled && !forced)) return;
    Vector3 to = Vector3::zero();
    switch (anim.animationType) {
        case AnimationType::In:
            target->SetAnchoredPosition3D(GetTargetPosition(target, anim, startValue));
            to = startValue;
            break;
        case AnimationType::Out:
            target->SetAnchoredPosition3D(startValue);
            to = GetTargetPosition(target, anim, startValue);
            break;
        // An offset here, not a place: rest (100, 50) with customPosition (20, 0) ends at (120,
        // 50).
        case AnimationType::State: to = startValue + part.customPosition; break;
    }
    const TweenIdText id = MakeTweenId(target, TweenIdType::Move, IdAnimationOf(anim.animationType));
    if (instantAction) {
        target->SetAnchoredPosition3D(to);
        return;
    }
    Tween t = PositionTween(target, to, part.duration);
    Configure(t, target, part, id.view(), true, std::move(onStartCallback), std::move(onCompleteCallback));
}

// All three types set a starting rotation. With a rest of 0 and a part rotation of 90 about z, In
// turns from 90 to 0 and Out from 0 to 90; State adds the part to the rest angles.
void UIAnimator::Rotate(RectTransform* target, const Anim& anim, Callback onStartCallback, Callback onCompleteCallback,
                        bool instantAction, bool forced, const Vector3& startValue) {
    const auto& part = anim.rotate;
    if (!target || (!part.enabled && !forced)) return;
    engine::Transform* tr = target->transform();
    Vector3 to = Vector3::zero();
    switch (anim.animationType) {
        case AnimationType::In:
            tr->SetLocalEulerAngles(part.rotation);
            to = startValue;
            break;
        case AnimationType::Out:
            tr->SetLocalEulerAngles(startValue);
            to = part.rotation;
            break;
        case AnimationType::State:
            tr->SetLocalEulerAngles(startValue);
            to = Normalized360(startValue + part.rotation);
            break;
    }
    const TweenIdText id = MakeTweenId(target, TweenIdType::Rotate, IdAnimationOf(anim.animationType));
    if (instantAction) {
        tr->SetLocalEulerAngles(to);
        return;
    }
    Tween t = RotationTween(target, to, part.duration, part.rotateMode);
    Configure(t, target, part, id.view(), isTimeScaleIndependent, std::move(onStartCallback), std::move(onCompleteCallback));
}

// With a rest scale of 1 and the default part scale of 0.4, In grows from 0.4 to 1 and Out shrinks
// from 1 to 0.4.
void UIAnimator::Scale(RectTransform* target, const Anim& anim, Callback onStartCallback, Callback onCompleteCallback,
                       bool instantAction, bool forced, const Vector3& startValue) {
    const auto& part = anim.scale;
    if (!target || (!part.enabled && !forced)) return;
    engine::Transform* tr = target->transform();
    Vector3 to = Vector3::zero();
    switch (anim.animationType) {
        case AnimationType::In:
            tr->SetLocalScale(part.scale);
            to = startValue;
            break;
        case AnimationType::Out:
            tr->SetLocalScale(startValue);
            to = part.scale;
            break;
        // Added to the rest scale, not multiplied: 1 and 0.4 end at 1.4. The tween starts from the
        // current scale.
        case AnimationType::State: to = startValue + part.scale; break;
    }
    const TweenIdText id = MakeTweenId(target, TweenIdType::Scale, IdAnimationOf(anim.animationType));
    if (instantAction) {
        tr->SetLocalScale(to);
        return;
    }
    Ref<engine::Transform> ref(tr);
    Tween t = Tween::To<Vector3>([ref] { return ref ? ref->localScale() : Vector3::one(); },
                                 [ref](Vector3 s) {
                                     if (ref) ref->SetLocalScale(s);
                                 },
                                 to, part.duration);
    Configure(t, target, part, id.view(), isTimeScaleIndependent, std::move(onStartCallback), std::move(onCompleteCallback));
}

// Adds a canvas group when the object has none. The input flags change ahead of the instant check,
// so an instant fade sets them as well; a disabled part that is not forced returns before touching
// them.
void UIAnimator::Fade(RectTransform* target, const Anim& anim, Callback onStartCallback, Callback onCompleteCallback,
                      bool instantAction, bool forced, float startValue) {
    const auto& part = anim.fade;
    if (!target || (!part.enabled && !forced)) return;
    engine::GameObject* go = target->gameObject();
    engine::CanvasGroup* group = go->GetComponent<engine::CanvasGroup>();
    if (!group) group = go->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(startValue);
    float to = 0.0f;
    switch (anim.animationType) {
        case AnimationType::In:
            group->SetAlpha(0.0f);
            group->SetInteractable(true);
            group->SetBlocksRaycasts(true);
            to = startValue;
            break;
        case AnimationType::Out:
            group->SetAlpha(startValue);
            // Closed at the start of the fade, so an element on its way out takes no more presses.
            // An In fade or ResetTarget opens it again.
            group->SetInteractable(false);
            group->SetBlocksRaycasts(false);
            to = 0.0f;
            break;
        // An absolute alpha, where State in the other parts adds to the rest value.
        case AnimationType::State: to = part.alpha; break;
    }
    const TweenIdText id = MakeTweenId(target, TweenIdType::Fade, IdAnimationOf(anim.animationType));
    if (instantAction) {
        group->SetAlpha(to);
        return;
    }
    Tween t = AlphaTween(group, to, part.duration);
    // The tween's target is the group, but its id was made from the RectTransform, which is what
    // StopAnimations looks it up by.
    Configure(t, group, part, id.view(), isTimeScaleIndependent, std::move(onStartCallback), std::move(onCompleteCallback));
}

// Offsets count from the centre of the root canvas, for an element anchored there. A 1920 by 1080
// root and a 400 by 200 element with pivot 0.5 give X = 960 + 200 = 1160 and Y = 540 + 100 = 640.
// Left is then -1160, which puts the element's right edge at -960, the canvas edge. Without a
// canvas the root sizes stay 0 and only the element's own size counts.
Vector3 UIAnimator::GetTargetPosition(const RectTransform* target, const Anim& anim, const Vector3& startValue) {
    if (!target) return Vector3::zero();
    float rootW = 0.0f, rootH = 0.0f;
    if (auto* canvas = target->gameObject()->GetComponentInParent<engine::Canvas>(true)) {
        engine::Canvas* root = canvas->rootCanvas();
        if (auto* rootRect = root ? root->GetComponent<RectTransform>() : nullptr) {
            rootW = rootRect->rect().width;
            rootH = rootRect->rect().height;
        }
    }
    const engine::Rect own = target->rect();
    const engine::Vector2 pivot = target->pivot();
    const float X = rootW / 2.0f + own.width * pivot.x;
    const float Y = rootH / 2.0f + own.height * pivot.y;
    const float x = startValue.x, y = startValue.y, z = startValue.z;
    switch (anim.move.moveDirection) {
        // The four plain sides keep the rest value of the other axis, while the Middle and Center
        // forms set it to 0: from rest (50, 30), Left gives (-X, 30) and MiddleLeft (-X, 0).
        case MoveDirection::Left: return {-X, y, z};
        case MoveDirection::Right: return {X, y, z};
        case MoveDirection::Top: return {x, Y, z};
        case MoveDirection::Bottom: return {x, -Y, z};
        case MoveDirection::TopLeft: return {-X, Y, z};
        case MoveDirection::TopCenter: return {0.0f, Y, z};
        case MoveDirection::TopRight: return {X, Y, z};
        case MoveDirection::MiddleLeft: return {-X, 0.0f, z};
        case MoveDirection::MiddleCenter: return {0.0f, 0.0f, z};
        case MoveDirection::MiddleRight: return {X, 0.0f, z};
        case MoveDirection::BottomLeft: return {-X, -Y, z};
        case MoveDirection::BottomCenter: return {0.0f, -Y, z};
        case MoveDirection::BottomRight: return {X, -Y, z};
        case MoveDirection::CustomPosition: return anim.move.customPosition;
    }
    return Vector3::zero();
}

std::string UIAnimator::GetTweenId(const RectTransform* target, TweenIdType idType, TweenIdAnimation idAnimation) {
    return std::string(MakeTweenId(target, idType, idAnimation).view());
}

// Goes through all four ids whether or not the parts were enabled, since the record is not at hand
// here.
void UIAnimator::StopAnimations(const RectTransform* target, AnimationType animationType) {
    if (!target) return;
    const TweenIdAnimation a = IdAnimationOf(animationType);
    for (TweenIdType t : {TweenIdType::Move, TweenIdType::Rotate, TweenIdType::Scale, TweenIdType::Fade})
        Tween::KillId(MakeTweenId(target, t, a).view());
}

// The suffix has to be the very text the loops were named with, as it is part of the id.
void UIAnimator::StopLoops(const RectTransform* target, std::string_view suffix) {
    if (!target) return;
    for (TweenIdType t : {TweenIdType::Move, TweenIdType::Rotate, TweenIdType::Scale, TweenIdType::Fade})
        Tween::KillId(MakeTweenId(target, t, TweenIdAnimation::Loop, suffix).view());
}

// The canvas group is looked up but not added; without one, alpha and the input flags are skipped.
void UIAnimator::ResetTarget(RectTransform* target, bool instant, const Vector3& position, const Vector3& rotation,
                             const Vector3& scale, float alpha) {
    if (!engine::Object::IsAlive(target)) return;
    auto* group = target->GetComponent<engine::CanvasGroup>();
    if (group) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    if (instant) {
        target->SetAnchoredPosition3D(position);
        target->transform()->SetLocalEulerAngles(rotation);
        target->transform()->SetLocalScale(scale);
        if (group) group->SetAlpha(alpha);
        return;
    }
    // These tweens carry no id, so StopAnimations and StopLoops do not match them.
    PositionTween(target, position, RESET_DURATION).SetTarget(target).SetEase(engine::Ease::Linear).SetUpdate(true);
    RotationTween(target, rotation, RESET_DURATION, engine::RotateMode::Fast)
        .SetTarget(target)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true);
    if (group) AlphaTween(group, alpha, RESET_DURATION).SetTarget(group).SetEase(engine::Ease::Linear).SetUpdate(true);
}

// "In", "Slide" and "Left" give a path ending in "In/Slide/Left.json". The pieces are joined as
// they come.
std::string UIAnimator::PresetPath(std::string_view folder, std::string_view presetCategory,
                                   std::string_view presetName) {
    std::string path = "ui/Tamsel/Animations/";
    path += folder;
    path += '/';
    path += presetCategory;
    path += '/';
    path += presetName;
    path += ".json";
    return path;
}

// The folder only picks the file; the record's own animationType decides how it plays. An empty
// result lets UIElement::EnsureCreated keep the record it has.
std::optional<Anim> UIAnimator::GetInAnim(std::string_view presetCategory, std::string_view presetName) {
    auto d = AnimData::Load(PresetPath("In", presetCategory, presetName));
    if (!d) return std::nullopt;
    return d->data.Copy();
}

std::optional<Anim> UIAnimator::GetOutAnim(std::string_view presetCategory, std::string_view presetName) {
    auto d = AnimData::Load(PresetPath("Out", presetCategory, presetName));
    if (!d) return std::nullopt;
    return d->data.Copy();
}

}  // namespace Ostrel::UI
