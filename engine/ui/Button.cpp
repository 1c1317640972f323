/*
 * Invokes onClick for pointer clicks and for simulated taps. Tap asks TapPoint whether a press at
 * the button's centre would reach it; TapPoint projects the centre to the screen, raycasts there
 * and climbs from the hit to the first active click handler.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

bool Button::Tap() {
    if (!TapPoint()) return false;
    onClick.Invoke();
    return true;
}

std::optional<Vector2> Button::TapPoint() {
    if (!isActiveAndEnabled() || !IsInteractable()) return std::nullopt;
    RectTransform* rt = GetComponent<RectTransform>();
    EventSystem* events = EventSystem::current();
    if (!rt || !events) return std::nullopt;
    rt->SyncChain();
    const Rect r = rt->rect();
    // The rect's centre need not be the transform's origin, so it is converted from local space.
    const Vector3 centre = rt->transform()->TransformPoint({r.center().x, r.center().y, 0.0f});
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr, centre);
    // The click handler nearest the topmost hit must be this button, not one above it.
    GameObject* hit = events->RaycastTop(screen);
    // Climbing lets a hit on a label inside the button count; with no hit the loop is skipped and
    // the result is empty.
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        for (const auto& c : go->components())
            if (c->isActiveAndEnabled() && ComponentCast<IPointerClickHandler>(c.get())) {
                // Compared by object, so another click handler beside the button counts as the
                // button.
                if (go != gameObject()) return std::nullopt;
                return screen;
            }
    }
    return std::nullopt;
}

}  // namespace engine
