#pragma once
// Renderer culling on the hub's object. Only the night switch the clock calls and the camera
// switch the rig asks for are here so far.
#include "engine/core/Component.h"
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
    virtual void ResetMaincam() { activeCamera = nullptr; }
    engine::Ref<engine::Camera> activeCamera;  // none: the scene's main camera
};
