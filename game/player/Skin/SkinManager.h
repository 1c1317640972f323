#pragma once
// Keeps the map's outfit stands in step with the saved outfits.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/player/Skin/SkinOnMap.h"

namespace Tarnwick {
class SkinManager : public engine::Component {
public:
    std::vector<engine::Ref<SkinOnMap>> skinOnMaps;

    // Hides the stands of unlocked outfits and sets up the others.
    virtual void Init();
};
}  // namespace Tarnwick
