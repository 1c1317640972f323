/*
 * Gives a background its sorting order and colour, and keeps the image's own colour for later.
 */
#include "packages/ui/UIBackground.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "packages/ui/UIElement.h"

namespace Ostrel::UI {

void UIBackground::Resolve() {
    if (!uiElement) uiElement = GetComponent<UIElement>();
    if (!canvas) canvas = GetComponent<engine::Canvas>();
    if (!bgImg) bgImg = GetComponentInChildren<engine::Image>(true);
    if (bgImg && !colorCaptured_) {
        defaultColor = bgImg->color();
        colorCaptured_ = true;
    }
}

void UIBackground::Awake() { Resolve(); }

// defaultColor goes by reference: if Resolve captures it inside the call, the image still gets its
// own colour, not the initial white.
void UIBackground::SetInfo(int sortingOrder) { SetInfo(sortingOrder, defaultColor); }

void UIBackground::SetInfo(int sortingOrder, const engine::Color& color) {
    Resolve();
    if (canvas) canvas->SetSortingOrder(sortingOrder);
    if (bgImg) bgImg->SetColor(color);
}

}  // namespace Ostrel::UI
