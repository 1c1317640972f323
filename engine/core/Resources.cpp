/*
 * Keeps a registry of named object builders, reads text from the content folder and turns
 * templates into live objects. The Instantiate overloads all end in one Build helper, which runs
 * the builder, places the tree and refreshes it within a single lifecycle batch. Overloads that
 * take an existing object look its template up by name, so the result is a fresh build that does
 * not carry over the original's current state.
 */
#include "engine/core/Resources.h"

#include <map>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/TextFile.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
// std::less<> lets LoadPrefab search with a string_view without making a std::string.
std::map<std::string, std::unique_ptr<Prefab>, std::less<>>& Prefabs() {
    static std::map<std::string, std::unique_ptr<Prefab>, std::less<>> p;
    return p;
}
}  // namespace

GameObject* Prefab::Build() const { return builder_ ? builder_() : nullptr; }

const Prefab* Resources::RegisterPrefab(std::string name, Prefab::Builder builder) {
    auto& slot = Prefabs()[name];
    // Registering a name again destroys the earlier Prefab, so pointers handed out for it before
    // become invalid.
    slot = std::make_unique<Prefab>(name, std::move(builder));
    return slot.get();
}

const Prefab* Resources::LoadPrefab(std::string_view name) {
    auto it = Prefabs().find(name);
    return it == Prefabs().end() ? nullptr : it->second.get();
}

std::vector<std::string> Resources::PrefabNames() {
    std::vector<std::string> out;
    for (auto& [n, p] : Prefabs()) out.push_back(n);
    return out;
}

// Ends the life of every registered Prefab; pointers from RegisterPrefab or LoadPrefab must not be
// used afterwards.
void Resources::ClearPrefabs() { Prefabs().clear(); }

std::filesystem::path Resources::PathOf(std::string_view path) { return Paths::ContentDir() / std::string(path); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto full = PathOf(path);
    auto text = ReadTextFile(full);
    if (!text) EngineLog::Errorf("cannot read {}", full.string());
    return text;
}

namespace {
GameObject* Build(const Prefab* prefab, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    if (!prefab) {
        EngineLog::Error("Instantiate: the template is missing");
        return nullptr;
    }
    GameObject* root = nullptr;
    {
        // The inner scope closes the batch before the IsAlive check below, so the check sees the
        // tree as it stands after the batch has ended.
        Lifecycle::Batch batch;
        try {
            root = prefab->Build();
        } catch (...) {
            // root is still null after a throw, so placement is skipped and the caller gets
            // nullptr.
            Application::ReportException("template builder", nullptr);
        }
        if (root) {
            root->SetPrefabName(prefab->name());
            if (parent) root->transform()->SetParent(parent, false);
            // Comes after parenting because these are world values, converted through the parent.
            // The two pointers are passed together or not at all; only position is tested.
            if (position) root->transform()->SetPositionAndRotation(*position, *rotation);
            Lifecycle::Refresh(root);
        }
    }
    return Object::IsAlive(root) ? root : nullptr;
}
const Prefab* PrefabOf(const GameObject* original) {
    if (!original) return nullptr;
    const Prefab* p = Resources::LoadPrefab(original->prefabName());
    if (!p) EngineLog::Errorf("Instantiate: {} was not built from a template", original->name());
    return p;
}
}  // namespace

GameObject* Instantiate(const Prefab* prefab, Transform* parent) { return Build(prefab, parent, nullptr, nullptr); }

GameObject* Instantiate(const Prefab* prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return Build(prefab, parent, &position, &rotation);
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    const Prefab* p = PrefabOf(original);
    return p ? Build(p, parent, nullptr, nullptr) : nullptr;
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    const Prefab* p = PrefabOf(original);
    return p ? Build(p, parent, &position, &rotation) : nullptr;
}

}  // namespace engine
