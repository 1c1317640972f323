/*
 * Registers the obstacle with the NavigationWorld while it is enabled; disabling looks the world
 * up without requiring one, so late teardown does nothing.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/core/Application.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

void NavMeshObstacle::OnEnable() {
    if (Application* app = Application::Current()) app->GetSubsystem<NavigationWorld>().AddObstacle(this);
}

void NavMeshObstacle::OnDisable() {
    if (Application* app = Application::Current())
        if (auto* w = app->FindSubsystem<NavigationWorld>()) w->RemoveObstacle(this);
}

}  // namespace engine
