#pragma once
// Plain primitive bodies for scene objects until their authored models exist.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace content {

// A child of `parent` drawing a primitive at a local position and scale, in a colour.
engine::GameObject* AddBody(engine::Transform* parent, const char* name, engine::PrimitiveType type,
                            const engine::Vector3& localPosition, const engine::Vector3& localScale,
                            const engine::Color& color);
// A colour of its own for each name, at a saturation and value.
engine::Color ColorOfName(const std::string& name, float saturation, float value);
// The sun, sky and ambient light of the forest.
void AddDaylight();
// A rect transform on `go` anchored between anchorMin and anchorMax of its parent.
engine::RectTransform* Stretch(engine::GameObject* go, const engine::Vector2& anchorMin, const engine::Vector2& anchorMax,
                               const engine::Vector2& sizeDelta = {0, 0}, const engine::Vector2& position = {0, 0});

// Makes `go` a screen-space root canvas that scales with the screen: reference 1280x720, width and
// height matched by half (so a 4:3 window and a 21:9 one both keep the layout), with pointer hits.
// Every screen-space canvas of the game is made here; its content is laid out in reference units
// and anchored to the corner or edge it belongs to.
engine::Canvas* MakeScreenCanvas(engine::GameObject* go, int sortingOrder = 0);
inline constexpr float kReferenceWidth = 1280, kReferenceHeight = 720, kMatchWidthOrHeight = 0.5f;

}  // namespace content
