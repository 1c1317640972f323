#pragma once
// Referenced by the game-scene hub for other components; nothing of it runs at start-up.
#include "engine/core/Component.h"

class MissingBoard : public engine::Component {};
