#pragma once
// The player's level and experience: gains fill the level's requirement, a full requirement
// raises the level, pauses the game and opens the level-up panel. Saved as "Lv".
#include <cstdint>

#include "engine/core/Component.h"

class PlayerLevel : public engine::Component {
public:
    std::int32_t CurrentLevel = 1;
    std::int32_t RequiredXP = 100;
    std::int32_t CurrentXP = 0;

    virtual void SetInfor();
    void GainXP(std::int32_t amount);
    void LevelUp();
    void LoadProfile();
    void SaveProfile() const;

private:
    // The level table's requirement for `level`; past the last row the requirement stays.
    std::int32_t RequirementFor(std::int32_t level) const;
};
