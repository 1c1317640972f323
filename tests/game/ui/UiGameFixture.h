#pragma once
// A UI root on a canvas with panels built the way the game scene builds them: each on its own
// canvas, hidden at start, with short scale animations (so its canvas group alpha stays free).
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/ui/UIPanel.h"
#include "tests/engine/ui/UiTestBase.h"

namespace uitest {

class UiGameTest : public UiTestBase {
protected:
    UiGameTest() {
        app.GetSubsystem<engine::UiSystem>();
        rootCanvas = MakeCanvas("GameUI");
    }

    // The root component; call inside a batch with the panels so that they wake together.
    template <class Root = UIMainManager>
    Root* MakeRoot() {
        root = rootCanvas->gameObject()->AddComponent<Root>();
        root->isUseBackground = false;
        return static_cast<Root*>(root);
    }

    template <class T>
    T* MakePanel(const std::string& name, engine::Vector2 size = {400, 200}, engine::Vector2 pos = {0, 0}) {
        engine::RectTransform* rt = MakeRect(rootCanvas, name.c_str(), pos, size);
        engine::GameObject* go = rt->gameObject();
        go->AddComponent<engine::Canvas>()->SetOverrideSorting(true);
        go->AddComponent<engine::GraphicRaycaster>();
        auto* panel = go->AddComponent<Ostrel::UI::UIPanel>();
        panel->useBackground = false;
        panel->startHidden = true;
        panel->inAnimations.scale.enabled = true;
        panel->inAnimations.scale.duration = 0.05f;
        panel->outAnimations.scale.enabled = true;
        panel->outAnimations.scale.duration = 0.05f;
        go->AddComponent<engine::CanvasGroup>();
        return go->AddComponent<T>();
    }

    engine::Canvas* rootCanvas = nullptr;
    UIMainManager* root = nullptr;
};

}  // namespace uitest
