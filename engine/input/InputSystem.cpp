/*
 * Turns queued events into the per-frame state that Input reads. Queue only stores events;
 * BeginFrame, run by a FrameStart hook, clears last frame's edges, applies the events in order,
 * and then triggers the key bindings. An event that would hide an edge made in the same frame goes
 * to deferred_ and is replayed first in the next frame.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/KeyBindings.h"

namespace engine {

namespace {
// A new touch continues a multi-tap only within both limits, measured from where and when the last
// touch ended.
constexpr double kMultiTapSeconds = 0.3;
constexpr float kMultiTapPixels = 40.0f;

// Rejects None (0) as well as codes past the bitset.
bool ValidKey(int k) { return k > 0 && k < InputSystem::kKeys; }
bool ValidButton(int b) { return b >= 0 && b < 3; }
}  // namespace

InputSystem::InputSystem(Application& app) : app_(app) {
    hook_ = app_.AddHook(Phase::FrameStart, [this] { BeginFrame(); }, -100);
}

// The hook's lambda captures this, so it must not outlive the object.
InputSystem::~InputSystem() { app_.RemoveHook(hook_); }

InputSystem* InputSystem::Current() {
    Application* app = Application::Current();
    return app ? &app->GetSubsystem<InputSystem>() : nullptr;
}

// Queues releases instead of clearing the state, so readers still see up edges and canceled
// touches at the next BeginFrame.
void InputSystem::ReleaseAll() {
    for (int k = 1; k < kKeys; ++k)
        if (held[k]) Queue({EventKind::KeyUp, k});
    for (int b = 0; b < 3; ++b)
        if (mouseHeld[b]) Queue({EventKind::MouseUp, b});
    for (const Touch& t : touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) Queue({EventKind::TouchCancel, t.fingerId});
}

Touch* InputSystem::FindTouch(int fingerId) {
    for (Touch& t : touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void InputSystem::BeginTouch(int fingerId, const Vector2& p, double now) {
    Touch t;
    t.fingerId = fingerId;
    t.position = t.rawPosition = p;
    t.phase = TouchPhase::Began;
    // A negative time means no tap has ended yet. Example: a tap ended at 1.0 s; a touch 10 pixels
    // away at 1.2 s gets count + 1, while one at 1.4 s starts again at 1.
    const bool repeat = lastTap_.time >= 0 && now - lastTap_.time <= kMultiTapSeconds &&
                        Vector2::Distance(lastTap_.position, p) <= kMultiTapPixels;
    t.tapCount = repeat ? lastTap_.count + 1 : 1;
    touches.push_back(t);
}

void InputSystem::BeginFrame() {
    const double now = Time::unscaledTimeAsDouble();
    // Edges and scroll last one frame; held and mousePosition carry over.
    down.reset();
    up.reset();
    mouseDown.fill(false);
    mouseUp.fill(false);
    scrollDelta = Vector2::zero();

    // Touches that ended last frame are gone; the others are stationary until an event moves them.
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
        t.deltaTime = Time::unscaledDeltaTime();
    }

    std::vector<Event> events;
    // The swap empties deferred_, so the loop below can refill it for the next frame. Replayed
    // events go ahead of new ones, which keeps a delayed release before a later press.
    events.swap(deferred_);
    events.insert(events.end(), queue_.begin(), queue_.end());
    queue_.clear();

    for (const Event& e : events) {
        switch (e.kind) {
            case EventKind::KeyDown:
                // A repeated KeyDown for a held key makes no second edge.
                if (!ValidKey(e.code) || held[e.code]) break;
                held[e.code] = down[e.code] = true;
                break;
            case EventKind::KeyUp:
                if (!ValidKey(e.code) || !held[e.code]) break;
                // With press and release queued together, this frame shows down and held, and the
                // next shows up.
                if (down[e.code]) {
                    deferred_.push_back(e);  // pressed this frame: release next frame
                    break;
                }
                held[e.code] = false;
                up[e.code] = true;
                break;
            case EventKind::MouseMove: mousePosition = e.value; break;
            case EventKind::MouseDown:
                if (!ValidButton(e.code) || mouseHeld[e.code]) break;
                mouseHeld[e.code] = mouseDown[e.code] = true;
                break;
            case EventKind::MouseUp:
                if (!ValidButton(e.code) || !mouseHeld[e.code]) break;
                if (mouseDown[e.code]) {
                    deferred_.push_back(e);
                    break;
                }
                mouseHeld[e.code] = false;
                mouseUp[e.code] = true;
                break;
            case EventKind::Scroll: scrollDelta += e.value; break;
            case EventKind::TouchBegin:
                if (Touch* t = FindTouch(e.code)) {
                    // The finger's previous touch must end (and be seen ending) first.
                    if (t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled)
                        deferred_.push_back({EventKind::TouchEnd, e.code});
                    // A finger still touching gets its end queued ahead of this begin. Next frame
                    // the end applies and the begin is deferred again, because the ended touch is
                    // still listed; the frame after that, the new touch starts.
                    deferred_.push_back(e);
                    break;
                }
                BeginTouch(e.code, e.value, now);
                break;
            case EventKind::TouchMove: {
                Touch* t = FindTouch(e.code);
                if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) break;
                // Several moves in a frame add up: x going 10, 13, 18 gives a delta of 8.
                t->deltaPosition += e.value - t->position;
                t->position = e.value;
                // Began is kept even if the finger moved in the same frame, so its start is not
                // missed.
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                break;
            }
            case EventKind::TouchEnd:
            case EventKind::TouchCancel: {
                Touch* t = FindTouch(e.code);
                if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) break;
                if (t->phase == TouchPhase::Began) {
                    deferred_.push_back(e);
                    break;
                }
                t->phase = e.kind == EventKind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
                // Canceled touches do not count towards a multi-tap.
                if (e.kind == EventKind::TouchEnd) lastTap_ = {t->position, now, t->tapCount};
                break;
            }
        }
    }
    // Compares the final positions of two frames, so moves within a frame merge into one delta.
    mouseDelta = mousePosition - previousMouse_;
    previousMouse_ = mousePosition;

    // Bound keys act at their down edge, whoever fed the key: the desktop or a test.
    for (int k = 1; k < kKeys; ++k)
        if (down[k] && k != static_cast<int>(KeyCode::MouseRight)) KeyBindings::Trigger(static_cast<KeyCode>(k));
    // The loop above skips MouseRight, so its bindings run from the button's edge alone.
    if (mouseDown[1]) KeyBindings::Trigger(KeyCode::MouseRight);
}

}  // namespace engine
