#pragma once
#include "engine/core/Scene.h"

namespace content {

// Scene 0: the persistent managers and the loading screen.
void BuildLoadingScene(engine::Scene& scene);

}  // namespace content
