/*
 * Adds a light to RenderRegistry on enable and removes it on disable and again on destruction, so
 * the registry keeps no pointer to a destroyed light.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

Light::~Light() { RenderRegistry::Remove<Light>(this); }
void Light::OnEnable() { RenderRegistry::Add<Light>(this); }
void Light::OnDisable() { RenderRegistry::Remove<Light>(this); }
const std::vector<Light*>& Light::allLights() { return RenderRegistry::lights(); }

}  // namespace engine
