/*
 * Registers and finds the types of one module by linear search over types_, which owns them. Add
 * creates an entry only for a new namespace and name, and then passes it to the TypeRegistry with
 * its C++ type.
 */
#include "packages/core/Utils/CodeModule.h"

#include "packages/core/Utils/TypeRegistry.h"

namespace Ostrel::Core {
namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}
}  // namespace

std::string CodeModule::Name() const {
    return std::string(Trim(std::string_view(fullName_).substr(0, fullName_.find(','))));
}

const ReflectedType* CodeModule::FindType(std::string_view fullName) const {
    for (const auto& t : types_)
        if (t->FullName() == fullName) return t.get();
    return nullptr;
}

std::vector<const ReflectedType*> CodeModule::GetTypes() const {
    std::vector<const ReflectedType*> out;
    for (const auto& t : types_) out.push_back(t.get());
    return out;
}

ReflectedType& CodeModule::Add(std::type_index cppType, std::string nameSpace, std::string name) {
    for (const auto& t : types_)
        if (t->Namespace() == nameSpace && t->Name() == name) return *t;
    // Each type has its own heap allocation, so references and pointers handed out earlier stay
    // valid when the vector grows.
    types_.push_back(std::make_unique<ReflectedType>(this, std::move(nameSpace), std::move(name)));
    TypeRegistry::Remember(cppType, types_.back().get());
    return *types_.back();
}

}  // namespace Ostrel::Core
