#pragma once
// The guide line from the player to a goal; its arrow texture repeats with the distance so the
// arrows keep their size. Shown and hidden by its object.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "packages/core/TickableManager/TickableBehaviour.h"

class ScrollingArrow : public Ostrel::Core::TickableBehaviour {
public:
    engine::Ref<engine::Transform> target;
    std::shared_ptr<engine::Material> arrowMaterial;
    engine::Ref<engine::LineRenderer> line;
    float deltaDistance = 1.5f;

    void SetTarget(engine::Transform* newTarget) { target = newTarget; }
    void Start() override;
    void OnTickableUpdated(float dt) override;
};

// A two-point line with an arrow head between two scene objects.
class ArrowToTarget : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Transform> target;
    const engine::Prefab* arrowHeadPrefab = nullptr;
    engine::Ref<engine::LineRenderer> line;
    engine::Ref<engine::GameObject> arrowHead;

    void Start() override;
    void Update() override;
};
