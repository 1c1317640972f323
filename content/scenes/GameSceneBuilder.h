#pragma once
#include "engine/core/Scene.h"

namespace content {

// Scene 1: the hub with its managers, the player, the camera rig, the UI root, audio and the
// first forest map.
void BuildGameScene(engine::Scene& scene);

}  // namespace content
