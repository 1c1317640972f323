/*
 * Helpers that scene builders use to put simple things on screen: coloured primitive bodies,
 * daylight with fog, and screen canvases with their layout. AddBody and the canvas helpers work on
 * the objects passed to them, while AddDaylight also changes the global render settings.
 */
#include "content/scenes/Visuals.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace content {
using namespace engine;

engine::Color ColorOfName(const std::string& name, float saturation, float value) {
    // The hash picks one of 360 hues: a hash of 725 gives 725 % 360 = 5, a hue of 5/360. A name
    // keeps its colour throughout a run, but two names may land on the same hue.
    const std::size_t h = std::hash<std::string>{}(name);
    return engine::Color::HSVToRGB(static_cast<float>(h % 360) / 360.0f, saturation, value);
}

GameObject* AddBody(Transform* parent, const char* name, PrimitiveType type, const Vector3& localPosition,
                    const Vector3& localScale, const Color& color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalScale(localScale);
    go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Primitive(type));
    // Each body gets a material of its own, so recolouring one leaves the others alone. No
    // collider is added; a caller that needs one adds it, as the item templates do.
    auto material = std::make_shared<Material>();
    material->SetColor("_Color", color);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

void AddDaylight() {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(Quaternion::Euler(50, -30, 0));
    auto* light = sun->AddComponent<Light>();
    light->SetType(LightType::Directional);
    light->SetColor(Color(1.0f, 0.96f, 0.88f));
    RenderSettings::SetSun(light);
    RenderSettings::SetAmbientLight(Color(0.42f, 0.45f, 0.5f));
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogColor(Color(0.72f, 0.8f, 0.88f));
    // Linear fog from 0 to 120 thickens evenly with distance: a quarter at 30, half at 60, full
    // from 120 on.
    RenderSettings::SetFogStartDistance(0);
    RenderSettings::SetFogEndDistance(120);
}

RectTransform* Stretch(GameObject* go, const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& sizeDelta,
                       const Vector2& position) {
    auto* rt = go->GetComponent<RectTransform>();
    // Reuses an existing RectTransform, so an object can be laid out again with new values.
    if (!rt) rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetSizeDelta(sizeDelta);
    rt->SetAnchoredPosition(position);
    return rt;
}

Canvas* MakeScreenCanvas(GameObject* go, int sortingOrder) {
    if (!go->GetComponent<RectTransform>()) go->AddComponent<RectTransform>();
    // The canvas, scaler and raycaster are added without looking for existing ones, so call this
    // once per object.
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Shared constants, so that canvases made here scale alike.
    scaler->SetReferenceResolution({kReferenceWidth, kReferenceHeight});
    scaler->SetMatchWidthOrHeight(kMatchWidthOrHeight);
    go->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

}  // namespace content
