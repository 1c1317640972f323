#pragma once
// the polar bear.
#include "game/creatures/Enemy/Kinds/KindBases.h"

class PolarBear final : public DangerAnimal {};
