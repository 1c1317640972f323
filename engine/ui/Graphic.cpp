/*
 * Finds a graphic's rectangle and canvas by component lookup.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }
// Searched anew on each call, so reparenting leaves no stale pointer here.
Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

}  // namespace engine
