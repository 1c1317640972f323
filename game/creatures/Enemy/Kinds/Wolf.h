/*
 * Behaves just as DangerAnimal does, adding no members or overrides.
 */
#pragma once
// the wolf.
#include "game/creatures/Enemy/Kinds/KindBases.h"

class Wolf final : public DangerAnimal {};
