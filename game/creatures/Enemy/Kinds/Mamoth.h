/*
 * Takes its states, patrol start and death wholly from DangerAnimal.
 */
#pragma once
// the mammoth.
#include "game/creatures/Enemy/Kinds/KindBases.h"

class Mamoth final : public DangerAnimal {};
