#pragma once
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// One pointer (a finger, or the mouse as id -1) as handlers see it during a call. The object
// pointers are valid for the call only.
struct PointerEventData {
    int pointerId = -1;
    Vector2 position;
    Vector2 delta;          // moved since the last frame
    Vector2 pressPosition;  // where it went down
    int button = 0;
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    GameObject* pointerCurrentRaycast = nullptr;  // topmost graphic under the pointer
    GameObject* pointerEnter = nullptr;
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
};

}  // namespace engine
