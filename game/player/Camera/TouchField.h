#pragma once
// The look pad on the right half of the screen: a one-finger drag becomes a per-frame delta in
// pixels (y negated) that the camera rig turns by.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"

namespace Tarnwick {
class TouchField : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float kPickRadius = 50.0f;

    bool Pressed = false;
    engine::Vector2 TouchDist;
    engine::Vector2 PointerOld;
    int fingerId = -1;

    // Before the rig's LateUpdate reads TouchDist.
    int ExecutionOrder() const override { return -1000; }
    void Update() override;
    void OnDisable() override { Release(); }
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Release();
};
}  // namespace Tarnwick
