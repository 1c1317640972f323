#pragma once
// the cultist king.
#include "game/creatures/Enemy/Kinds/KindBases.h"

class King final : public CorpseEnemy {};
