#pragma once
// Base of a manager of which one instance lives. On creation the first active instance of T is
// registered, extra instances are destroyed, the instance is kept across scene loads when its
// attribute says so, and then Init runs.
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "packages/core/Singletons/SingletonAttribute.h"

namespace Ostrel::Core {

template <class T>
class Singleton : public engine::Component {
public:
    // Never searches or creates. Empty before the first instance and after it was destroyed.
    static T* Instance() { return instance_.get(); }

    // The class's own set-up, run once on the registered instance.
    virtual void Init() = 0;

    void Awake() override {
        std::vector<T*> found = engine::FindObjectsOfType<T>();
        if (found.size() >= 2) {
            GetInstance();
            // Only a copy goes. When this one was registered (the others were just removed),
            // it stays and is set up, so one instance always survives.
            if (instance_.get() != static_cast<T*>(this)) {
                engine::Object::Destroy(gameObject());
                return;
            }
            Init();
            return;
        }
        GetInstance();
        Init();
    }

private:
    static std::string FullName() { return engine::Object::TypeNameOf<T>(); }

    static void GetInstance() {
        if (instance_) return;
        std::vector<T*> found = engine::FindObjectsOfType<T>();
        if (!found.empty()) {
            instance_ = found.front();
            if (found.size() > 1) {
                engine::Debug::LogWarning("There is more than one instance of Singleton of type \"" + FullName() +
                                          "\". Keeping the first. Destroying the others.");
                std::vector<engine::Ref<T>> others(found.begin() + 1, found.end());
                for (auto& o : others)
                    if (o) engine::Object::DestroyImmediate(o->gameObject());
            }
            if constexpr (HasSingletonAttribute<T>) {
                if (T::singletonAttribute.IsDontDestroy && instance_)
                    engine::Object::DontDestroyOnLoad(instance_->gameObject());
            }
            return;
        }
        if constexpr (!HasSingletonAttribute<T>) {
            engine::Debug::LogError(FullName() + "class does not have SingletonAttribute ! Please add SingletonAttribute for " +
                                    FullName());
            instance_ = nullptr;
        } else {
            const char* name = T::singletonAttribute.Name;
            if (!name || !*name) {
                engine::Debug::LogError("Cannot find prefab of " + FullName());
                instance_ = nullptr;
                return;
            }
            const engine::Prefab* prefab = engine::Resources::LoadPrefab(name);
            if (prefab) {
                engine::GameObject* go = engine::Instantiate(prefab);
                T* component = go ? go->GetComponent<T>() : nullptr;
                if (component) {
                    if (!instance_) instance_ = component;
                    go->SetName(FullName());
                    return;
                }
            }
            engine::Debug::LogError("Cannot find prefab of " + FullName() + "! Put prefab of" + FullName() +
                                    " into Resources folder");
            instance_ = nullptr;
        }
    }

    inline static engine::Ref<T> instance_;
};

// Same behaviour; kept as its own name for managers whose authored data is richer.
template <class T>
using SerializedSingleton = Singleton<T>;

}  // namespace Ostrel::Core
