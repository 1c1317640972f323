#include "engine/navigation/NavMeshObstacle.h"

#include "engine/core/Application.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

NavMeshObstacle::~NavMeshObstacle() {
    if (watching_) transform()->RemoveWatcher(this);
}

void NavMeshObstacle::OnEnable() {
    if (!watching_) {
        transform()->AddWatcher(this);
        watching_ = true;
    }
    changed_ = true;  // it may have moved while off
    if (Application* app = Application::Current()) app->GetSubsystem<NavigationWorld>().AddObstacle(this);
}

void NavMeshObstacle::OnDisable() {
    if (watching_) {
        transform()->RemoveWatcher(this);
        watching_ = false;
    }
    if (Application* app = Application::Current())
        if (auto* w = app->FindSubsystem<NavigationWorld>()) w->RemoveObstacle(this);
}

}  // namespace engine
