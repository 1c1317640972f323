#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn on a canvas within its RectTransform. Only graphics with raycastTarget set
// receive pointers, and they stop pointers from reaching what lies beneath.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;

    // Size the layout system asks for; 0 unless a graphic knows its content.
    virtual float preferredWidth() const { return 0.0f; }
    virtual float preferredHeight() const { return 0.0f; }

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
