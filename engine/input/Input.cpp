/*
 * Answers input questions by reading the current application's InputSystem, whose state is rebuilt
 * once per frame in BeginFrame. The queries look that system up on every call and fall back to
 * false, zero or an empty list when there is no application. Nothing here consumes an edge or a
 * delta, so several callers can ask the same thing in one frame and get the same answer.
 */
#include "engine/input/Input.h"

#include "engine/core/Debug.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {
// Yields -1 for None, Count and values outside the enum, because the bitset's operator[] does no
// range check of its own.
int KeyIndex(KeyCode k) {
    const int i = static_cast<int>(k);
    return i > 0 && i < InputSystem::kKeys ? i : -1;
}
bool ButtonOk(int b) { return b >= 0 && b < 3; }
// touches() returns a reference, so its fallback needs an object that outlives the call.
const std::vector<Touch> kNoTouches;
}  // namespace

bool Input::GetKey(KeyCode key) {
    auto* s = InputSystem::Current();
    const int i = KeyIndex(key);
    // The tests run left to right: the bitset is reached only with a system and a valid index.
    return s && i >= 0 && s->held[i];
}
bool Input::GetKeyDown(KeyCode key) {
    auto* s = InputSystem::Current();
    const int i = KeyIndex(key);
    return s && i >= 0 && s->down[i];
}
bool Input::GetKeyUp(KeyCode key) {
    auto* s = InputSystem::Current();
    const int i = KeyIndex(key);
    return s && i >= 0 && s->up[i];
}
bool Input::anyKey() {
    auto* s = InputSystem::Current();
    // Mouse buttons count as keys here; touches do not.
    return s && (s->held.any() || s->mouseHeld[0] || s->mouseHeld[1] || s->mouseHeld[2]);
}
bool Input::anyKeyDown() {
    auto* s = InputSystem::Current();
    return s && (s->down.any() || s->mouseDown[0] || s->mouseDown[1] || s->mouseDown[2]);
}

bool Input::GetMouseButton(int button) {
    auto* s = InputSystem::Current();
    return s && ButtonOk(button) && s->mouseHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
    auto* s = InputSystem::Current();
    return s && ButtonOk(button) && s->mouseDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    auto* s = InputSystem::Current();
    return s && ButtonOk(button) && s->mouseUp[button];
}
Vector3 Input::mousePosition() {
    auto* s = InputSystem::Current();
    return s ? Vector3(s->mousePosition.x, s->mousePosition.y, 0.0f) : Vector3::zero();
}
Vector2 Input::mouseScrollDelta() {
    auto* s = InputSystem::Current();
    return s ? s->scrollDelta : Vector2::zero();
}
bool Input::mousePresent() {
    auto* s = InputSystem::Current();
    return s && s->mousePresent;
}

int Input::touchCount() {
    auto* s = InputSystem::Current();
    return s ? static_cast<int>(s->touches.size()) : 0;
}
Touch Input::GetTouch(int index) {
    auto* s = InputSystem::Current();
    if (!s || index < 0 || index >= static_cast<int>(s->touches.size())) {
        EngineLog::Errorf("Input.GetTouch: index {} out of range (touchCount {})", index, touchCount());
        return Touch{};
    }
    return s->touches[static_cast<std::size_t>(index)];
}
// Refers to the live list, which BeginFrame erases from and appends to. Copy whatever must survive
// the frame.
const std::vector<Touch>& Input::touches() {
    auto* s = InputSystem::Current();
    return s ? s->touches : kNoTouches;
}
bool Input::touchSupported() { return true; }

float Input::GetAxis(std::string_view axisName) {
    auto key = [](KeyCode k) { return GetKey(k) ? 1.0f : 0.0f; };
    // Clamping each side first makes D plus RightArrow count as 1, not 2. Opposite sides cancel: D
    // with A held gives 1 - 1 = 0.
    if (axisName == "Horizontal")
        return Mathf::Clamp(key(KeyCode::D) + key(KeyCode::RightArrow), 0.0f, 1.0f) -
               Mathf::Clamp(key(KeyCode::A) + key(KeyCode::LeftArrow), 0.0f, 1.0f);
    if (axisName == "Vertical")
        return Mathf::Clamp(key(KeyCode::W) + key(KeyCode::UpArrow), 0.0f, 1.0f) -
               Mathf::Clamp(key(KeyCode::S) + key(KeyCode::DownArrow), 0.0f, 1.0f);
    auto* s = InputSystem::Current();
    // Mouse axes are raw frame deltas, not limited to -1..1.
    if (axisName == "Mouse X") return s ? s->mouseDelta.x : 0.0f;
    if (axisName == "Mouse Y") return s ? s->mouseDelta.y : 0.0f;
    if (axisName == "Mouse ScrollWheel") return s ? s->scrollDelta.y : 0.0f;
    return 0.0f;
}

}  // namespace engine
