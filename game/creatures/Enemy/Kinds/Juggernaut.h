#pragma once
// the giant cultist (its template carries Giant_Cultist).
#include "game/creatures/Enemy/Kinds/KindBases.h"

class Juggernaut final : public CorpseEnemy {};
