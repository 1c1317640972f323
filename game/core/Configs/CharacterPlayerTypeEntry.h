#pragma once
// Which body model an outfit is worn on.
#include "game/core/Configs/PlayerType.h"
#include "game/core/ScriptData/CharacterType.h"

struct CharacterPlayerTypeEntry {
    CharacterType characterType{};
    PlayerType playerType{};
};
