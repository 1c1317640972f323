#pragma once
// Keeps its object turned the way the game camera looks, so a world-space label or icon faces
// the player; without a camera it looks for the main one again each tick.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "packages/core/TickableManager/TickableBehaviour.h"

class CameraFoward : public Ostrel::Core::TickableBehaviour {
public:
    engine::Ref<engine::Camera> main;

    void Start() override { main = engine::Camera::main(); }
    void OnTickableUpdated(float) override {
        engine::Camera* camera = main.get();
        if (!camera) {
            main = engine::Camera::main();
            return;
        }
        transform()->SetForward(camera->transform()->forward());
    }
};
