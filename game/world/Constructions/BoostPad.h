#pragma once
// Standing on the pad fills its ring; a full ring grants the speed buff. Leaving empties it.
#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/world/Constructions/CraftItemBase.h"

class BoostPad : public CraftItemBase {
public:
    float buffActivateAfter_InSeconds = 5.0f;
    engine::Ref<engine::SpriteRenderer> activateBuffProgress;
    std::shared_ptr<engine::Material> progressImageMat;
    static constexpr std::string_view MatPropertyName = "_Arc2";
    engine::Coroutine progressFillCoroutine;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void SetArc(float value);
    engine::Routine Fill();
};
