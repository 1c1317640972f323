/*
 * Keeps the player's level in step with the level table, the saved profile and the experience bar.
 * `SetInfor` has to run before gains count, since it loads the saved values and the requirement
 * that `GainXP` compares against. A gain either stays within the level and is saved, or goes
 * through `LevelUp`, which saves on its own.
 */
#include "game/player/Level/PlayerLevel.h"

#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Profiles/SaturatingAdd.h"
#include "game/player/Level/PlayerLevelProfile.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace {
InfoPanel* Info() {
    UIMainManager* ui = UIMainManager::Instance();
    return ui ? ui->infoPanel.get() : nullptr;
}
}  // namespace

std::int32_t PlayerLevel::RequirementFor(std::int32_t level) const {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    if (!gm) return RequiredXP;
    const auto& rows = gm->data.rawLevelData.rawLevels;
    for (const RawLevel& row : rows)
        if (row.Level == level) return row.RequireExp;
    // Without a row the requirement would read 0 and every gain would raise the level: keep the
    // highest row at or below this level, else what the level needed so far.
    const RawLevel* best = nullptr;
    // With rows for levels 1 to 10, level 12 takes the requirement of row 10. The rows need not be
    // sorted.
    for (const RawLevel& row : rows)
        if (row.Level <= level && (!best || row.Level > best->Level)) best = &row;
    engine::EngineLog::Warningf("[PlayerLevel] no level row for level {}; keeping the last requirement", level);
    return best ? best->RequireExp : RequiredXP;
}

void PlayerLevel::SetInfor() {
    LoadProfile();
    // Must follow the load, as the requirement depends on the level just read.
    RequiredXP = RequirementFor(CurrentLevel);
}

void PlayerLevel::LoadProfile() {
    const Tarnwick::PlayerLevelProfile p = Tarnwick::PlayerLevelProfile::Load();
    CurrentLevel = p.Level;
    CurrentXP = p.CurrentXP;
}

void PlayerLevel::SaveProfile() const { Tarnwick::PlayerLevelProfile(CurrentLevel, CurrentXP).SaveCompact(); }

void PlayerLevel::GainXP(std::int32_t amount) {
    CurrentXP = Tarnwick::SaturatingAdd(CurrentXP, amount);
    // A negative amount can lower the experience, but not below 0 and never the level.
    if (CurrentXP < 0) CurrentXP = 0;
    if (CurrentXP >= RequiredXP) {
        // One gain raises one level at most, and the surplus is not carried over: 90 of 100 plus
        // 30 gives the next level with 0.
        LevelUp();
        return;
    }
    if (InfoPanel* info = Info()) info->UpdateExpBar(false);
    SaveProfile();
}

void PlayerLevel::LevelUp() {
    CurrentXP = 0;
    CurrentLevel = Tarnwick::SaturatingAdd(CurrentLevel, 1);
    RequiredXP = RequirementFor(CurrentLevel);
    // Saved before any panel is touched, so the early return below still keeps the new level.
    SaveProfile();
    if (InfoPanel* info = Info()) info->UpdateExpBar(true);
    UIMainManager* ui = UIMainManager::Instance();
    if (!ui || !ui->levelUpPanel) {
        // Pausing without a panel to close would stop the game for good.
        engine::EngineLog::Warning("[PlayerLevel] no level-up panel; the game goes on unpaused");
        return;
    }
    ui->levelUpPanel->Show();
    engine::Time::SetTimeScale(0);
}
