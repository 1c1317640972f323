#pragma once
// A follower of an equipped pet. Nothing of it is called at start-up.
#include "engine/core/Component.h"

namespace Tarnwick {
class PetController : public engine::Component {};
}  // namespace Tarnwick
