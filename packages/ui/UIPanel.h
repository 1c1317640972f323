#pragma once
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "packages/ui/UIElement.h"

namespace Ostrel::UI {

class UIBackground;

// A panel: an element that holds one of the UI root's dimmed backgrounds while it is visible,
// drawn just below its own canvas.
class UIPanel : public UIElement {
public:
    bool useBackground = true;
    bool newColorBackground = false;
    engine::Color backgroundColor = engine::Color::black();
    engine::Ref<UIBackground> bg;  // the borrowed background; none while hidden
    bool startHidden = false;
    bool animateAtStart = false;

    void SetupElement() override;
    void Show(bool instantAction) override;
    void Hide(bool instantAction, bool shouldDisable) override;
    using UIElement::Hide;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowBackground(bool instantAction);
    void HideBackground(bool instantAction);
    // Gives the background back at once, without logging: the panel or the root is going away.
    void ReturnBackgroundQuietly();
    engine::Routine ShowAfterDelay();

    bool backgroundTakenOnDisable_ = false;
};

}  // namespace Ostrel::UI
