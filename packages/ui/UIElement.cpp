/*
 * Shows and hides one UI element by driving its tweens, canvas and raycaster from two routines.
 * EnsureCreated records the rest pose once, before anything moves; Show and Hide then animate to
 * or from that pose, each first stopping the other's routine and tweens so that one direction runs
 * at a time. isVisible changes when a request is accepted, not when its animation ends. The four
 * events are timed apart from the tweens, by routines of the application that use the in
 * animation's delay and total duration.
 */
#include "packages/ui/UIElement.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "packages/ui/IUiManager.h"
#include "packages/ui/UIAnimator.h"

namespace Ostrel::UI {

using engine::Coroutine;
using engine::Ref;
using engine::Routine;

// ------------------------------------------------------------------ components

IUiManager* UIElement::UIManager() const { return dynamic_cast<IUiManager*>(uiManager_.get()); }

// Finds or adds the component, then keeps it; if the kept one is gone, the next call looks again.
// The three accessors below work the same way.
engine::RectTransform* UIElement::rectTransform() {
    if (!rectTransform_) {
        auto* c = GetComponent<engine::RectTransform>();
        rectTransform_ = c ? c : gameObject()->AddComponent<engine::RectTransform>();
    }
    return rectTransform_.get();
}

engine::Canvas* UIElement::canvas() {
    if (!canvas_) {
        auto* c = GetComponent<engine::Canvas>();
        canvas_ = c ? c : gameObject()->AddComponent<engine::Canvas>();
    }
    return canvas_.get();
}

engine::GraphicRaycaster* UIElement::graphicRaycaster() {
    if (!graphicRaycaster_) {
        auto* c = GetComponent<engine::GraphicRaycaster>();
        graphicRaycaster_ = c ? c : gameObject()->AddComponent<engine::GraphicRaycaster>();
    }
    return graphicRaycaster_.get();
}

engine::CanvasGroup* UIElement::canvasGroup() {
    if (!canvasGroup_) {
        auto* c = GetComponent<engine::CanvasGroup>();
        canvasGroup_ = c ? c : gameObject()->AddComponent<engine::CanvasGroup>();
    }
    return canvasGroup_.get();
}

// An empty handle, or no current application, counts as not running.
bool UIElement::Running(Coroutine c) const {
    if (!c) return false;
    engine::Application* app = engine::Application::Current();
    return app && app->routines().IsRunning(c);
}

// ------------------------------------------------------------------ lifecycle

void UIElement::EnsureCreated() {
    // The flag is set before the work, so a nested call returns at once. Show and Hide call this
    // too, as they may come before Awake, and the rest pose has to be read before the first tween
    // changes it.
    if (created_) return;
    created_ = true;
    engine::RectTransform* rt = rectTransform();
    canvas();
    engine::CanvasGroup* group = canvasGroup();
    engine::GraphicRaycaster* raycaster = graphicRaycaster();
    if (disableGraphicRaycaster) raycaster->SetEnabled(false);

    startPosition = useCustomStartAnchoredPosition ? customStartAnchoredPosition : rt->anchoredPosition3D();
    startRotation = transform()->localEulerAngles();
    startScale = transform()->localScale();
    startAlpha = group ? group->alpha() : 1.0f;

    childCanvas.clear();
    for (auto* c : GetComponentsInChildren<engine::Canvas>()) childCanvas.emplace_back(c);
    layoutGroups.clear();
    for (auto* g : GetComponentsInChildren<engine::LayoutGroup>()) layoutGroups.emplace_back(g);
    // Found by its interface but held as a Component; UIManager() casts it back. Null when there
    // is no manager above.
    uiManager_ = dynamic_cast<engine::Component*>(gameObject()->GetComponentInParent<IUiManager>());

    // A missing preset keeps the authored record (the loader has logged why).
    if (loadInAnimationsPresetAtRuntime)
        if (auto a = UIAnimator::GetInAnim(inAnimationsPresetCategoryName, inAnimationsPresetName)) inAnimations = *a;
    if (loadOutAnimationsPresetAtRuntime)
        if (auto a = UIAnimator::GetOutAnim(outAnimationsPresetCategoryName, outAnimationsPresetName))
            outAnimations = *a;
}

void UIElement::Awake() { EnsureCreated(); }

void UIElement::OnEnable() {
    ExecuteLayoutFix();
    if (useCustomStartAnchoredPosition) rectTransform()->SetAnchoredPosition3D(customStartAnchoredPosition);
}

void UIElement::Start() {
    ownListeners_[0] = OnInAnimationsStart.AddListener([] {});
    ownListeners_[1] = OnInAnimationsFinish.AddListener([] {});
    ownListeners_[2] = OnOutAnimationsStart.AddListener([] {});
    ownListeners_[3] = OnOutAnimationsFinish.AddListener([] {});
    SetupElement();
}

void UIElement::OnDestroy() {
    OnInAnimationsStart.RemoveListener(ownListeners_[0]);
    OnInAnimationsFinish.RemoveListener(ownListeners_[1]);
    OnOutAnimationsStart.RemoveListener(ownListeners_[2]);
    OnOutAnimationsFinish.RemoveListener(ownListeners_[3]);
}

void UIElement::SetupElement() {
    // The threshold takes this element to be part of its own search result: 1 means no child
    // element, 2 means one.
    containsChildUIElements = GetComponentsInChildren<UIElement>().size() >= 2;
    MakeWaits();
}

// Fills only waits that are still empty, so a change to inAnimations after the first call leaves
// the times as they were. Show and Hide run EnsureCreated first, so a preset loaded there is
// already in place.
void UIElement::MakeWaits() {
    if (!waitDelay) waitDelay = engine::WaitForSecondsRealtime{inAnimations.StartDelay()};
    if (!waitDuration) waitDuration = engine::WaitForSecondsRealtime{inAnimations.TotalDuration()};
}

// ------------------------------------------------------------------ show

void UIElement::ExecuteShow(bool instantAction) {
    if (!engine::Object::IsAlive(this)) return;
    // Switched on first, since StartEventTimer starts nothing for an inactive object.
    if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
    Show(instantAction);
}

void UIElement::Show(bool instantAction) {
    EnsureCreated();
    // A show during a hide takes over: the routine is stopped before it can switch the canvas or
    // the object off, and the flag is false so that the isVisible check below lets the show
    // through.
    if (Running(cHide)) {
        isVisible = false;
        StopCoroutine(cHide);
        cHide = {};
    }
    if (!inAnimations.Enabled()) {
        engine::Debug::LogWarning("[UI] [" + gameObject()->name() +
                                  "] You are trying to SHOW the  UIElement, but you didn't enable any IN animations. "
                                  "To fix this warning you should enable at least one IN animation.");
        return;
    }
    if (isVisible) return;
    if (!gameObject()->activeInHierarchy())
        engine::Debug::LogWarning("[UI] [" + gameObject()->name() +
                                  "] is inactive: it is marked visible but cannot animate in until it is active.");
    // A show that comes before the element's start still times its events by its in animation.
    MakeWaits();
    // An instant show times both events too, by the full waits; an instant hide times neither.
    StartEventTimer(*waitDelay, &UIElement::OnInAnimationsStart);
    StartEventTimer(*waitDuration, &UIElement::OnInAnimationsFinish);
    // Out tweens still running would write the same properties as the in tweens.
    UIAnimator::StopAnimations(rectTransform(), AnimationType::Out);
    cShow = StartCoroutine(ShowEnumerator(instantAction));
    isVisible = true;
    // The second call returns at the isVisible check unless the element was hidden in the
    // meantime; then it shows it again.
    if (disableWhenHidden && containsChildUIElements) StartCoroutine(ShowAgainNextFrame(instantAction));
    ExecuteLayoutFix();
}

Routine UIElement::ShowEnumerator(bool instantAction) {
    co_await engine::NextFrame{};
    canvas()->SetEnabled(true);
    if (!disableGraphicRaycaster) graphicRaycaster()->SetEnabled(true);

    engine::RectTransform* rt = rectTransform();
    // A part that does not animate in has to be put back by hand: after a hide that moved the
    // element to x -1160, a show that only fades would leave it there.
    if (!inAnimations.move.enabled) rt->SetAnchoredPosition3D(startPosition);
    // World angles: under a turned parent the element animates in at its rest angles in world
    // space; the reset at the end puts its local rotation back.
    transform()->SetEulerAngles(startRotation);
    transform()->SetLocalScale(startScale);
    // Likewise for an alpha that a fade-out left at 0.
    if (!inAnimations.fade.enabled)
        if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetAlpha(1.0f);

    UIAnimator::Move(rt, inAnimations, nullptr, nullptr, instantAction, false, startPosition);
    UIAnimator::Rotate(rt, inAnimations, nullptr, nullptr, instantAction, false, startRotation);
    UIAnimator::Scale(rt, inAnimations, nullptr, nullptr, instantAction, false, startScale);
    UIAnimator::Fade(rt, inAnimations, nullptr, nullptr, instantAction, false, startAlpha);

    // Show has run MakeWaits, so waitDuration holds a value here. An instant show goes straight to
    // the reset.
    if (!instantAction && inAnimations.TotalDuration() >= 0.0f) co_await *waitDuration;
    ResetRectTransform();
    cShow = {};
}

Routine UIElement::ShowAgainNextFrame(bool instantAction) {
    co_await engine::NextFrame{};
    Show(instantAction);
}

// Runs among the application's routines, so switching the element off does not end it. The handle
// is not kept, so a later Show or Hide does not cancel a timer already started.
void UIElement::StartEventTimer(engine::WaitForSecondsRealtime wait, engine::UiEvent<> UIElement::*event) {
    // As with any routine, none is started from an inactive object.
    engine::Application* app = engine::Application::Current();
    if (!app || !gameObject()->activeInHierarchy() || IsDestroyed()) return;
    app->routines().Start(InvokeAfter(wait, engine::Ref<UIElement>(this), event));
}

// Everything is taken by value, so the routine has its own copies across the wait, and the handle
// tells whether the element is still there.
Routine UIElement::InvokeAfter(engine::WaitForSecondsRealtime wait, engine::Ref<UIElement> element,
                               engine::UiEvent<> UIElement::*event) {
    co_await wait;
    // Fired for a switched-off element too, never for a destroyed one.
    if (UIElement* e = element.get(); e && !e->IsDying()) (e->*event).Invoke();
}

// ------------------------------------------------------------------ hide

void UIElement::Hide(bool instantAction, bool shouldDisable) {
    EnsureCreated();
    // A hide during a show takes over; isVisible is set so that the check below lets it through.
    if (Running(cShow)) {
        isVisible = true;
        StopCoroutine(cShow);
        cShow = {};
    }
    if (!outAnimations.Enabled()) {
        engine::Debug::LogWarning("[UI] [" + gameObject()->name() +
                                  "] You are trying to HIDE the UIElement, but you didn't enable any OUT animations. "
                                  "To fix this warning you should enable at least one OUT animation.");
        return;
    }
    if (!isVisible) return;
    if (!instantAction) {
        // Timed by the in animation, as the panels' hooks expect.
        MakeWaits();
        StartEventTimer(*waitDelay, &UIElement::OnOutAnimationsStart);
        StartEventTimer(*waitDuration, &UIElement::OnOutAnimationsFinish);
    }
    UIAnimator::StopAnimations(rectTransform(), AnimationType::In);
    isVisible = false;
    if (!gameObject()->activeInHierarchy()) {
        // No routine runs on an inactive object: it takes its hidden state now, so that it does
        // not come back on screen while marked hidden.
        engine::RectTransform* rt = rectTransform();
        UIAnimator::Move(rt, outAnimations, nullptr, nullptr, true, false, startPosition);
        UIAnimator::Rotate(rt, outAnimations, nullptr, nullptr, true, false, startRotation);
        UIAnimator::Scale(rt, outAnimations, nullptr, nullptr, true, false, startScale);
        UIAnimator::Fade(rt, outAnimations, nullptr, nullptr, true, false, startAlpha);
        SetHiddenCanvas();
        // The object may be inactive only through its parent; this keeps it off when the parent
        // comes back.
        if (shouldDisable) gameObject()->SetActive(false);
        return;
    }
    cHide = StartCoroutine(HideEnumerator(instantAction, shouldDisable));
}

Routine UIElement::HideEnumerator(bool instantAction, bool shouldDisable) {
    const double start = engine::Time::unscaledTimeAsDouble();
    auto since = [start] { return engine::Time::unscaledTimeAsDouble() - start; };
    engine::RectTransform* rt = rectTransform();
    // Loops would go on writing the same properties during the out tweens.
    UIAnimator::StopLoops(rt, LOOP_ANIMATIONS_ID);

    UIAnimator::Move(rt, outAnimations, nullptr, nullptr, instantAction, false, startPosition);
    UIAnimator::Rotate(rt, outAnimations, nullptr, nullptr, instantAction, false, startRotation);
    UIAnimator::Scale(rt, outAnimations, nullptr, nullptr, instantAction, false, startScale);
    UIAnimator::Fade(rt, outAnimations, nullptr, nullptr, instantAction, false, startAlpha);

    // With a total of 0.3 and a buffer of 0.05, outEnd is 0.35. The waits below all measure from
    // `start`, so the buffer is not waited twice; an instant hide that disables the object waits
    // the 0.05 alone.
    const double outEnd = static_cast<double>(outAnimations.TotalDuration()) + disableTimeBuffer;
    if (shouldDisable) {
        while (since() < disableTimeBuffer) co_await engine::NextFrame{};
        if (!instantAction)
            while (since() < outEnd) co_await engine::NextFrame{};
        SetHiddenCanvas();
        // Cleared before SetActive, since no routine runs on an inactive object and a line after
        // it might not be reached.
        cHide = {};
        gameObject()->SetActive(false);
        co_return;
    }
    if (!instantAction)
        while (since() < outEnd) co_await engine::NextFrame{};
    SetHiddenCanvas();
    cHide = {};
}

// ------------------------------------------------------------------ helpers

void UIElement::SetHiddenCanvas() {
    // One flag gives both states: true keeps canvas and raycaster on while hidden, false turns
    // them off. A raycaster held off by disableGraphicRaycaster is not touched.
    canvas()->SetEnabled(dontDisableCanvasWhenHidden);
    if (!disableGraphicRaycaster) graphicRaycaster()->SetEnabled(dontDisableCanvasWhenHidden);
}

void UIElement::ResetRectTransform() {
    UIAnimator::ResetTarget(rectTransform(), true, startPosition, startRotation, startScale, startAlpha);
    // The list dates from EnsureCreated, so groups destroyed since then are dropped before the
    // loop uses them.
    std::erase_if(layoutGroups, [](const Ref<engine::LayoutGroup>& g) { return !g; });
    for (auto& g : layoutGroups) {
        // Switching a group off and on makes it lay out its children again.
        g->SetEnabled(false);
        g->SetEnabled(true);
    }
}

void UIElement::ExecuteLayoutFix() {
    if (!executeLayoutFix) return;
    // Gathered afresh on each call, so canvases added since the last one are included.
    childCanvas.clear();
    for (auto* c : GetComponentsInChildren<engine::Canvas>()) childCanvas.emplace_back(c);
    for (auto& c : childCanvas) {
        c->SetEnabled(false);
        c->SetEnabled(true);
    }
}

}  // namespace Ostrel::UI
