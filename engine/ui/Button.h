#pragma once
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    // Runs the listeners whatever the button's state, as code that presses it directly does.
    void Invoke() { onClick.Invoke(); }
    // A player's tap at the button's centre: clicks only when the button is active, enabled and
    // interactable (canvas groups included) and the topmost pointer target there is the button
    // or something inside it. Returns whether it clicked.
    bool Tap();
    // The screen point a tap would click this button at, or nothing when a tap there would not
    // click it (hidden, not interactable, or under another click target).
    std::optional<Vector2> TapPoint();

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
