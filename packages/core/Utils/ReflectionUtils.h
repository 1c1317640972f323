#pragma once
// Finds types by name across the registered code modules and reads or writes a member of a
// singleton that a type exposes through a static property or field. Caches what it finds.
#include <any>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "packages/core/Utils/TypeRegistry.h"

namespace Ostrel::Core {

class ReflectionUtils {
public:
    static constexpr BindingFlags kSingletonFlags = BindingFlags::Public | BindingFlags::Static;

    // Made on first use: the modules seen by GetTypeByQualifiedName, in order first seen.
    static std::vector<std::string>& AssemblyNames();
    static std::unordered_map<std::string, const ReflectedType*>& TypeCache();
    static std::map<const CodeModule*, std::vector<std::string>>& NameSpaceCache();
    // The modules registered when first used; fetched again only while empty.
    static std::vector<CodeModule*>& Assemblies();

    static std::vector<CodeModule*> GetAllAssemblies();
    static void PrintManifestResources();

    static const ReflectedType* GetTypeByQualifiedName(std::string_view name);
    // Plain substring tests: a short name can answer a longer type name that contains it.
    static std::string GetQualifiedName(std::string_view name, std::string_view nameSpace);
    static const ReflectedType* GetType(std::string_view name, std::string_view nameSpace);
    static const std::vector<std::string>& GetNameSpaces(const CodeModule* module);

    // The static member's value; empty when the type or the member is missing.
    static std::any GetSingletonInstance(const ReflectedType* type, std::string_view singletonName,
                                         bool singletonIsProperty = true, BindingFlags flags = kSingletonFlags);
    static std::any GetSingletonProperty(const ReflectedType* type, std::string_view singletonName,
                                         std::string_view propertyName, bool singletonIsProperty = true,
                                         BindingFlags singletonFlags = kSingletonFlags);
    static std::any GetSingletonField(const ReflectedType* type, std::string_view singletonName,
                                      std::string_view fieldName, bool singletonIsProperty = true,
                                      BindingFlags singletonFlags = kSingletonFlags);
    // False when the singleton or the member is missing, read-only or of another type.
    static bool SetSingletonProperty(const ReflectedType* type, std::string_view singletonName,
                                     std::string_view propertyName, const std::any& value,
                                     bool singletonIsProperty = true, BindingFlags singletonFlags = kSingletonFlags);
    static bool SetSingletonField(const ReflectedType* type, std::string_view singletonName, std::string_view fieldName,
                                  const std::any& value, bool singletonIsProperty = true,
                                  BindingFlags singletonFlags = kSingletonFlags);

private:
    static void EnsureAssemblies();
    static const MemberInfo* SingletonMember(const ReflectedType* type, std::string_view singletonName,
                                             std::string_view memberName, bool memberIsProperty,
                                             bool singletonIsProperty, BindingFlags singletonFlags,
                                             ObjectHandle& singleton);
};

}  // namespace Ostrel::Core
