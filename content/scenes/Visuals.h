#pragma once
// Plain primitive bodies for scene objects until their authored models exist.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {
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

}  // namespace content
