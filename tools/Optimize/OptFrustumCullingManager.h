#pragma once
// Renderer culling on the hub's object. Only the night switch the clock calls and the camera
// switches the rig and the cutscenes ask for are here so far.
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

class OptFrustumCullingManager : public engine::Component {
public:
    virtual void SetNightMode(bool night) {
        nightMode = night;
        ++setNightModeCalls;
    }
    bool nightMode = false;
    int setNightModeCalls = 0;

    virtual void SetCameraShop(engine::Camera* shop) { activeCamera = shop; }
    virtual void ResetMaincam() {
        ++resetMaincamCalls;
        activeCamera = nullptr;
    }
    engine::Ref<engine::Camera> activeCamera;  // none: the scene's main camera
    int resetMaincamCalls = 0;

    virtual void SetActiveCamera(engine::Camera* camera) {
        if (!camera) {
            engine::Debug::LogWarning("[FrustumCullingManager] SetActiveCamera(null) ignored.");
            return;
        }
        activeCamera = camera;
    }
};
