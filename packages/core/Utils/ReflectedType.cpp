/*
 * Builds a type's full name and looks up its registered members.
 */
#include "packages/core/Utils/ReflectedType.h"

#include "packages/core/Utils/CodeModule.h"

namespace Ostrel::Core {

std::string ReflectedType::AssemblyQualifiedName() const {
    // Without a module the name stops at the type itself.
    return module_ ? FullName() + ", " + module_->FullName() : FullName();
}

// The flags must admit both the member's scope and its visibility. The first registered match
// wins, and the pointer stays valid only until another member is added.
const MemberInfo* ReflectedType::FindMember(std::string_view name, bool isProperty, BindingFlags flags) const {
    for (const MemberInfo& m : members_) {
        if (m.name != name || m.isProperty != isProperty) continue;
        if (!HasFlag(flags, m.isStatic ? BindingFlags::Static : BindingFlags::Instance)) continue;
        if (!HasFlag(flags, m.isPublic ? BindingFlags::Public : BindingFlags::NonPublic)) continue;
        return &m;
    }
    return nullptr;
}

}  // namespace Ostrel::Core
