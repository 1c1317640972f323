/*
 * Scrolls by shifting the content's anchored position, with positions and edges compared in the
 * viewport's local space. A drag records where pointer and content started and moves the content
 * by the whole offset since then. LateUpdate measures a velocity during the drag and plays it out
 * with decay afterwards. Drags and inertia go through MoveContent, which applies the axis switches
 * and the clamping; the normalised setters write the position themselves.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return GetComponent<RectTransform>();
}

// Gives both boxes in viewport space, the content's being the upright box around its four
// transformed corners, so rotated or scaled content is covered too. Returns false, with the
// outputs untouched, when either rectangle is missing.
bool ScrollRect::Bounds(Box& view, Box& content) {
    RectTransform* v = viewport();
    RectTransform* c = content_.get();
    if (!v || !c) return false;
    const Rect vr = v->rect();
    view = {vr.min(), vr.max()};
    std::array<Vector3, 4> corners;
    c->GetWorldCorners(corners);
    const Transform* vt = v->transform();
    Vector3 p = vt->InverseTransformPoint(corners[0]);
    // Seeded from a real corner, because a box started at zero would wrongly take in the origin.
    content = {{p.x, p.y}, {p.x, p.y}};
    for (const Vector3& w : corners) {
        p = vt->InverseTransformPoint(w);
        content.min = Vector2::Min(content.min, {p.x, p.y});
        content.max = Vector2::Max(content.max, {p.x, p.y});
    }
    return true;
}

float ScrollRect::Normalized(int axis) {
    Box view, content;
    if (!Bounds(view, content)) return 0.0f;
    // The part that does not fit: content 300 wide in a view of 100 hides 200, and with its left
    // edge 50 beyond the view's the result is 50 / 200 = 0.25. Nearly equal sizes are handled
    // apart to avoid dividing by almost zero.
    const float hidden = content.size()[axis] - view.size()[axis];
    // Content smaller than the view reads the same way the setter places it.
    if (Mathf::Abs(hidden) < 1e-3f) return view.min[axis] > content.min[axis] + 1e-3f ? 1.0f : 0.0f;
    return (view.min[axis] - content.min[axis]) / hidden;
}

float ScrollRect::horizontalNormalizedPosition() { return Normalized(0); }
float ScrollRect::verticalNormalizedPosition() { return Normalized(1); }

void ScrollRect::SetNormalized(int axis, float value) {
    Box view, content;
    if (!Bounds(view, content)) return;
    if (movementType_ == MovementType::Clamped) value = Mathf::Clamp01(value);
    const float hidden = content.size()[axis] - view.size()[axis];
    // The inverse of Normalized: with the view starting at 0, value 0.25 and 200 hidden, the
    // content's edge goes to -50.
    const float targetMin = view.min[axis] - value * hidden;
    RectTransform* c = content_.get();
    Vector2 a = c->anchoredPosition();
    a[axis] += targetMin - content.min[axis];
    c->SetAnchoredPosition(a);
    // Raised even if the content did not move, unlike in MoveContent, so setting both axes raises
    // it twice.
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::MoveContent(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Vector2 old = c->anchoredPosition();
    if (!horizontal_) position.x = old.x;
    if (!vertical_) position.y = old.y;
    c->SetAnchoredPosition(position);
    // Bounds reads the placed content, so the new position is applied first and then corrected.
    if (movementType_ == MovementType::Clamped) {
        Box view, content;
        if (Bounds(view, content)) {
            Vector2 fix;
            for (int axis = 0; axis < 2; ++axis) {
                if (content.size()[axis] <= view.size()[axis]) {
                    // Smaller than the view: keep it at the view's top (or left) edge.
                    fix[axis] = axis == 0 ? view.min.x - content.min.x : view.max.y - content.max.y;
                } else if (content.min[axis] > view.min[axis]) {
                    fix[axis] = view.min[axis] - content.min[axis];
                } else if (content.max[axis] < view.max[axis]) {
                    fix[axis] = view.max[axis] - content.max[axis];
                }
                // Only the corrected axis loses its speed, so a diagonal fling goes on along the
                // other one.
                if (fix[axis] != 0.0f) velocity_[axis] = 0.0f;
            }
            if (fix != Vector2::zero()) c->SetAnchoredPosition(c->anchoredPosition() + fix);
        }
    }
    // Compared after clamping, so pushing against an edge that already holds the content raises
    // nothing.
    if (c->anchoredPosition() != old) onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::LocalPointer(const PointerEventData& e, Vector2& local) {
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport(), e.position,
                                                                    canvas ? canvas->eventCamera() : nullptr, local);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content_ || !LocalPointer(e, pointerStart_)) return;
    velocity_ = Vector2::zero();
    // previousPosition_ must start here too, or the first LateUpdate of the drag would take an old
    // position for a burst of speed.
    contentStart_ = previousPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    Vector2 local;
    if (!dragging_ || !content_ || !LocalPointer(e, local)) return;
    // Measured from the start of the drag, not from the last event, so after overshooting an edge
    // the pointer must come back over the excess before the content moves again.
    MoveContent(contentStart_ + (local - pointerStart_));
}

// The velocity is kept on purpose: LateUpdate carries it on as the fling.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    const float dt = Time::unscaledDeltaTime();
    if (!c || dt <= 0.0f) return;
    if (dragging_) {
        // Velocity follows the drag, smoothed so that a final slow frame does not stop a fling.
        const Vector2 now = c->anchoredPosition();
        // The weight grows with the frame time: at 0.02 s the newest speed counts for a fifth.
        velocity_ = Vector2::Lerp(velocity_, (now - previousPosition_) / dt, dt * 10.0f);
        previousPosition_ = now;
        return;
    }
    if (!inertia_ || velocity_ == Vector2::zero()) {
        velocity_ = Vector2::zero();
        return;
    }
    // The power makes the decay independent of frame rate: at 0.135, two half-second steps of
    // about 0.367 each also leave 0.135.
    velocity_ *= std::pow(decelerationRate_, dt);
    // Decay alone would leave the content creeping, so speeds under one unit per second end it.
    if (velocity_.magnitude() < 1.0f) velocity_ = Vector2::zero();
    MoveContent(c->anchoredPosition() + velocity_ * dt);
}

}  // namespace engine
