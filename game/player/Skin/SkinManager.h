#pragma once
// Outfit stands on the map. Start-up part only.
#include "engine/core/Component.h"

namespace Tarnwick {
class SkinManager : public engine::Component {
public:
    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;
};
}  // namespace Tarnwick
