/*
 * Gives the bear a type of its own, with everything inherited from DangerAnimal.
 */
#pragma once
// the bear.
#include "game/creatures/Enemy/Kinds/KindBases.h"

class Bear final : public DangerAnimal {};
