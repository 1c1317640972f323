#pragma once
// Input state of the current frame. The desktop build (or a test, through InputInjector) queues
// events; InputSystem applies them in Phase::FrameStart, so that GetKeyDown/GetKeyUp, the mouse
// button edges and the touch phases Began/Ended hold for exactly one frame.
#include <array>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels, origin at the bottom left; z is 0.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();

    static int touchCount();
    // A default touch (and an engine error) when index is out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported();

    // "Horizontal" (A/D, arrows), "Vertical" (S/W, arrows): -1, 0 or 1.
    // "Mouse X", "Mouse Y": mouse movement of the frame in pixels. Unknown names give 0.
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName) { return GetAxis(axisName); }
};

}  // namespace engine
