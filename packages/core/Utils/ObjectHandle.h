#pragma once

namespace Ostrel::Core {

class ReflectedType;

// An object seen through the registry: its registered type and its address.
struct ObjectHandle {
    const ReflectedType* type = nullptr;
    void* object = nullptr;
    explicit operator bool() const { return type && object; }
};

}  // namespace Ostrel::Core
