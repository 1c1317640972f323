#pragma once
// Feeds input events, from the desktop's event loop or from tests. Events are queued and take
// effect at the next Phase::FrameStart. A press and a release of the same key (or a touch that
// begins and ends) within one frame are spread over two frames, so neither edge is lost.
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputInjector {
public:
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void SetMousePosition(const Vector2& position);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void Scroll(const Vector2& delta);
    static void SetMousePresent(bool present);

    static void TouchBegin(int fingerId, const Vector2& position);
    static void TouchMove(int fingerId, const Vector2& position);
    static void TouchEnd(int fingerId);
    static void TouchCancel(int fingerId);

    // Forgets held keys, buttons and touches (focus loss).
    static void ReleaseAll();
};

}  // namespace engine
