/*
 * Keeps two process-wide tables: the list of code modules, which answers lookups by name, and a
 * map from C++ type to reflected type, which answers Find. AddModule and Remember fill them, and a
 * lookup sees just what was registered before it.
 */
#include "packages/core/Utils/TypeRegistry.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace Ostrel::Core {
namespace {
// The static inside the function is built on first use, so registration works even during static
// initialisation. Holding modules by unique_ptr keeps the references from AddModule valid when the
// vector grows.
std::vector<std::unique_ptr<CodeModule>>& AllModules() {
    static std::vector<std::unique_ptr<CodeModule>> modules;
    return modules;
}
std::unordered_map<std::type_index, const ReflectedType*>& ByCppType() {
    static std::unordered_map<std::type_index, const ReflectedType*> map;
    return map;
}
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}
}  // namespace


CodeModule& TypeRegistry::AddModule(std::string_view fullName) {
    for (const auto& m : AllModules())
        if (m->FullName() == fullName) return *m;
    AllModules().push_back(std::make_unique<CodeModule>(std::string(fullName)));
    return *AllModules().back();
}

std::vector<CodeModule*> TypeRegistry::Modules() {
    std::vector<CodeModule*> out;
    for (const auto& m : AllModules()) out.push_back(m.get());
    return out;
}

CodeModule& TypeRegistry::RunningModule() {
    return AddModule("Ostrel.Core.Runtime, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
}

const ReflectedType* TypeRegistry::FindType(std::string_view qualifiedName) {
    // Split at the first comma, because a full module name contains commas itself.
    const std::size_t comma = qualifiedName.find(',');
    if (comma == std::string_view::npos) return nullptr;
    const std::string_view typeName = Trim(qualifiedName.substr(0, comma));
    const std::string_view moduleName = Trim(qualifiedName.substr(comma + 1));
    // The first module that matches decides, even when it lacks the type.
    for (const auto& m : AllModules())
        if (m->FullName() == moduleName || m->Name() == moduleName) return m->FindType(typeName);
    return nullptr;
}

// emplace leaves an existing entry alone, so the first registration of a C++ type stays.
void TypeRegistry::Remember(std::type_index cppType, const ReflectedType* type) { ByCppType().emplace(cppType, type); }

const ReflectedType* TypeRegistry::Find(std::type_index cppType) {
    auto it = ByCppType().find(cppType);
    return it == ByCppType().end() ? nullptr : it->second;
}

}  // namespace Ostrel::Core
