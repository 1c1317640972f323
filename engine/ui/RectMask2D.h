#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips the subtree to this object's rectangle, for drawing and for pointers, without a graphic
// of its own.
class RectMask2D : public Component {};

}  // namespace engine
