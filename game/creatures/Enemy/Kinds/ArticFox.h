#pragma once
// the arctic fox.
#include "game/creatures/Enemy/Kinds/KindBases.h"

class ArticFox final : public DangerAnimal {};
