/*
 * Keeps a number within a range and maps the pointer's horizontal position onto it. Pointer input,
 * range changes and normalised values all end in SetValue, which clamps first and notifies only if
 * the stored result differs.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::Clamp(float v) const {
    // NaN compares unequal even to itself, so a stored one would make each later SetValue look
    // like a change.
    if (std::isnan(v)) v = min_;
    // Ordering the limits here lets a reversed range work: SetRange(10, 0) still clamps to 0..10.
    v = Mathf::Clamp(v, Mathf::Min(min_, max_), Mathf::Max(min_, max_));
    return wholeNumbers_ ? Mathf::Round(v) : v;
}

void Slider::SetValue(float v) {
    const float old = value_;
    SetValueWithoutNotify(v);
    if (value_ != old) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Clamp(v); }

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    SetValue(value_);
}

float Slider::normalizedValue() const { return Mathf::InverseLerp(min_, max_, value_); }
void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(min_, max_, t)); }

void Slider::FromPointer(const PointerEventData& e) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt || !IsInteractable()) return;
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, e.position, canvas ? canvas->eventCamera() : nullptr, local))
        return;
    const Rect r = rt->rect();
    // With a left edge of -50 and a width of 200, a pointer at 0 gives 0.25. The width test
    // prevents a division by zero.
    if (r.width > 0.0f) SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    FromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) { FromPointer(e); }

}  // namespace engine
