#pragma once

namespace Ostrel::Core {

// Names the instance's template in the resources and whether it survives scene loads.
// A class carries it as `static constexpr SingletonAttribute singletonAttribute{...};`.
struct SingletonAttribute {
    const char* Name = nullptr;
    bool IsDontDestroy = false;
    constexpr SingletonAttribute(const char* name, bool isDontDestroy = false) : Name(name), IsDontDestroy(isDontDestroy) {}
};

// Declared for templates that mark themselves persistent; nothing reads it.
struct PrefabAttribute {
    const char* Name = nullptr;
    bool Persistent = false;
    constexpr PrefabAttribute(const char* name, bool persistent = false) : Name(name), Persistent(persistent) {}
};

template <class T>
concept HasSingletonAttribute = requires { T::singletonAttribute; };

}  // namespace Ostrel::Core
