#pragma once
// Cycles a material through a list of colours, 0.3 s to each and 0.3 s on it, on game time,
// for as long as the component lives.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/Tween.h"

class EffectCanh : public engine::Behaviour {
public:
    std::vector<engine::Color> colors;
    std::shared_ptr<engine::Material> mat;

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ColourLoop();
    engine::Tween tween_;
};
