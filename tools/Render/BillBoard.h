#pragma once
// Keeps a flat object turned towards the camera about the vertical axis.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

class BillBoard : public engine::Component {
public:
    engine::Ref<engine::Camera> _cam;

    // After the camera rig has moved (it runs at orders 0 and 1).
    int ExecutionOrder() const override { return 2; }
    void Start() override { _cam = engine::Camera::main(); }
    void LateUpdate() override;
};
