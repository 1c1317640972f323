#pragma once
// One list of tickables updated every frame (and every fixed step) in the order they were
// enabled, instead of an engine callback per component.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "packages/core/Singletons/Singleton.h"
#include "packages/core/TickableManager/ITickable.h"

namespace Ostrel::Core {

class TickManager : public Singleton<TickManager> {
public:
    static constexpr SingletonAttribute singletonAttribute{"UpdateManager", true};
    int ExecutionOrder() const override { return -4997; }

    void Init() override;
    void Update() override;
    void FixedUpdate() override;

    // A tickable added twice is ticked twice.
    void AddTickable(ITickable* tickable);
    // Removes the first occurrence; unknown tickables are ignored.
    void RemoveTickable(ITickable* tickable);

    std::unordered_map<std::int32_t, std::vector<ITickable*>> TickableDict;
    std::vector<ITickable*> TickableList;
    std::vector<std::int32_t> keyList;
};

}  // namespace Ostrel::Core
