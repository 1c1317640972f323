#pragma once
// Renderer culling by the camera frustum. Stand-in: records the camera and the night flag it is given.
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

class OptFrustumCullingManager : public engine::Component {
public:
    engine::Ref<engine::Camera> activeCamera;
    bool nightMode = false;
    int resetCalls = 0;

    virtual void SetActiveCamera(engine::Camera* camera) {
        if (!camera) {
            engine::Debug::LogWarning("[FrustumCullingManager] SetActiveCamera(null) ignored.");
            return;
        }
        activeCamera = camera;
    }
    virtual void ResetMaincam() {
        ++resetCalls;
        if (engine::Camera* main = engine::Camera::main())
            activeCamera = main;
        else
            engine::Debug::LogWarning("[FrustumCullingManager] SetActiveCamera(null) ignored.");
    }
    virtual void SetNightMode(bool night) { nightMode = night; }
};
