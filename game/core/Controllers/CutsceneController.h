#pragma once
// Plays the cutscene that opens a special event: controls off, the screen covered, cameras
// swapped behind the cover, the timeline played with the game frozen, then everything back and
// the event's consequence (cultists, the night boss, the flying saucer).
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/core/ScriptData/SpecialEvent.h"

namespace Hollowmere {

class CutsceneAssistant;

class CutsceneController : public engine::Component {
public:
    std::map<SpecialEvent, std::vector<engine::Ref<CutsceneAssistant>>> cutscenes;
    SpecialEvent specialEventAboutToBePlayed = SpecialEvent::None;
    int cultistPackId = -1;
    engine::Ref<CutsceneAssistant> tempCutsceneRef;
    bool cutscenePlayed = false;
    bool blockingTheNextCutsceneCall = false;

    virtual void Init() {}
    virtual void PlayCutscene(SpecialEvent specialEvent, int cultistPackId);
    // The transition panel's cover is up.
    virtual void ConfirmScreenIsCovered();
    // The running cutscene's timeline stopped.
    virtual void ReportCutsceneFinishedRunning();

    void ProcessCutsceneForPlaying(SpecialEvent specialEvent, int cultistPackId);
    void DisablePlayerControl();
    void RestorePlayerControl();
    void ProcessAfterCutsceneLogic();

private:
    // Where a cutscene stands; reports and confirmations outside their phase are ignored.
    enum class Phase { Idle, Covering, Playing, Uncovering };
    void ShowTransition();
    void HideTransition();
    engine::Routine SpawnCultists();
    Phase phase_ = Phase::Idle;
};

}  // namespace Hollowmere
