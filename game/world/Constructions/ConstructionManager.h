#pragma once
// Reveals the map's buildings on their day; a building shown is not looked at again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/Event/UpdateDay.h"
#include "game/world/Constructions/ConstructionDelayedAppearance.h"

class ConstructionManager : public engine::Component {
public:
    std::vector<engine::Ref<ConstructionDelayedAppearance>> constructionsToCheck;
    std::vector<engine::Ref<ConstructionDelayedAppearance>> checkedConstructions;

    void OnEnable() override;
    void OnDisable() override;
    void ChangeConstructionVisibility(UpdateDay& e);
    // Lists every building among the children.
    void CollectConstructions();
};
