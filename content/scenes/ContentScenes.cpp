/*
 * Ties each scene's index and name to its builder function, which is handed over here, not called.
 */
#include "content/scenes/ContentScenes.h"

#include "content/scenes/GameSceneBuilder.h"
#include "content/scenes/LoadingSceneBuilder.h"
#include "engine/core/Scene.h"

namespace content {

void RegisterScenes() {
    engine::SceneManager::Register(0, "Loading", BuildLoadingScene);
    engine::SceneManager::Register(1, "Game", BuildGameScene);
}

}  // namespace content
