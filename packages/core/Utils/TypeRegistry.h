#pragma once
// Every code module that registered its types, in registration order, and the C++ types
// behind them. Stands in for run-time type information by name, which C++ has not.
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "packages/core/Utils/CodeModule.h"
#include "packages/core/Utils/ReflectedType.h"

namespace Ostrel::Core {

class TypeRegistry {
public:
    // The module of that full name, made on first request.
    static CodeModule& AddModule(std::string_view fullName);
    static std::vector<CodeModule*> Modules();
    // The core package's own module.
    static CodeModule& RunningModule();

    // "Namespace.Name,Module" with the module's full or simple name; spaces around the comma
    // are allowed. Nothing when either part is unknown.
    static const ReflectedType* FindType(std::string_view qualifiedName);

    template <class T>
    static const ReflectedType* TypeOf() {
        return Find(typeid(T));
    }
    template <class T>
    static ObjectHandle HandleOf(T* object) {
        return {TypeOf<T>(), object};
    }

private:
    friend class CodeModule;
    static void Remember(std::type_index cppType, const ReflectedType* type);
    static const ReflectedType* Find(std::type_index cppType);
};

}  // namespace Ostrel::Core
