#pragma once
// What the desktop renderer walks each frame: the enabled cameras, lights, renderers and particle
// systems, in the order they were enabled. Components add themselves in OnEnable and leave in
// OnDisable (and at destruction), so nothing here outlives its object.
#include <algorithm>
#include <vector>

namespace engine {

class Camera;
class Light;
class Renderer;
class ParticleSystem;
class TrailRenderer;

class RenderRegistry {
public:
    static const std::vector<Camera*>& cameras() { return List<Camera>(); }
    static const std::vector<Light*>& lights() { return List<Light>(); }
    static const std::vector<Renderer*>& renderers() { return List<Renderer>(); }
    static const std::vector<ParticleSystem*>& particleSystems() { return List<ParticleSystem>(); }
    static const std::vector<TrailRenderer*>& trails() { return List<TrailRenderer>(); }

    template <class T> static void Add(T* item) {
        auto& l = List<T>();
        if (std::find(l.begin(), l.end(), item) == l.end()) l.push_back(item);
    }
    template <class T> static void Remove(T* item) { std::erase(List<T>(), item); }

    // Renderers are switched on and off in bulk (culling), so each keeps its own place in the list:
    // adding and removing cost the same however long the list is, and the list is not in enabling order.
    static void AddRenderer(Renderer* r);
    static void RemoveRenderer(Renderer* r);

private:
    template <class T> static std::vector<T*>& List() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
