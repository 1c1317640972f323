#pragma once

namespace Ostrel::Core {

// A plain object that MemoryPool hands out again after Reset.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void Reset() = 0;
};

}  // namespace Ostrel::Core
