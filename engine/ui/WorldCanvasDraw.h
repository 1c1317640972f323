#pragma once
// The graphics of world-space canvases as the 3D pass draws them: quads in the world, tested
// against the scene's depth, in the canvas's drawing order; their texts go to the UI drawer at
// their projected place. A canvas that faces the camera is turned to the camera's rotation about
// its own position when drawn (its layout and hit tests stay in its own plane).
#include <array>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class Camera;
class SpriteTints;

// A text placed in the world, drawn flat on the screen at its projected point.
struct WorldText {
    Vector2 screen;  // pixels, y down
    std::string text;
    Color color;
    float size = 16;
};

struct WorldUiQuad {
    std::array<Vector3, 4> corners;  // bottom left, top left, top right, bottom right
    Color color;
};

// Appends the quads and texts of the world-space items of `items` seen in front of `camera`.
// `screenHeight` (points) sizes the texts; `tints` colours images with sprites (may be null).
void CollectWorldCanvases(const std::vector<UiDrawItem>& items, const Camera& camera, int screenHeight,
                          const SpriteTints* tints, std::vector<WorldUiQuad>& quads, std::vector<WorldText>& texts);

}  // namespace engine
