#pragma once
// the spear cultist.
#include "game/creatures/Enemy/Kinds/KindBases.h"

class SpearCultist final : public CorpseEnemy {};
