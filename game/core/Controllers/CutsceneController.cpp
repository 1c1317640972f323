/*
 * Runs one cutscene at a time as a small state machine: Idle, Covering, Playing, Uncovering, then
 * Idle again. PlayCutscene picks the cutscene, takes control from the player and raises the cover;
 * ConfirmScreenIsCovered is then called twice per run, once to start the cutscene and once to put
 * the game back. Between the two, ReportCutsceneFinishedRunning raises the cover again. The chosen
 * cutscene, its event and the pack id stay in members throughout, because the steps arrive as
 * separate calls, and the event decides what happens at the end.
 */
#include "game/core/Controllers/CutsceneController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Joystick.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Others/CutsceneAssistant.h"
#include "game/ui/Tutorial/CutsceneTransitionPanel.h"
#include "game/ui/Tutorial/TutorialPanel.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/ads/AdManager.h"
#include "tools/Optimize/OptFrustumCullingManager.h"

namespace Hollowmere {

namespace {
OptFrustumCullingManager* Culling() {
    auto* hub = Tarnwick::GameController::Instance();
    return hub ? hub->frustumCullingManager.get() : nullptr;
}
}  // namespace

void CutsceneController::PlayCutscene(SpecialEvent specialEvent, int packId) {
    // The flag stays up from an accepted request until the aftermath, so a request made meanwhile
    // is dropped, not queued.
    if (blockingTheNextCutsceneCall) return;
    ProcessCutsceneForPlaying(specialEvent, packId);
    // Nothing has been changed yet at this point, so an event without a cutscene leaves controls,
    // flag and phase alone.
    if (!tempCutsceneRef) return;
    tempCutsceneRef->FindReferences();  // its object may never have been active yet
    if (auto* culling = Culling()) culling->SetActiveCamera(tempCutsceneRef->cutsceneCamera.get());
    specialEventAboutToBePlayed = specialEvent;
    blockingTheNextCutsceneCall = true;
    cultistPackId = packId;
    DisablePlayerControl();
    // The phase must be set before the cover is asked for: without a transition panel,
    // ShowTransition confirms at once, inside this same call, and the confirmation is ignored
    // unless the phase is already Covering.
    phase_ = Phase::Covering;
    ShowTransition();
}

void CutsceneController::ProcessCutsceneForPlaying(SpecialEvent specialEvent, int packId) {
    // Cleared first so that a failed lookup can't leave the previous cutscene in place for
    // PlayCutscene to start.
    tempCutsceneRef.Reset();
    auto it = cutscenes.find(specialEvent);
    if (it == cutscenes.end() || it->second.empty()) return;
    const auto& list = it->second;
    size_t index = 0;
    // Cultist packs above 3 use the second cutscene: pack 3 gets index 0, pack 4 gets index 1.
    // With only one in the list, pack 4 logs an error and falls back to index 0.
    if (specialEvent == SpecialEvent::CultistAttack && packId > 3) {
        if (list.size() >= 2)
            index = 1;
        else
            engine::Debug::LogErrorFormat("[CutsceneController] no second cultist cutscene for pack {}; the first plays",
                                          packId);
    }
    tempCutsceneRef = list[index];
}

void CutsceneController::DisablePlayerControl() {
    if (UIMainManager* ui = UIMainManager::Instance()) {
        ui->cutsceneIsRunning = true;
        ui->TurnOffAllPopups(false);
        ui->JoyStick(false);
    }
    if (auto* ads = Vantor::Ads::AdManager::Instance()) ads->Hide(Vantor::Ads::AdsType::Banner);
}

void CutsceneController::ShowTransition() {
    UIMainManager* ui = UIMainManager::Instance();
    if (ui && ui->cutsceneTransitionPanel) {
        ui->cutsceneTransitionPanel->StartTransition();
        return;
    }
    // Without a cover the screen counts as covered at once.
    engine::Debug::LogWarning("[CutsceneController] no transition panel");
    ConfirmScreenIsCovered();
}

void CutsceneController::HideTransition() {
    UIMainManager* ui = UIMainManager::Instance();
    if (ui && ui->cutsceneTransitionPanel) ui->cutsceneTransitionPanel->FinishTransition(false);
}

// Serves both covers, telling them apart by phase. All the swapping of cameras and objects happens
// here, while the screen is hidden, and HideTransition comes after it so that the change is not
// seen. A repeated confirmation matches neither branch and does nothing.
void CutsceneController::ConfirmScreenIsCovered() {
    auto* hub = Tarnwick::GameController::Instance();
    Tarnwick::CameraController* rig = hub ? hub->CameraController_.get() : nullptr;
    if (phase_ == Phase::Covering && !cutscenePlayed) {
        cutscenePlayed = true;
        phase_ = Phase::Playing;
        if (rig) rig->ChangeMainCameraStatus(false);
        CutsceneAssistant* cutscene = tempCutsceneRef.get();
        if (cutscene && !cutscene->cutscenePlayer) {
            engine::Debug::LogErrorFormat("[CutsceneController] the cutscene {} has no director; it is skipped",
                                          cutscene->gameObject()->name());
            cutscene = nullptr;
        }
        if (cutscene) {
            // Activated before it is played, since the cutscene's object may still be inactive.
            cutscene->gameObject()->SetActive(true);
            cutscene->PlayCutscene();
        }
        HideTransition();
        // A cutscene that vanished, or cannot play, has nothing to wait for.
        if (!cutscene) ReportCutsceneFinishedRunning();
    } else if (phase_ == Phase::Uncovering && cutscenePlayed) {
        // State returns to Idle before the restoring calls, so a stray confirmation raised by them
        // is ignored.
        cutscenePlayed = false;
        phase_ = Phase::Idle;
        engine::Time::SetTimeScale(1);
        if (rig) rig->ChangeMainCameraStatus(true);
        if (tempCutsceneRef) tempCutsceneRef->gameObject()->SetActive(false);
        HideTransition();
        RestorePlayerControl();
    }
}

void CutsceneController::ReportCutsceneFinishedRunning() {
    // Accepts only the first report of a run, since the phase leaves Playing on the next line.
    // With neither cutscene nor panel, this call nests: Playing, Uncovering and Idle all pass
    // before PlayCutscene returns.
    if (phase_ != Phase::Playing) return;
    phase_ = Phase::Uncovering;
    ShowTransition();
}

void CutsceneController::RestorePlayerControl() {
    UIMainManager* ui = UIMainManager::Instance();
    if (ui) {
        ui->cutsceneIsRunning = false;
        ui->RestoreUIAfterCutscene();
    }
    if (auto* culling = Culling()) culling->ResetMaincam();
    if (ui) {
        ui->JoyStick(true);
        if (engine::Joystick* stick = ui->joystickMove.get()) stick->Reset();
    }
    ProcessAfterCutsceneLogic();
    if (auto* ads = Vantor::Ads::AdManager::Instance()) ads->Show(Vantor::Ads::AdsType::Banner, nullptr, "");
}

void CutsceneController::ProcessAfterCutsceneLogic() {
    auto* hub = Tarnwick::GameController::Instance();
    if (specialEventAboutToBePlayed == SpecialEvent::CultistAttack) {
        // The block is not lifted on this path; SpawnCultists lifts it once the pack has been
        // spawned.
        StartCoroutine(SpawnCultists());
        return;
    }
    // Lifted before the event's consequence runs, so that whatever it triggers may already request
    // another cutscene.
    blockingTheNextCutsceneCall = false;
    if (specialEventAboutToBePlayed == SpecialEvent::TheWolfStartToHunt) {
        UIMainManager* ui = UIMainManager::Instance();
        if (ui && ui->tutorialPanel) ui->tutorialPanel->OpenTutorial(TutorialType::WolfAttackTutorial);
        if (hub && hub->_timeController) hub->_timeController->ChangeAllowBossSpawnStatus(true);
    } else if (specialEventAboutToBePlayed == SpecialEvent::AlienInvasion) {
        if (hub && hub->_ufoSpawnController) hub->_ufoSpawnController->SpawnUFOAfterCutscene();
    }
}

engine::Routine CutsceneController::SpawnCultists() {
    co_await engine::WaitForSeconds{3};
    // The hub is looked up after the wait, not before, because the scene may have changed in those
    // three seconds. The block is lifted even when no pack can be spawned.
    auto* hub = Tarnwick::GameController::Instance();
    if (hub && hub->_cultistPackManager) hub->_cultistPackManager->SpawnCultistGroup(cultistPackId);
    blockingTheNextCutsceneCall = false;
}

}  // namespace Hollowmere
