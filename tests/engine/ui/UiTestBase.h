#pragma once
// A canvas on the default 1280 x 720 screen (scale 1: canvas units are pixels, the canvas centre
// is the screen centre) and helpers that build UI objects on it.
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

class UiTestBase : public testsupport::EngineTest {
public:
    engine::Canvas* MakeCanvas(const char* name = "Canvas", int order = 0, engine::Transform* parent = nullptr) {
        engine::GameObject* go = parent ? engine::GameObject::Create(name, parent) : engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        auto* c = go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::GraphicRaycaster>();
        c->SetSortingOrder(order);
        if (parent) c->SetOverrideSorting(true);
        return c;
    }
    // A centre-anchored rectangle at pos (from the parent's centre) of the given size.
    engine::RectTransform* MakeRect(engine::Component* parent, const char* name, engine::Vector2 pos,
                                    engine::Vector2 size) {
        engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    engine::Image* MakeImage(engine::Component* parent, const char* name, engine::Vector2 pos, engine::Vector2 size) {
        return MakeRect(parent, name, pos, size)->gameObject()->AddComponent<engine::Image>();
    }
    engine::Button* MakeButton(engine::Component* parent, const char* name, engine::Vector2 pos,
                               engine::Vector2 size = {100, 50}) {
        engine::Image* img = MakeImage(parent, name, pos, size);
        return img->gameObject()->AddComponent<engine::Button>();
    }
    static engine::Vector2 Centre() { return {640, 360}; }
};
