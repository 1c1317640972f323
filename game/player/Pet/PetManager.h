#pragma once
// Pet stands and data. Start-up part only.
#include "engine/core/Component.h"

namespace Tarnwick {
class PetManager : public engine::Component {
public:
    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;
};
}  // namespace Tarnwick
