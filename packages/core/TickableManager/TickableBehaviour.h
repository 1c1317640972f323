#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "packages/core/TickableManager/ITickable.h"

namespace Ostrel::Core {

// Base of components the tick manager updates: registered while enabled.
class TickableBehaviour : public engine::Component, public ITickable {
public:
    void OnEnable() override { OnTickableEnabled(); }
    void OnDisable() override { OnTickableDisabled(); }

    void SetListIndex(std::int32_t index) override { listIndex = index; }
    std::int32_t GetListIndex() override { return listIndex; }
    void OnTickableDisabled() override;
    void OnTickableEnabled() override;
    void OnTickableUpdated(float dt) override {}
    void OnTickableFixedUpdated(float dt) override {}
    // One id for every tickable class, so all share one list.
    std::int32_t GetId() override;

    bool isAdded = false;
    std::int32_t listIndex = -1;
};

}  // namespace Ostrel::Core
