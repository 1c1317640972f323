#pragma once
// the pack leader.
#include "game/creatures/Enemy/Kinds/KindBases.h"

class AlphaWolf final : public DangerAnimal {};
