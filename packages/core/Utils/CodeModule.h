#pragma once
// A loaded unit of code as the type registry sees it: a full name ("Game, Version=1.0.0.0, ..."),
// its types in registration order and the names of its embedded resources.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "packages/core/Utils/ReflectedType.h"

namespace Ostrel::Core {

class CodeModule {
public:
    explicit CodeModule(std::string fullName) : fullName_(std::move(fullName)) {}
    CodeModule(const CodeModule&) = delete;
    CodeModule& operator=(const CodeModule&) = delete;

    const std::string& FullName() const { return fullName_; }
    // The part before the first comma.
    std::string Name() const;

    // Registers C++ type T under its namespace and name; an existing entry is returned as it is.
    template <class T>
    ReflectedType& AddType(std::string nameSpace, std::string name) {
        return Add(typeid(T), std::move(nameSpace), std::move(name));
    }
    const ReflectedType* FindType(std::string_view fullName) const;
    std::vector<const ReflectedType*> GetTypes() const;

    std::vector<std::string> manifestResourceNames;

private:
    ReflectedType& Add(std::type_index cppType, std::string nameSpace, std::string name);

    std::string fullName_;
    std::vector<std::unique_ptr<ReflectedType>> types_;
};

}  // namespace Ostrel::Core
