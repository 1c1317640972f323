/*
 * Resolves type names through the registry and reaches members of singletons. The lookups share
 * four function-local lists and caches, each built when first asked for. Exact lookups go through
 * GetTypeByQualifiedName, while GetType and GetQualifiedName scan the module snapshot for
 * substrings. Singleton access has two steps: read a static member that yields an ObjectHandle,
 * then find the wanted member on the type named in that handle. Failed lookups are reported by
 * null, empty or false results.
 */
#include "packages/core/Utils/ReflectionUtils.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"

namespace Ostrel::Core {

// A local static is built at the first call, so code running during static initialisation can use
// it too.
std::vector<std::string>& ReflectionUtils::AssemblyNames() {
    static std::vector<std::string> names;
    return names;
}

// Holds two kinds of key: the name as asked for in GetTypeByQualifiedName and the
// assembly-qualified name stored by GetType. Only types that were found are entered.
std::unordered_map<std::string, const ReflectedType*>& ReflectionUtils::TypeCache() {
    static std::unordered_map<std::string, const ReflectedType*> cache;
    return cache;
}

std::map<const CodeModule*, std::vector<std::string>>& ReflectionUtils::NameSpaceCache() {
    static std::map<const CodeModule*, std::vector<std::string>> cache;
    return cache;
}

std::vector<CodeModule*>& ReflectionUtils::Assemblies() {
    static std::vector<CodeModule*> modules = GetAllAssemblies();
    return modules;
}

std::vector<CodeModule*> ReflectionUtils::GetAllAssemblies() { return TypeRegistry::Modules(); }

void ReflectionUtils::EnsureAssemblies() {
    // The static's initialiser runs just once, so a first call made before any module was
    // registered would otherwise leave the list empty for good.
    if (Assemblies().empty()) Assemblies() = GetAllAssemblies();
}

void ReflectionUtils::PrintManifestResources() {
    for (const std::string& name : TypeRegistry::RunningModule().manifestResourceNames) engine::Debug::Log(name);
}

const ReflectedType* ReflectionUtils::GetTypeByQualifiedName(std::string_view name) {
    const std::string key(name);
    try {
        if (auto it = TypeCache().find(key); it != TypeCache().end()) return it->second;
        EnsureAssemblies();
        auto& names = AssemblyNames();
        // Reads the registry anew on each cache miss, so modules registered after the Assemblies
        // snapshot are searched as well. Names already known keep their place, which fixes the
        // search order.
        for (const CodeModule* m : GetAllAssemblies())
            if (std::find(names.begin(), names.end(), m->FullName()) == names.end()) names.push_back(m->FullName());

        const ReflectedType* found = nullptr;
        for (const std::string& m : names)
            if ((found = TypeRegistry::FindType(key + "," + m))) break;
        // For the key "Foo" and a module "Game, Version=1.0", this second round asks for
        // "Game.Foo,Game, Version=1.0". It runs only after the plain name has failed in every
        // module, so a plain match takes precedence.
        if (!found) {
            // The module's simple name taken as the namespace.
            for (const std::string& m : names)
                if ((found = TypeRegistry::FindType(m.substr(0, m.find(',')) + "." + key + "," + m))) break;
        }
        // A miss is not stored, so the same name can succeed later, once its module is registered.
        if (found) TypeCache().emplace(key, found);
        return found;
    } catch (const std::exception& e) {
        // A standard exception from the search is logged and then looks to the caller like a type
        // that was not found.
        engine::Debug::LogError("ReflectionUtils: cannot find the type " + key + ": " + e.what());
        return nullptr;
    }
}

namespace {
// Module order, then type order, decides between several matches. Both tests cover the whole
// qualified name, so text in the module part can match too, and an empty nameSpace excludes
// nothing.
const ReflectedType* FirstMatch(const std::vector<CodeModule*>& modules, std::string_view name,
                                std::string_view nameSpace) {
    for (const CodeModule* m : modules)
        for (const ReflectedType* t : m->GetTypes()) {
            const std::string q = t->AssemblyQualifiedName();
            if (!q.empty() && q.find(name) != std::string::npos && q.find(nameSpace) != std::string::npos) return t;
        }
    return nullptr;
}
}  // namespace

std::string ReflectionUtils::GetQualifiedName(std::string_view name, std::string_view nameSpace) {
    EnsureAssemblies();
    const ReflectedType* t = FirstMatch(Assemblies(), name, nameSpace);
    return t ? t->AssemblyQualifiedName() : std::string();
}

// Scans on every call and does not read the cache. The entry it stores serves a later
// GetTypeByQualifiedName that is given the full qualified name.
const ReflectedType* ReflectionUtils::GetType(std::string_view name, std::string_view nameSpace) {
    EnsureAssemblies();
    const ReflectedType* t = FirstMatch(Assemblies(), name, nameSpace);
    if (t) {
        const std::string q = t->AssemblyQualifiedName();
        if (!q.empty()) TypeCache().emplace(q, t);  // keeps an entry already there
    }
    return t;
}

// The list is made once per module, so types added to the module later do not show up in it. The
// returned reference stays good while other modules are added, because std::map does not move its
// entries.
const std::vector<std::string>& ReflectionUtils::GetNameSpaces(const CodeModule* module) {
    static const std::vector<std::string> none;
    if (!module) return none;
    auto& cache = NameSpaceCache();
    if (auto it = cache.find(module); it != cache.end()) return it->second;
    std::vector<std::string> spaces;
    // The search before each insertion drops duplicates and keeps the namespaces in the order
    // first met.
    for (const ReflectedType* t : module->GetTypes())
        if (std::find(spaces.begin(), spaces.end(), t->Namespace()) == spaces.end()) spaces.push_back(t->Namespace());
    return cache.emplace(module, std::move(spaces)).first->second;
}

std::any ReflectionUtils::GetSingletonInstance(const ReflectedType* type, std::string_view singletonName,
                                               bool singletonIsProperty, BindingFlags flags) {
    if (!type) return {};
    const MemberInfo* m = type->FindMember(singletonName, singletonIsProperty, flags);
    if (!m || !m->get) return {};
    // No object is passed, so the flags must select static members: a getter registered for an
    // instance member would dereference the null.
    return m->get(nullptr);
}

// Finds the singleton and the member in one go: the member is returned and the handle goes out
// through singleton, which is left untouched when no valid handle is found. The member is looked
// up on the handle's type, which may differ from the type holding the static member.
// singletonFlags apply to the first step only; the member itself must be public and non-static.
const MemberInfo* ReflectionUtils::SingletonMember(const ReflectedType* type, std::string_view singletonName,
                                                   std::string_view memberName, bool memberIsProperty,
                                                   bool singletonIsProperty, BindingFlags singletonFlags,
                                                   ObjectHandle& singleton) {
    const std::any value = GetSingletonInstance(type, singletonName, singletonIsProperty, singletonFlags);
    // Null both for an empty value and for one of another type, so a static member that yields a
    // raw pointer does not count as a singleton.
    const ObjectHandle* handle = std::any_cast<ObjectHandle>(&value);
    if (!handle || !*handle) return nullptr;
    // Copied because handle points into value, which ends with this function.
    singleton = *handle;
    return singleton.type->FindMember(memberName, memberIsProperty, BindingFlags::Public | BindingFlags::Instance);
}

std::any ReflectionUtils::GetSingletonProperty(const ReflectedType* type, std::string_view singletonName,
                                               std::string_view propertyName, bool singletonIsProperty,
                                               BindingFlags singletonFlags) {
    ObjectHandle singleton;
    const MemberInfo* m =
        SingletonMember(type, singletonName, propertyName, true, singletonIsProperty, singletonFlags, singleton);
    // An empty result covers a missing singleton, a missing member and a member without a getter
    // alike.
    return m && m->get ? m->get(singleton.object) : std::any();
}

std::any ReflectionUtils::GetSingletonField(const ReflectedType* type, std::string_view singletonName,
                                            std::string_view fieldName, bool singletonIsProperty,
                                            BindingFlags singletonFlags) {
    ObjectHandle singleton;
    // The false selects fields, so a property of the same name is passed over.
    const MemberInfo* m =
        SingletonMember(type, singletonName, fieldName, false, singletonIsProperty, singletonFlags, singleton);
    return m && m->get ? m->get(singleton.object) : std::any();
}

bool ReflectionUtils::SetSingletonProperty(const ReflectedType* type, std::string_view singletonName,
                                           std::string_view propertyName, const std::any& value,
                                           bool singletonIsProperty, BindingFlags singletonFlags) {
    ObjectHandle singleton;
    const MemberInfo* m =
        SingletonMember(type, singletonName, propertyName, true, singletonIsProperty, singletonFlags, singleton);
    // The checks run left to right, so a property without a setter gives false before anything is
    // called. The value must hold exactly the property's type, as the setter converts nothing.
    return m && m->set && m->set(singleton.object, value);
}

bool ReflectionUtils::SetSingletonField(const ReflectedType* type, std::string_view singletonName,
                                        std::string_view fieldName, const std::any& value, bool singletonIsProperty,
                                        BindingFlags singletonFlags) {
    ObjectHandle singleton;
    const MemberInfo* m =
        SingletonMember(type, singletonName, fieldName, false, singletonIsProperty, singletonFlags, singleton);
    // The field is written in the live object the handle points to, so other users of the
    // singleton see the change.
    return m && m->set && m->set(singleton.object, value);
}

}  // namespace Ostrel::Core
