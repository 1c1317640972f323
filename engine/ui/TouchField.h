#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

// The look pad: while a finger pressed on it stays down, TouchDist is how far that finger moved
// over the last frame, in pixels (zero otherwise). It updates before other components' Update.
class TouchField : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Pressed = false;
    Vector2 TouchDist;
    Vector2 PointerOld;
    int fingerId = -1;  // the finger holding it; -1 with Pressed is the mouse

    int ExecutionOrder() const override { return -1000; }
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
};

}  // namespace engine
