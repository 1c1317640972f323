#pragma once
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

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
