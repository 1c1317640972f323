#pragma once
// Kept on the trees; it holds nothing and does nothing.
#include "engine/core/Component.h"

class AutoRandomRotation : public engine::Component {};
