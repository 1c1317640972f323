#pragma once
// the farm pig.
#include "game/creatures/Enemy/Kinds/KindBases.h"

class Pig final : public HarmlessAnimal {};
