#pragma once
// Base of every panel of the game: sits beside the panel's UIPanel, shows and hides it, and
// receives its four animation events as hooks. Subclasses that override Awake, Start or
// OnDestroy call the base's.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "packages/ui/UIPanel.h"

namespace Ostrel::UI {

class BaseUI : public engine::Component {
public:
    // The element on the same object; taken from the object when not set.
    engine::Ref<UIPanel> uiPanel;

    UIPanel* UiElement();

    void Show();
    void Hide();
    void CloseUIElement() { Hide(); }
    bool IsVisible();

    // Run when the panel's show or hide animation starts and finishes (the hide's on the show's
    // timings). Empty here.
    virtual void OnInAnimationStart() {}
    virtual void OnInAnimationFinish() {}
    virtual void OnOutAnimationStart() {}
    virtual void OnOutAnimationFinish() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Binds the panel's four events to the hooks, once per panel.
    void BindHooks();

    engine::Ref<UIPanel> boundPanel_;
    int listeners_[4] = {0, 0, 0, 0};
};

}  // namespace Ostrel::UI
