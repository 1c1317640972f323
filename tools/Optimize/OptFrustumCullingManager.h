#pragma once
// Renderer culling against the active camera. Only the camera switch the rig asks for so far.
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "packages/core/Singletons/Singleton.h"

class OptFrustumCullingManager : public Ostrel::Core::Singleton<OptFrustumCullingManager> {
public:
    void Init() override {}
    virtual void SetCameraShop(engine::Camera* shop) { activeCamera = shop; }
    virtual void ResetMaincam() { activeCamera = nullptr; }
    engine::Ref<engine::Camera> activeCamera;  // none: the scene's main camera
};
