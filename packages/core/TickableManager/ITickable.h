/*
 * The contract between the tick manager and the objects it updates: the id chooses the list, the
 * list index is handed over on adding, and the update calls carry the time step.
 */
#pragma once
#include <cstdint>

namespace Ostrel::Core {

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual std::int32_t GetId() = 0;
    virtual void OnTickableEnabled() = 0;
    virtual void OnTickableDisabled() = 0;
    virtual void OnTickableUpdated(float dt) = 0;
    virtual void OnTickableFixedUpdated(float dt) = 0;
    virtual void SetListIndex(std::int32_t index) = 0;
    virtual std::int32_t GetListIndex() = 0;
};

}  // namespace Ostrel::Core
