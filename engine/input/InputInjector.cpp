/*
 * Turns calls from an event source into events queued on the current application's InputSystem,
 * whose BeginFrame applies them in call order. Without an application the calls do nothing.
 */
#include "engine/input/InputInjector.h"

#include "engine/input/InputSystem.h"

namespace engine {

namespace {
using K = InputSystem::EventKind;
// The code carries a key, button or finger id, and the value a position or scroll amount. Codes
// are not checked here; BeginFrame drops invalid keys and buttons.
void Send(K kind, int code = 0, Vector2 value = {}) {
    if (auto* s = InputSystem::Current()) s->Queue({kind, code, value});
}
}  // namespace

void InputInjector::PressKey(KeyCode key) { Send(K::KeyDown, static_cast<int>(key)); }
void InputInjector::ReleaseKey(KeyCode key) { Send(K::KeyUp, static_cast<int>(key)); }
void InputInjector::SetMousePosition(const Vector2& position) { Send(K::MouseMove, 0, position); }
void InputInjector::PressMouseButton(int button) { Send(K::MouseDown, button); }
void InputInjector::ReleaseMouseButton(int button) { Send(K::MouseUp, button); }
void InputInjector::Scroll(const Vector2& delta) { Send(K::Scroll, 0, delta); }
void InputInjector::SetMousePresent(bool present) {
    // Bypasses the queue, so Input::mousePresent reports the change at once rather than from the
    // next frame.
    if (auto* s = InputSystem::Current()) s->mousePresent = present;
}
void InputInjector::TouchBegin(int fingerId, const Vector2& position) { Send(K::TouchBegin, fingerId, position); }
void InputInjector::TouchMove(int fingerId, const Vector2& position) { Send(K::TouchMove, fingerId, position); }
void InputInjector::TouchEnd(int fingerId) { Send(K::TouchEnd, fingerId); }
void InputInjector::TouchCancel(int fingerId) { Send(K::TouchCancel, fingerId); }
void InputInjector::ReleaseAll() {
    if (auto* s = InputSystem::Current()) s->ReleaseAll();
}

}  // namespace engine
