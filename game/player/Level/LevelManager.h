#pragma once
// Experience grants. Only the outfit unlock is called here.
#include "engine/core/Component.h"
#include "game/core/ScriptData/CharacterType.h"

class LevelManager : public engine::Component {
public:
    virtual void GainExpFromUnlockSkin(CharacterType type) { ++unlockSkinGrants; }
    int unlockSkinGrants = 0;
    // A felled tree's experience: the big or the normal tree row.
    virtual void GainExpFromTree(bool isBigTree) { isBigTree ? ++bigTreeGrants : ++smallTreeGrants; }
    int bigTreeGrants = 0;
    int smallTreeGrants = 0;
};
