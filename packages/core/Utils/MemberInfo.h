#pragma once
#include <any>
#include <functional>
#include <string>

namespace Ostrel::Core {

// A member of a registered type, read and written by name.
struct MemberInfo {
    std::string name;
    bool isStatic = false;
    bool isProperty = false;
    bool isPublic = true;
    std::function<std::any(void* object)> get;  // object is null for static members
    // False when the value is not of the member's type. Empty for read-only members.
    std::function<bool(void* object, const std::any& value)> set;
};

}  // namespace Ostrel::Core
