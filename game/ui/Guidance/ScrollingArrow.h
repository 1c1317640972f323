#pragma once
// The guide arrow drawn from the player to a target. Shown and hidden by its object only so far.
#include "engine/core/Component.h"

class ScrollingArrow : public engine::Component {};
