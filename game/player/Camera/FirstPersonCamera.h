#pragma once
// A stand-alone look-around camera: a one-finger drag that starts on the right half of the screen,
// off the interface, turns it within fixed limits.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Tarnwick {
class FirstPersonCamera : public engine::Component {
public:
    float sensitivity = 0.1f;
    float xRotation = 0;
    float yRotation = 0;
    bool isDragging = false;
    engine::Vector2 lastTouchPos;
    bool isRight = false;

    void Start() override { SetRotate(); }
    void Update() override;
    void SetRotate();
};
}  // namespace Tarnwick
