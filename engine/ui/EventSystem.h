#pragma once
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;

// Turns this frame's touches (or, without touches, the left mouse button) into pointer events
// for the UI, in Phase::FrameStart after the input system. Hits go to the topmost graphic that
// receives pointers: canvases by sorting order, then later siblings and children over earlier
// ones; a CanvasGroup with blocksRaycasts false lets pointers through its subtree.
class EventSystem final : public Subsystem {
public:
    explicit EventSystem(Application& app);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* current();

    // Whether the pointer (a finger id, or -1 for the mouse) is over a UI graphic.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The topmost graphic at a screen point, after bringing the UI up to date.
    GameObject* RaycastTop(const Vector2& screenPoint);

    // A whole tap at a point now (down, up, click), without waiting for frames. Returns the
    // object whose click handler ran, or null.
    GameObject* TapScreenPoint(const Vector2& screenPoint);

    // Pixels a pointer must move before a drag begins.
    float pixelDragThreshold = 10.0f;

    // Processes the current input (the FrameStart hook).
    void Process();

private:
    struct Pointer {
        int id = -1;
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Vector2 position, pressPosition, delta;
        Ref<GameObject> current, press, click, drag;
        std::vector<Ref<GameObject>> hovered;  // from the hit object up to its root
        bool seen = false;
    };
    Pointer* Find(int id);
    Pointer& Get(int id);
    void Update(Pointer& p, const Vector2& position, bool pressed, bool released, bool cancel);
    void Press(Pointer& p);
    void Release(Pointer& p, bool cancel);
    void Hover(Pointer& p, GameObject* hit);
    void Exit(Pointer& p);
    PointerEventData Data(const Pointer& p) const;

    Application& app_;
    Application::HookId hook_ = 0;
    std::vector<Pointer> pointers_;
    GameObject* lastClicked_ = nullptr;  // only read right after a synthetic tap
};

}  // namespace engine
