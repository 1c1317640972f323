#pragma once
// The campfire. Start-up part only: its level and fuel from the saved profile.
#include "engine/core/Component.h"

class CampfireScript : public engine::Component {
public:
    int campfireLevel = 0;
    int campfireExperience = 0;
    bool playerChecker = false;
    bool allowFakeLight = false;

    // The clock allows the fake light at night and refuses it by day.
    virtual void ChangeFakeLightStatus(bool status) { allowFakeLight = status; }

    // Stand-ins until the fire's own burn lands: out at no fuel; a blow takes fuel, floored at 0.
    bool CampfireTurnOff() const { return campfireExperience <= 0; }
    virtual void CampFireTakeDamge(int n) { campfireExperience = campfireExperience - n < 0 ? 0 : campfireExperience - n; }

    // Brings the fire to its saved state; called once by the map start.
    virtual void Init();
    int initCalls = 0;

    // Used by the player's revive; recorded until the fire's burn exists.
    virtual void PauseOrResumeCampfireProgress(bool resume) { burnResumed = resume; }
    bool burnResumed = false;
};

#include "game/core/Managers/GameManager.h"

inline void CampfireScript::Init() {
    ++initCalls;
    if (auto* gm = Tarnwick::GameManager::Instance(); gm && gm->PlayerProfile()) {
        campfireLevel = gm->PlayerProfile()->campfireLevel;
        campfireExperience = gm->PlayerProfile()->allowCampfireLevelSaving ? gm->PlayerProfile()->campfireExp : 0;
    }
}
