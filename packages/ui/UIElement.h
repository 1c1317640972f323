#pragma once
// An animated UI element: visible or hidden, shown and hidden with its In and Out animations on
// real time (so it works while the game is paused), with four events around them.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/UiEvent.h"
#include "packages/ui/Anim.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class LayoutGroup;
class RectTransform;
}  // namespace engine

namespace Ostrel::UI {

class IUiManager;

class UIElement : public engine::Component {
public:
    static constexpr const char* LOOP_ANIMATIONS_ID = "UIElementLoopAnimations";

    // Authored.
    bool disableWhenHidden = false;
    bool dontDisableCanvasWhenHidden = false;
    bool disableGraphicRaycaster = false;
    bool useCustomStartAnchoredPosition = false;
    engine::Vector3 customStartAnchoredPosition = engine::Vector3::zero();
    bool executeLayoutFix = false;
    bool autoRegister = true;
    bool isVisible = true;
    bool containsChildUIElements = false;

    Anim inAnimations{AnimationType::In};
    engine::UiEvent<> OnInAnimationsStart;
    engine::UiEvent<> OnInAnimationsFinish;
    std::string inAnimationsPresetCategoryName = "Uncategorized";
    std::string inAnimationsPresetName = "DefaultPreset";
    bool loadInAnimationsPresetAtRuntime = false;

    Anim outAnimations{AnimationType::Out};
    engine::UiEvent<> OnOutAnimationsStart;
    engine::UiEvent<> OnOutAnimationsFinish;
    std::string outAnimationsPresetCategoryName = "Uncategorized";
    std::string outAnimationsPresetName = "DefaultPreset";
    bool loadOutAnimationsPresetAtRuntime = false;

    // Rest pose, captured at creation.
    engine::Vector3 startPosition = engine::Vector3::zero();
    engine::Vector3 startRotation = engine::Vector3::zero();
    engine::Vector3 startScale = engine::Vector3::one();
    float startAlpha = 1.0f;

    float disableTimeBuffer = 0.05f;

    engine::Coroutine cShow, cHide, cAutoHide, cDisableButtonClicks;
    std::vector<engine::Ref<engine::Canvas>> childCanvas;
    std::vector<engine::Ref<engine::LayoutGroup>> layoutGroups;
    // The in animation's start delay and total duration, made at start; the out events use them too.
    std::optional<engine::WaitForSecondsRealtime> waitDelay, waitDuration;

    // The UI root above (or on) this object; null when there is none or it is gone.
    IUiManager* UIManager() const;

    // Cached; each falls back to the object's own component and adds one when it has none.
    engine::RectTransform* rectTransform();
    engine::Canvas* canvas();
    engine::GraphicRaycaster* graphicRaycaster();
    engine::CanvasGroup* canvasGroup();

    virtual void SetupElement();
    virtual void Show(bool instantAction);
    virtual void Hide(bool instantAction, bool shouldDisable);
    void Hide(bool instantAction) { Hide(instantAction, disableWhenHidden); }

    void HideUiElement() { Hide(false, disableWhenHidden); }
    void HideUiElement(bool instantAction) { Hide(instantAction, disableWhenHidden); }
    void ExecuteHide(bool instantAction) { Hide(instantAction, disableWhenHidden); }
    // Activates the object when it is not active in the hierarchy, then shows.
    void ExecuteShow(bool instantAction);
    void ShowUiElement() { ExecuteShow(false); }
    void ShowUiElement(bool instantAction) { ExecuteShow(instantAction); }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

protected:
    // The creation steps; run by Awake, or earlier by a show or hide that comes first, so that
    // the rest pose is the authored one and not an animation's.
    void EnsureCreated();
    bool Running(engine::Coroutine c) const;

private:
    void MakeWaits();
    void ExecuteLayoutFix();
    void ResetRectTransform();
    void SetHiddenCanvas();
    engine::Routine ShowEnumerator(bool instantAction);
    engine::Routine HideEnumerator(bool instantAction, bool shouldDisable);
    // The four event timers run unowned: a hide that switches the object off must not stop them.
    void StartEventTimer(engine::WaitForSecondsRealtime wait, engine::UiEvent<> UIElement::*event);
    static engine::Routine InvokeAfter(engine::WaitForSecondsRealtime wait, engine::Ref<UIElement> element,
                                       engine::UiEvent<> UIElement::*event);
    engine::Routine ShowAgainNextFrame(bool instantAction);

    engine::Ref<engine::RectTransform> rectTransform_;
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster_;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    engine::Ref<engine::Component> uiManager_;
    int ownListeners_[4] = {0, 0, 0, 0};
    bool created_ = false;
};

}  // namespace Ostrel::UI
