#pragma once
// Pieces the game scene's interface is built from: labels, coloured boxes, labelled buttons and
// panels each on a canvas of their own.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {

// The strip at the bottom of the screen stays free for the banner advertisement.
inline constexpr float kBannerStrip = 56;
inline const engine::Vector2 kBottomLeft{0, 0}, kBottomRight{1, 0}, kTopLeft{0, 1}, kTopRight{1, 1},
    kCentre{0.5f, 0.5f}, kTop{0.5f, 1};

// A label filling its parent.
engine::Text* Label(engine::GameObject* parent, const std::string& text, int size, const engine::Color& color,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
engine::Image* Box(engine::GameObject* parent, const char* name, engine::Vector2 anchor, engine::Vector2 pos,
                   engine::Vector2 size, const engine::Color& color);
// A coloured rectangle labelled with its action and key.
engine::Button* MakeButton(engine::GameObject* parent, const char* name, const std::string& label,
                           engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 size, const engine::Color& color,
                           int fontSize = 16);

// A panel on its own canvas: shown and hidden with a short scale, so that its group's alpha is
// free for the panel's own use (the banner blinks it).
engine::GameObject* MakePanelObject(engine::GameObject* parent, const char* name, int order, bool startHidden,
                                    engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 size,
                                    engine::Vector2 pos);
template <class T>
T* MakePanel(engine::GameObject* parent, const char* name, int order, bool startHidden,
             engine::Vector2 anchorMin = {0, 0}, engine::Vector2 anchorMax = {1, 1}, engine::Vector2 size = {0, 0},
             engine::Vector2 pos = {0, 0}) {
    return MakePanelObject(parent, name, order, startHidden, anchorMin, anchorMax, size, pos)->AddComponent<T>();
}

}  // namespace content
