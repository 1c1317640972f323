#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace Ostrel::UI {

class UIElement;

// A dimmed full-screen background that panels borrow from the UI root while they are visible.
// Its references default to the components on its own object.
class UIBackground : public engine::Component {
public:
    engine::Ref<UIElement> uiElement;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Image> bgImg;
    engine::Color defaultColor = engine::Color::white();  // the image's own colour, taken at creation

    void Awake() override;

    // Sorting order, with the image back at its own colour.
    void SetInfo(int sortingOrder);
    void SetInfo(int sortingOrder, const engine::Color& color);

    // Fills the references that are not set from this object (also before its creation ran).
    void Resolve();

private:
    bool colorCaptured_ = false;
};

}  // namespace Ostrel::UI
