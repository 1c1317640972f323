#pragma once
// Renderer culling on the hub's object. Only the night switch the clock calls is here so far.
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

    // The camera to cull against, for cutscenes: recording stand-ins.
    engine::Ref<engine::Camera> activeCamera;
    int resetMaincamCalls = 0;
    virtual void SetActiveCamera(engine::Camera* camera) {
        if (!camera) {
            engine::Debug::LogWarning("[FrustumCullingManager] SetActiveCamera(null) ignored.");
            return;
        }
        activeCamera = camera;
    }
    virtual void ResetMaincam() {
        ++resetMaincamCalls;
        activeCamera = engine::Camera::main();
    }
};
