#pragma once

namespace Ostrel::Core {

// Implemented by components of pooled objects that want to hear when they are taken and returned.
class IFastPoolItem {
public:
    virtual ~IFastPoolItem() = default;
    virtual void OnFastInstantiate() = 0;
    virtual void OnFastDestroy() = 0;
};

}  // namespace Ostrel::Core
