#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RectTransform;

// The on-screen movement stick. A finger pressed on its background drives it: the output is
// the finger's offset from the background's centre over its radius, at most 1 long, and zero
// inside the dead zone. The desktop build maps keys onto it through SetInput. Hiding it
// (deactivating its object) releases the stick.
class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    float deadZone() const { return deadZone_; }  // 0..1 of the radius
    void SetDeadZone(float v) { deadZone_ = v; }
    float handleRange() const { return handleRange_; }  // how far the handle travels, in radii
    void SetHandleRange(float v) { handleRange_ = v; }

    RectTransform* background() const;  // its own rectangle unless set
    void SetBackground(RectTransform* rt) { background_ = rt; }
    RectTransform* handle() const { return handle_.get(); }
    void SetHandle(RectTransform* rt) { handle_ = rt; }

    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    Vector2 Direction() const { return input_; }
    bool pressed() const { return pointerId_ != kNoPointer; }

    // Recentres the stick and lets go of the finger holding it.
    void Reset();
    // Sets the output directly (keys, tests), with the same length limit and dead zone.
    void SetInput(const Vector2& value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

    // The enabled sticks, for the desktop's key mapping (no scene walk per frame).
    static const std::vector<Joystick*>& Active();

private:
    static constexpr int kNoPointer = -1000;
    void Apply(Vector2 value, float radius);

    Ref<RectTransform> background_, handle_;
    Vector2 input_;
    int pointerId_ = kNoPointer;
    float deadZone_ = 0.0f;
    float handleRange_ = 1.0f;
};

}  // namespace engine
