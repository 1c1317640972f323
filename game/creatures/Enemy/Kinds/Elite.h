#pragma once
// the elite alien (its template carries Elite_Alien).
#include "game/creatures/Enemy/Kinds/KindBases.h"

class Elite final : public CorpseEnemy {};
