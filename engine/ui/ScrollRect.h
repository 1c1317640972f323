#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// Moves its content (a child of the viewport) under the viewport by dragging, with inertia on
// real time. The normalised positions are 0 at the content's left or bottom edge and 1 at its
// right or top edge. Clamped keeps the content covering the viewport.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* rt) { content_ = rt; }
    // Its own rectangle unless set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* rt) { viewport_ = rt; }

    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType v) { movementType_ = v; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    float decelerationRate() const { return decelerationRate_; }  // velocity kept after one second
    void SetDecelerationRate(float v) { decelerationRate_ = v; }
    UiEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(const Vector2& v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2::zero(); }

    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
    Vector2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(const Vector2& v) {
        SetNormalized(0, v.x);
        SetNormalized(1, v.y);
    }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Box {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    bool Bounds(Box& view, Box& content);
    float Normalized(int axis);
    void SetNormalized(int axis, float value);
    // Moves the content to an anchored position, clamped when the movement type says so.
    void MoveContent(Vector2 position);
    bool LocalPointer(const PointerEventData& e, Vector2& local);

    Ref<RectTransform> content_, viewport_;
    Vector2 velocity_;
    Vector2 pointerStart_, contentStart_, previousPosition_;
    bool dragging_ = false;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Clamped;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
};

}  // namespace engine
