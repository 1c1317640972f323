#pragma once
#include <array>
#include <bitset>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

// Per-application input state behind Input and InputInjector. Its FrameStart hook runs before
// other FrameStart hooks (order -100), so the event system sees this frame's touches.
class InputSystem final : public Subsystem {
public:
    explicit InputSystem(Application& app);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The current application's input, created on first use; nullptr without an application.
    static InputSystem* Current();

    enum class EventKind { KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, Scroll, TouchBegin, TouchMove, TouchEnd, TouchCancel };
    struct Event {
        EventKind kind;
        int code = 0;  // key, mouse button or finger id
        Vector2 value;
    };
    void Queue(const Event& e) { queue_.push_back(e); }
    void ReleaseAll();
    // Applies the queued events: the start of an input frame.
    void BeginFrame();

    static constexpr int kKeys = static_cast<int>(KeyCode::Count);
    std::bitset<kKeys> held, down, up;
    std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
    Vector2 mousePosition, mouseDelta, scrollDelta, scrollAccum;
    bool mousePresent = true;
    std::vector<Touch> touches;

private:
    struct LastTap {
        Vector2 position;
        double time = -1.0;
        int count = 0;
    };
    Touch* FindTouch(int fingerId);
    void BeginTouch(int fingerId, const Vector2& p, double now);

    Application& app_;
    Application::HookId hook_ = 0;
    std::vector<Event> queue_, deferred_;
    Vector2 previousMouse_;
    LastTap lastTap_;
};

}  // namespace engine
