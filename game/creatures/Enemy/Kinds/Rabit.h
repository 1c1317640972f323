#pragma once
// the rabbit (its template carries Chicken).
#include "game/creatures/Enemy/Kinds/KindBases.h"

class Rabit final : public HarmlessAnimal {};
