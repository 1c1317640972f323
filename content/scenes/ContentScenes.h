#pragma once
// The game's two scenes by build index: 0 the loading scene, 1 the game scene.
namespace content {

void RegisterScenes();

}  // namespace content
