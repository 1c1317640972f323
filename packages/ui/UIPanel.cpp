#include "packages/ui/UIPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "packages/ui/IUiManager.h"
#include "packages/ui/UIBackground.h"

namespace Ostrel::UI {

void UIPanel::SetupElement() {
    UIElement::SetupElement();
    if (animateAtStart) {
        // Not switched off meanwhile: that would stop the delayed show with the object.
        Hide(true, false);
        StartCoroutine(ShowAfterDelay());
    } else if (startHidden) {
        // Without an OUT animation the hide stops at its warning: the panel stays visible, and
        // takes no background.
        Hide(true, disableWhenHidden);
    } else if (isVisible) {
        // Hidden before its start (by code that runs earlier), a panel must not dim the screen.
        ShowBackground(true);
    }
}

engine::Routine UIPanel::ShowAfterDelay() {
    co_await *waitDelay;
    ExecuteShow(false);
}

void UIPanel::Show(bool instantAction) {
    EnsureCreated();
    // Only a show that will go ahead takes a background: one without an IN animation stops at
    // its warning, and an inactive panel cannot animate in.
    if (!isVisible && inAnimations.Enabled() && gameObject()->activeInHierarchy()) ShowBackground(instantAction);
    UIElement::Show(instantAction);
}

void UIPanel::Hide(bool instantAction, bool shouldDisable) {
    EnsureCreated();
    // A hide without an OUT animation leaves the panel on screen, so it keeps its background.
    if (isVisible && outAnimations.Enabled()) HideBackground(instantAction);
    UIElement::Hide(instantAction, shouldDisable);
}

void UIPanel::ShowBackground(bool instantAction) {
    // A background made of a panel would borrow a background of its own, and so on without end.
    if (!useBackground || bg || GetComponent<UIBackground>()) return;
    IUiManager* manager = UIManager();
    if (!manager) {
        engine::Debug::LogError("Cannot find UiManager");
        return;
    }
    UIBackground* background = manager->GetBackgroundPanel();
    if (!background) return;
    bg = background;
    const int order = canvas()->sortingOrder() - 1;
    if (newColorBackground)
        background->SetInfo(order, backgroundColor);
    else
        background->SetInfo(order);
    background->Resolve();
    if (UIElement* element = background->uiElement.get()) element->ExecuteShow(instantAction);
}

void UIPanel::HideBackground(bool instantAction) {
    if (!useBackground || !bg) {
        bg.Reset();
        return;
    }
    IUiManager* manager = UIManager();
    if (!manager) {
        engine::Debug::LogError("Cannot find UiManager");
        return;
    }
    manager->HideBackgroundPanel(bg.get(), instantAction);
    bg.Reset();
}

void UIPanel::ReturnBackgroundQuietly() {
    if (!bg) {
        bg.Reset();
        return;
    }
    IUiManager* manager = UIManager();
    auto* root = dynamic_cast<engine::Component*>(manager);
    if (root && !root->IsDying() && !root->gameObject()->IsDying()) manager->HideBackgroundPanel(bg.get(), true);
    bg.Reset();
}

// A visible panel that is switched off (or destroyed) without a hide would leave its dimmed
// background on screen with nothing over it; it goes back, and comes again on re-enable.
void UIPanel::OnEnable() {
    UIElement::OnEnable();
    if (!backgroundTakenOnDisable_) return;
    backgroundTakenOnDisable_ = false;
    if (isVisible) ShowBackground(true);
}

void UIPanel::OnDisable() {
    if (!bg) return;
    backgroundTakenOnDisable_ = true;
    ReturnBackgroundQuietly();
}

void UIPanel::OnDestroy() {
    ReturnBackgroundQuietly();
    UIElement::OnDestroy();
}

}  // namespace Ostrel::UI
