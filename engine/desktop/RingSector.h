#pragma once
// A flat ring sector on the XY plane, outer radius 1: a radial fill ring drawn from the top
// (+Y) clockwise as seen from -Z, for `degrees` (clamped to 0..360; nothing at 0).
#include "engine/desktop/GlRenderer.h"

namespace engine {

inline constexpr float kRingInnerRadius = 0.78f;

// Whole degrees, so that the meshes of a running ring can be kept per step.
int RingSectorStep(float degrees);
MeshData RingSectorMesh(int degrees);

}  // namespace engine
