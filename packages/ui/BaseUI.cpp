/*
 * Finds the UIPanel beside a game panel and passes show, hide and the visibility query on to it.
 * Awake, Start and each request go through UiElement, which also binds the panel's events to the
 * hooks, so a panel assigned later is picked up by the next call.
 */
#include "packages/ui/BaseUI.h"

#include "engine/core/GameObject.h"

namespace Ostrel::UI {

UIPanel* BaseUI::UiElement() {
    if (!uiPanel && gameObject()) uiPanel = GetComponent<UIPanel>();
    BindHooks();
    return uiPanel.get();
}

// Returns at once for a panel that is already bound, so repeated calls add no second set of
// listeners. When uiPanel changes, the old panel loses its four first.
void BaseUI::BindHooks() {
    UIPanel* panel = uiPanel.get();
    if (!panel || boundPanel_.get() == panel) return;
    if (UIPanel* old = boundPanel_.get()) {
        old->OnInAnimationsStart.RemoveListener(listeners_[0]);
        old->OnInAnimationsFinish.RemoveListener(listeners_[1]);
        old->OnOutAnimationsStart.RemoveListener(listeners_[2]);
        old->OnOutAnimationsFinish.RemoveListener(listeners_[3]);
    }
    // The lambdas hold a handle instead of `this`, so an event fired after the component is gone
    // calls nothing.
    engine::Ref<BaseUI> self(this);
    listeners_[0] = panel->OnInAnimationsStart.AddListener([self] {
        if (self) self->OnInAnimationStart();
    });
    listeners_[1] = panel->OnInAnimationsFinish.AddListener([self] {
        if (self) self->OnInAnimationFinish();
    });
    listeners_[2] = panel->OnOutAnimationsStart.AddListener([self] {
        if (self) self->OnOutAnimationStart();
    });
    listeners_[3] = panel->OnOutAnimationsFinish.AddListener([self] {
        if (self) self->OnOutAnimationFinish();
    });
    boundPanel_ = panel;
}

void BaseUI::Awake() { UiElement(); }
void BaseUI::Start() { UiElement(); }

void BaseUI::OnDestroy() {
    if (UIPanel* panel = boundPanel_.get()) {
        panel->OnInAnimationsStart.RemoveListener(listeners_[0]);
        panel->OnInAnimationsFinish.RemoveListener(listeners_[1]);
        panel->OnOutAnimationsStart.RemoveListener(listeners_[2]);
        panel->OnOutAnimationsFinish.RemoveListener(listeners_[3]);
    }
    boundPanel_.Reset();
}

void BaseUI::Show() {
    if (UIPanel* panel = UiElement()) panel->Show(false);
}

void BaseUI::Hide() {
    if (UIPanel* panel = UiElement()) panel->Hide(false, panel->disableWhenHidden);
}

bool BaseUI::IsVisible() {
    UIPanel* panel = UiElement();
    return panel && panel->isVisible;
}

}  // namespace Ostrel::UI
