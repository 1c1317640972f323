#pragma once
// Draws the canvas UI (UiSystem's draw list, back to front) and 3D texts with Dear ImGui's draw
// lists: rects, images with fill, rich text runs, group alpha and clip rectangles. Sprites are
// names without pixels here: an image draws as its sprite's colour from the sprite table, tinted
// by its own, with the sprite's caption over it.
#include <string>
#include <vector>

#include "engine/desktop/SceneRenderer.h"
#include "engine/ui/SpriteTints.h"

struct ImFont;

namespace engine {

class UiRenderer {
public:
    // Loads the UI font into ImGui's atlas (call before the first ImGui frame) and installs the
    // text measurer the layout uses.
    void Init();
    // Inside an ImGui frame; screenHeight turns the engine's y-up screen into ImGui's y-down.
    void Draw(int screenWidth, int screenHeight, const std::vector<WorldText>& worldTexts);

    // The colours and captions of sprite names (names without a row draw in a hashed colour).
    void SetSpriteTints(SpriteTints tints) { tints_ = std::move(tints); }
    const SpriteTints& spriteTints() const { return tints_; }

private:
    ImFont* font_ = nullptr;
    SpriteTints tints_;
};

}  // namespace engine
