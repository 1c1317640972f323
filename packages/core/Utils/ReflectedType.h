/*
 * Registration calls append to one member list and return the type itself, so they can be chained.
 * Each wraps typed access in functions that take a void pointer and a std::any, which lets callers
 * work without knowing the C++ type. Lookups return pointers into that list, so finish registering
 * before keeping any result. Nothing checks that an object address really belongs to the class a
 * member was registered with; the caller must pair them correctly.
 */
#pragma once
// A type known to the type registry by name: its namespace, its code module and the members
// that can be read and written by name.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "packages/core/Utils/BindingFlags.h"
#include "packages/core/Utils/MemberInfo.h"
#include "packages/core/Utils/ObjectHandle.h"

namespace Ostrel::Core {

class CodeModule;

class ReflectedType {
public:
    // The module is not owned and may be null; when set, it must outlive this type.
    ReflectedType(CodeModule* module, std::string nameSpace, std::string name)
        : module_(module), namespace_(std::move(nameSpace)), name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    const std::string& Namespace() const { return namespace_; }
    // An empty namespace adds no leading dot.
    std::string FullName() const { return namespace_.empty() ? name_ : namespace_ + "." + name_; }
    // "Namespace.Name, Module, Version=..."
    std::string AssemblyQualifiedName() const;
    CodeModule* Module() const { return module_; }

    const MemberInfo* FindMember(std::string_view name, bool isProperty, BindingFlags flags) const;

    template <class C, class V>
    ReflectedType& Field(std::string name, V C::*member, bool isPublic = true) {
        members_.push_back({std::move(name), false, false, isPublic,
                            [member](void* o) -> std::any { return static_cast<C*>(o)->*member; },
                            [member](void* o, const std::any& v) {
                                // The pointer form of any_cast gives null on a mismatch instead of
                                // throwing. The type must be exact: an int is refused for a 64-bit
                                // or float field.
                                const V* typed = std::any_cast<V>(&v);
                                if (!typed) return false;
                                static_cast<C*>(o)->*member = *typed;
                                return true;
                            }});
        return *this;
    }
    // C and V cannot be deduced from a lambda, so name them in the call or pass std::function
    // objects.
    template <class C, class V>
    ReflectedType& Property(std::string name, std::function<V(const C&)> getter,
                            std::function<void(C&, const V&)> setter = {}, bool isPublic = true) {
        MemberInfo m{std::move(name), false, true, isPublic,
                     [getter](void* o) -> std::any { return getter(*static_cast<const C*>(o)); }, {}};
        // Without a setter, set stays empty, which is how callers recognise a read-only property.
        // Test it before calling, since an empty std::function throws.
        if (setter)
            m.set = [setter](void* o, const std::any& v) {
                const V* typed = std::any_cast<V>(&v);
                if (!typed) return false;
                setter(*static_cast<C*>(o), *typed);
                return true;
            };
        members_.push_back(std::move(m));
        return *this;
    }
    // Only the address is kept, so the variable must live as long as this type is used. The object
    // argument is ignored.
    template <class V>
    ReflectedType& StaticField(std::string name, V* address, bool isPublic = true) {
        members_.push_back({std::move(name), true, false, isPublic, [address](void*) -> std::any { return *address; },
                            [address](void*, const std::any& v) {
                                const V* typed = std::any_cast<V>(&v);
                                if (!typed) return false;
                                *address = *typed;
                                return true;
                            }});
        return *this;
    }
    // Takes no setter, so a property registered here is read-only.
    template <class V>
    ReflectedType& StaticProperty(std::string name, std::function<V()> getter, bool isPublic = true) {
        members_.push_back({std::move(name), true, true, isPublic, [getter](void*) -> std::any { return getter(); }, {}});
        return *this;
    }

private:
    CodeModule* module_;
    std::string namespace_;
    std::string name_;
    // Growth can move the entries, which invalidates pointers that FindMember returned earlier.
    std::vector<MemberInfo> members_;
};

}  // namespace Ostrel::Core
