#pragma once
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class GameObject;

// The object at "Panel/Close" below the canvas (or object), inactive ones included; null when
// there is none.
GameObject* UiFind(const Canvas* canvas, std::string_view path);
GameObject* UiFind(const GameObject* root, std::string_view path);
// Taps the Button at the path as a player would (see Button::Tap); false when there is no
// button there or it did not click.
bool UiTap(const Canvas* canvas, std::string_view path);
// A whole tap at a screen point now; the object whose click handler ran, or null.
GameObject* UiTapScreenPoint(const Vector2& screenPoint);

}  // namespace engine
