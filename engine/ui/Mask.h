#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips the subtree to this object's rectangle, for drawing and for pointers.
class Mask : public Component {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }  // whether the graphic on the mask's own object is drawn
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
