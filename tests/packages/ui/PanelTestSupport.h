#pragma once
// A UI root with the dimmed-background queue, panels that record their hooks, and animation
// records on binary-exact timings (frames of 1/16 s), so that hooks and tweens land on frames.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "packages/ui/BaseUI.h"
#include "packages/ui/UIBackground.h"
#include "packages/ui/UIElement.h"
#include "packages/ui/UIManagerSingleton.h"
#include "packages/ui/UIPanel.h"
#include "tests/engine/ui/UiTestBase.h"

namespace paneltest {

constexpr float kDt = 0.0625f;

struct TestRoot : Ostrel::UI::UIManagerSingleton<TestRoot> {};

struct Hook {
    std::string what;  // "<panel>:<hook>"
    double time;       // real seconds
    float alpha;       // the panel's group alpha then
};

class RecordingPanel : public Ostrel::UI::BaseUI {
public:
    std::vector<Hook>* log = nullptr;
    void OnInAnimationStart() override { Add("InStart"); }
    void OnInAnimationFinish() override { Add("InFinish"); }
    void OnOutAnimationStart() override { Add("OutStart"); }
    void OnOutAnimationFinish() override { Add("OutFinish"); }

private:
    void Add(const char* hook) {
        if (!log) return;
        auto* g = GetComponent<engine::CanvasGroup>();
        log->push_back({gameObject()->name() + ":" + hook, engine::Time::unscaledTimeAsDouble(), g ? g->alpha() : -1.0f});
    }
};

// An animation with only a fade part.
inline Ostrel::UI::Anim FadeAnim(Ostrel::UI::AnimationType type, float delay, float duration) {
    Ostrel::UI::Anim a(type);
    a.fade.enabled = true;
    a.fade.startDelay = delay;
    a.fade.duration = duration;
    return a;
}

class PanelTest : public UiTestBase {
protected:
    PanelTest() {
        engine::Resources::RegisterPrefab("TestDimBackground", [] {
            auto* go = engine::GameObject::Create("Dim");
            go->AddComponent<engine::RectTransform>()->SetSizeDelta({1280, 720});
            go->AddComponent<engine::Canvas>()->SetOverrideSorting(true);
            go->AddComponent<engine::GraphicRaycaster>();
            go->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});
            auto* e = go->AddComponent<Ostrel::UI::UIElement>();
            e->inAnimations = FadeAnim(Ostrel::UI::AnimationType::In, 0, 0.125f);
            e->outAnimations = FadeAnim(Ostrel::UI::AnimationType::Out, 0, 0.125f);
            go->AddComponent<Ostrel::UI::UIBackground>();
            return go;
        });
    }

    // The UI root canvas with its background template (made before the root's creation runs).
    TestRoot* MakeRoot(bool withTemplate = true) {
        engine::Lifecycle::Batch batch;
        rootCanvas = MakeCanvas("UIRoot");
        root = rootCanvas->gameObject()->AddComponent<TestRoot>();
        if (withTemplate) {
            engine::GameObject* t =
                engine::Instantiate(engine::Resources::LoadPrefab("TestDimBackground"), rootCanvas->transform());
            root->background = t->GetComponent<Ostrel::UI::UIBackground>();
        }
        return root;
    }

    // A panel on its own canvas under `parent` (the root canvas by default), hidden at start
    // unless `configure` says otherwise. In: fade 0.125 s delay + 0.25 s; out: fade 0.25 s.
    RecordingPanel* MakePanel(const char* name, int order, const std::function<void(Ostrel::UI::UIPanel&)>& configure = {},
                              engine::Transform* parent = nullptr) {
        engine::Lifecycle::Batch batch;
        auto* go = engine::GameObject::Create(name, parent ? parent : rootCanvas->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta({200, 100});
        rt->SetAnchoredPosition({30, 40});
        auto* c = go->AddComponent<engine::Canvas>();
        c->SetOverrideSorting(true);
        c->SetSortingOrder(order);
        go->AddComponent<engine::GraphicRaycaster>();
        auto* p = go->AddComponent<Ostrel::UI::UIPanel>();
        p->startHidden = true;
        p->inAnimations = FadeAnim(Ostrel::UI::AnimationType::In, 0.125f, 0.25f);
        p->outAnimations = FadeAnim(Ostrel::UI::AnimationType::Out, 0, 0.25f);
        if (configure) configure(*p);
        auto* ui = go->AddComponent<RecordingPanel>();
        ui->log = &hooks;
        return ui;
    }

    void Frames(int n) { Step(n, kDt); }
    void Seconds(double s) { RunFor(s, kDt); }

    // Every background under the root: the template and its clones.
    std::vector<Ostrel::UI::UIBackground*> AllBackgrounds() const {
        return rootCanvas->gameObject()->GetComponentsInChildren<Ostrel::UI::UIBackground>(true);
    }
    static bool OnScreen(Ostrel::UI::UIBackground* b) {
        return b->gameObject()->activeInHierarchy() && b->canvas && b->canvas->enabled();
    }
    int BackgroundsOnScreen() const {
        int n = 0;
        for (auto* b : AllBackgrounds()) n += OnScreen(b) ? 1 : 0;
        return n;
    }
    std::vector<std::string> HookNames() const {
        std::vector<std::string> out;
        for (const auto& h : hooks) out.push_back(h.what);
        return out;
    }

    engine::Canvas* rootCanvas = nullptr;
    TestRoot* root = nullptr;
    std::vector<Hook> hooks;
};

}  // namespace paneltest
