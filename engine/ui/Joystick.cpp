/*
 * Turns the drag of one finger into a direction vector and moves the handle to match. A press
 * claims the pointer id and is handled at once as a drag; OnDrag converts the screen position to
 * the background's space and hands the scaled offset to Apply, which SetInput also uses. Releasing
 * that finger or disabling the component goes through Reset, which frees the id for the next
 * press.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Joystick::background() const {
    if (RectTransform* b = background_.get()) return b;
    return GetComponent<RectTransform>();
}

void Joystick::Apply(Vector2 value, float radius) {
    const float m = value.magnitude();
    // The dead zone only cuts and does not rescale: with 0.2, a length of 0.19 gives zero and 0.21
    // stays 0.21.
    if (m > deadZone_) {
        if (m > 1.0f) value = value / m;
    } else {
        value = Vector2::zero();
    }
    input_ = value;
    if (RectTransform* h = handle_.get()) h->SetAnchoredPosition(input_ * radius * handleRange_);
}

void Joystick::Reset() {
    pointerId_ = kNoPointer;
    input_ = Vector2::zero();
    if (RectTransform* h = handle_.get()) h->SetAnchoredPosition(Vector2::zero());
}

void Joystick::SetInput(const Vector2& value) {
    const RectTransform* bg = background();
    Apply(value, bg ? bg->rect().width * 0.5f : 0.0f);
}

void Joystick::OnPointerDown(PointerEventData& e) {
    if (pressed() && e.pointerId != pointerId_) return;  // a second finger does not take over
    pointerId_ = e.pointerId;
    OnDrag(e);
}

void Joystick::OnDrag(PointerEventData& e) {
    if (e.pointerId != pointerId_) return;
    RectTransform* bg = background();
    if (!bg) return;
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(bg, e.position, canvas ? canvas->eventCamera() : nullptr, local))
        return;
    const Rect r = bg->rect();
    const Vector2 radius = r.size() * 0.5f;
    if (radius.x <= 0.0f || radius.y <= 0.0f) return;
    // The rectangle's origin is its pivot, so its centre is subtracted to measure from the middle
    // whatever the pivot is. On a 200 wide background, 50 to the right of the centre gives 0.5.
    Apply((local - r.center()) / radius, radius.x);
}

void Joystick::OnPointerUp(PointerEventData& e) {
    if (e.pointerId == pointerId_) Reset();
}

namespace {
std::vector<Joystick*>& ActiveList() {
    static std::vector<Joystick*> list;
    return list;
}
}  // namespace

const std::vector<Joystick*>& Joystick::Active() { return ActiveList(); }

void Joystick::OnEnable() { ActiveList().push_back(this); }

void Joystick::OnDisable() {
    std::erase(ActiveList(), this);
    // Without this the old pointer id would stay claimed, and after enabling again a press by
    // another finger would be ignored.
    Reset();
}

}  // namespace engine
