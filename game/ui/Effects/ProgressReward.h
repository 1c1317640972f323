#pragma once
// The fill ring of a reward stand: it runs down while the player stands on the stand and runs
// `action` once it is empty. The ring's sprite draws as a ring sector of the material's `_name`
// float, in degrees.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UiEvent.h"
#include "packages/core/TickableManager/TickableBehaviour.h"

class ProgressReward : public Ostrel::Core::TickableBehaviour {
public:
    void Awake() override;
    void OnTickableUpdated(float dt) override;

    void ResetProcess();
    void SetTextInfoReward(int cur, int max);

    engine::Ref<engine::SpriteRenderer> sprite;
    std::shared_ptr<engine::Material> material;
    std::string _name = "_Arc2";
    // Writing true starts the run-down.
    bool isFill = false;
    engine::Ref<engine::TextMesh> txtInfoReward;
    float angle = 360.0f;
    float speed = 1000.0f;
    // The stands add their completion callback while they are enabled.
    engine::UiEvent<> action;
};
