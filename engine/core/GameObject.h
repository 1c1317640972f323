/*
 * Declares the object that owns components and sits in the scene tree through its Transform.
 * AddComponent creates a component and passes it to Attach, which takes ownership; the lookups
 * then search that list, and the InChildren and InParent forms repeat the search along the tree.
 * The template bodies that follow the tree come after the class, once Transform is complete.
 * Component's own lookups are defined there as well and forward to its object.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
// Enough for the pointers in the class; the templates further down need the full type, so
// Transform.h is included before them.
class Transform;

class GameObject final : public Object {
public:
    // Creates an object in the active scene (or the scene being built), at the root.
    static GameObject* Create(std::string name = "GameObject");
    static GameObject* Create(std::string name, Transform* parent);
    ~GameObject() override;

    // Not owning: the Transform lives in components_.
    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // The constructor of T runs before Attach sets the component's object, so it cannot use its
    // GameObject or sibling components yet. The returned pointer does not own the component.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        // The mask and type id are worked out from the static type T here, since Attach sees only
        // a Component.
        Attach(std::move(c), detail::CallbackMaskOf<T>(), detail::ComponentTypeId<T>());
        return raw;
    }

    // Returns the first match in the order of attachment. A destroyed component can still be in
    // the list, hence the extra test.
    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    // On failure out is overwritten with null and does not keep its old value.
    template <class T> bool TryGetComponent(T*& out) const { return (out = GetComponent<T>()) != nullptr; }
    // Appends without clearing out. GetComponentsInChildren relies on this to gather a whole
    // subtree in one vector.
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // Depth first, this object first. Inactive objects are skipped unless includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    // Appends to out as well, parents before their children.
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    // This object, then its parents up to the root.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // May contain components already marked destroyed, so test IsDestroyed while walking it.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Every callback bit any component ever attached here carried (a removed one's bits stay): a
    // caller that needs a bit no component has skips the walk over them.
    std::uint32_t callbacksOfComponents() const { return callbacksOfComponents_; }

    // Calls OnMessage(name) on every component of this object (or of its whole subtree).
    void SendMessage(std::string_view name) const;
    void BroadcastMessage(std::string_view name) const;

    // Active objects only, in scene order.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // The prefab this object was built from, if any (Instantiate of an instance rebuilds it).
    const std::string& prefabName() const { return prefabName_; }
    void SetPrefabName(std::string n) { prefabName_ = std::move(n); }

private:
    friend class Transform;
    friend class Scene;
    friend class Application;
    friend class Lifecycle;
    friend class Object;
    // Private, so other code goes through Create, which also hands the new object to a scene.
    GameObject(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Component> c, std::uint32_t mask, int typeId);
    void SetSceneRecursive(Scene* s);

    Transform* transform_ = nullptr;
    // The same for a whole subtree: SetSceneRecursive passes a change down to the children.
    Scene* scene_ = nullptr;
    // Owns the components, with the Transform put in first by the constructor.
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    std::string prefabName_;
    // From 0 to 31, as SetLayer enforces.
    int layer_ = 0;
    std::uint32_t callbacksOfComponents_ = 0;
    // Only this object's own flag. Whether it is really active also depends on its parents, see
    // activeInHierarchy.
    bool activeSelf_ = true;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

// An inactive child returns null for its whole branch, and the loop goes on with the next sibling.
template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (int i = 0; i < transform_->childCount(); ++i)
        if (T* t = transform_->GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
template <class T> void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    // Adds this object's matches before the loop adds those of the children.
    GetComponents(out);
    for (int i = 0; i < transform_->childCount(); ++i)
        transform_->GetChild(i)->gameObject()->GetComponentsInChildren(out, includeInactive);
}
template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* g = t->gameObject();
        // Goes on climbing instead of giving up: when only this object is switched off, its parent
        // can still be active and hold the component.
        if (!includeInactive && !g->activeInHierarchy()) continue;
        if (T* c = g->GetComponent<T>()) return c;
    }
    return nullptr;
}

// These forwards use gameObject_ without a test, so they work only once the component is attached,
// not in its constructor.
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return gameObject_->GetComponentInChildren<T>(inc); }
template <class T> T* Component::GetComponentInParent(bool inc) const { return gameObject_->GetComponentInParent<T>(inc); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
    return gameObject_->GetComponentsInChildren<T>(inc);
}

}  // namespace engine
