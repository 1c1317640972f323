/*
 * Plays a cutscene's timeline with the game frozen and passes the timeline's stop on to the
 * cutscene controller. Awake fills in references that were not wired, and the stop is listened for
 * between OnEnable and OnDisable. PlayCutscene sets the time scale to 0, and this class does not
 * set it back.
 */
#include "game/core/Others/CutsceneAssistant.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/Controllers/CutsceneController.h"
#include "game/core/Controllers/GameController.h"

namespace Hollowmere {

void CutsceneAssistant::Awake() { FindReferences(); }

void CutsceneAssistant::FindReferences() {
    if (!cutscenePlayer) cutscenePlayer = GetComponent<engine::PlayableDirector>();
    if (!cutsceneCamera) cutsceneCamera = GetComponentInChildren<engine::Camera>(true);
}

void CutsceneAssistant::OnEnable() {
    // Token 0 stands for no subscription, so a second call cannot add a second listener.
    if (!cutscenePlayer || stoppedListener_ != 0) return;
    stoppedListener_ = cutscenePlayer->AddStoppedListener([this](engine::PlayableDirector*) { ReportCutsceneFinishedRunning(); });
}

void CutsceneAssistant::OnDisable() {
    // Unsubscribed, so that a cutscene played again reports its end once.
    if (cutscenePlayer && stoppedListener_ != 0) cutscenePlayer->RemoveStoppedListener(stoppedListener_);
    stoppedListener_ = 0;
}

void CutsceneAssistant::PlayCutscene() {
    // Without a director nothing would ever report the end of a frozen game.
    if (!cutscenePlayer) {
        engine::Debug::LogErrorFormat("[CutsceneAssistant] {} has no director", gameObject()->name());
        return;
    }
    cutscenePlayer->Play();
    engine::Time::SetTimeScale(0);
}

void CutsceneAssistant::ChangeCameraState(bool status) {
    if (cutsceneCamera) cutsceneCamera->SetEnabled(status);
}

void CutsceneAssistant::ReportCutsceneFinishedRunning() {
    auto* hub = Tarnwick::GameController::Instance();
    // Without a game controller or cutscene controller the report is dropped silently.
    if (hub && hub->_cutsceneController) hub->_cutsceneController->ReportCutsceneFinishedRunning();
}

}  // namespace Hollowmere
