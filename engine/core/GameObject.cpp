/*
 * Builds game objects, keeps their state and searches for them. An object starts with a Transform
 * as its first component and is owned by its scene's root list until it gets a parent. Changes to
 * activity or components are written to the object first and then reported to Application and
 * Lifecycle. The Find methods share one depth-first walk over the loaded scenes.
 */
#include "engine/core/GameObject.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
Scene* TargetScene() {
    Application* app = Application::Current();
    if (!app) {
        std::fprintf(stderr, "fatal: a GameObject was created without a running Application\n");
        std::abort();
    }
    return app->TargetScene();
}
}  // namespace

// The Transform is wired up by hand instead of through Attach, so Lifecycle and Application are
// not told about it.
GameObject::GameObject(std::string name, Scene* scene) : scene_(scene) {
    SetName(std::move(name));
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    t->transform_ = t.get();
    t->typeId_ = detail::ComponentTypeId<Transform>();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children go first (they are owned by the transform), then the components.
    if (transform_) transform_->children_.clear();
    // The Transform is in this list too, so transform_ must not be used after this.
    components_.clear();
}

GameObject* GameObject::Create(std::string name) {
    Scene* scene = TargetScene();
    // The constructor is private, which rules out make_unique.
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject* raw = go.get();
    scene->roots_.push_back(std::move(go));
    return raw;
}

// The object is made as a root first; a null parent simply leaves it there.
GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* go = Create(std::move(name));
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

void GameObject::SetLayer(int layer) {
    // Layers run from 0 to 31. Anything else is logged and the old layer stays.
    if (layer < 0 || layer > 31) {
        EngineLog::Errorf("layer {} out of range for {}", layer, name());
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    if (transform_) transform_->TellOwnWatchers();
}

// One inactive ancestor is enough for false. The chain is climbed on each call, so the cost grows
// with depth.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Set before the two calls below, so that activeInHierarchy already gives the new answer while
    // they run.
    activeSelf_ = active;
    Application::HierarchyChanged(this);
    Lifecycle::Refresh(this);
}

void GameObject::Attach(std::unique_ptr<Component> c, std::uint32_t mask, int typeId) {
    // Stays valid after the move below: the vector holds pointers, so its growth does not move the
    // component. Its fields are filled in before Lifecycle sees it.
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->transform_ = transform_;
    raw->callbackMask_ = mask;
    raw->typeId_ = typeId;
    callbacksOfComponents_ |= mask;
    components_.push_back(std::move(c));
    Application::HierarchyChanged(this);
    Lifecycle::RefreshComponent(raw);
}

// Updates only the scene pointers of the subtree; the scenes' root lists are not touched.
void GameObject::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& child : transform_->children_) child->SetSceneRecursive(s);
}

void GameObject::SendMessage(std::string_view name) const {
    // By index, with the size read again each time, because OnMessage may add components and
    // reallocate the vector. Those added on the way get the message too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->IsDestroyed()) continue;
        // Caught per component, so one that throws does not keep the message from the rest.
        try {
            c->OnMessage(name);
        } catch (...) {
            Application::ReportException("OnMessage", c);
        }
    }
}

// Parent before children. Activity is not tested, so inactive objects are included.
void GameObject::BroadcastMessage(std::string_view name) const {
    SendMessage(name);
    for (int i = 0; i < transform_->childCount(); ++i) transform_->GetChild(i)->gameObject()->BroadcastMessage(name);
}

namespace {
// The predicate returns true to stop the whole walk. Without an Application nothing is visited, so
// Find returns null where Create would abort.
template <class Pred>
void ForEachActiveObject(Pred&& pred) {
    Application* app = Application::Current();
    if (!app) return;
    std::function<bool(GameObject*)> walk = [&](GameObject* g) {
        // Leaving here skips the whole subtree, which is why activeSelf is enough and the parents
        // need no test.
        if (!g->activeSelf() || g->IsDestroyed()) return false;
        if (pred(g)) return true;
        for (int i = 0; i < g->transform()->childCount(); ++i)
            if (walk(g->transform()->GetChild(i)->gameObject())) return true;
        return false;
    };
    for (Scene* s : app->LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            if (walk(root)) return;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    ForEachActiveObject([&](GameObject* g) {
        if (g->name() == name) found = g;
        return found != nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachActiveObject([&](GameObject* g) {
        if (g->tag() == tag) found = g;
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachActiveObject([&](GameObject* g) {
        if (g->tag() == tag) out.push_back(g);
        // Never stops early, so that each match is collected.
        return false;
    });
    return out;
}

}  // namespace engine
