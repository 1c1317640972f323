#pragma once
// Keeps the map's pet stands in step with the saved pets.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/player/Pet/PetRewardOnMap.h"

namespace Tarnwick {
class PetManager : public engine::Component {
public:
    std::vector<engine::Ref<PetRewardOnMap>> petOnMaps;

    // Hides the stands of unlocked pets and sets up the others.
    virtual void Init();
    // A view counted elsewhere (the bag): the kind's stand refreshes and hides at the price.
    void UpdateProgress(PetType type);
};
}  // namespace Tarnwick
