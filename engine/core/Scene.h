#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: the root objects it owns, in order.
class Scene {
public:
    Scene(int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class Transform;
    friend class Application;
    friend class Lifecycle;
    friend class Object;
    friend class SceneManager;
    int buildIndex_;
    std::string name_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Scenes by build index, each made by a builder that creates its objects.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(int buildIndex, std::string name, Builder builder);
    static void ClearRegistry();
    static int sceneCountInBuildSettings();

    // Carried out at the end of the frame; the old scene's objects are destroyed first.
    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name);
    static Scene* GetActiveScene();
    // The scene of objects that survive scene loads.
    static Scene* PersistentScene();

    // Called after a scene has been built and its objects woken.
    using LoadedCallback = std::function<void(Scene&)>;
    static int AddSceneLoaded(LoadedCallback cb);
    static void RemoveSceneLoaded(int token);
};

}  // namespace engine
