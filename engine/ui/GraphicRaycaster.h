#pragma once
#include "engine/core/Component.h"

namespace engine {

// Lets pointers reach the graphics of the canvas on the same object (its "touch receiver").
// A canvas without an enabled one is seen but not touched.
class GraphicRaycaster : public Component {};

}  // namespace engine
