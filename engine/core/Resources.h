#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

// A template of an object tree: a named builder. Instantiating it builds a fresh tree.
class Prefab {
public:
    using Builder = std::function<GameObject*()>;
    Prefab(std::string name, Builder b) : name_(std::move(name)), builder_(std::move(b)) {}
    const std::string& name() const { return name_; }
    GameObject* Build() const;

private:
    std::string name_;
    Builder builder_;
};

// Named templates and the shipped content folder.
class Resources {
public:
    static const Prefab* RegisterPrefab(std::string name, Prefab::Builder builder);
    static const Prefab* LoadPrefab(std::string_view name);  // nullptr when unknown
    static std::vector<std::string> PrefabNames();
    static void ClearPrefabs();
    // Text of content/<path>; nullopt (and an engine error) when it cannot be read.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::filesystem::path PathOf(std::string_view path);
};

// Builds a template's tree; creation callbacks run once the whole tree exists.
GameObject* Instantiate(const Prefab* prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab* prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Rebuilds the template an existing object came from (its prefabName()); nullptr otherwise.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
