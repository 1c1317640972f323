#pragma once
// Sits on a cutscene object (inactive outside its cutscene) and wraps its timeline and camera.
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace Hollowmere {

class CutsceneAssistant : public engine::Component {
public:
    engine::Ref<engine::PlayableDirector> cutscenePlayer;
    engine::Ref<engine::Camera> cutsceneCamera;

    void Awake() override;
    // The director on this object and the first camera below it, where not wired.
    void FindReferences();
    void OnEnable() override;
    void OnDisable() override;

    // Plays the timeline and freezes the game.
    virtual void PlayCutscene();
    void ChangeCameraState(bool status);

private:
    void ReportCutsceneFinishedRunning();
    int stoppedListener_ = 0;
};

}  // namespace Hollowmere
