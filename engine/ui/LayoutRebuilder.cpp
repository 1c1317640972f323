/*
 * Lays out a subtree from the top down, one axis at a time, and answers what size an object asks
 * for. The horizontal pass covers the whole subtree before the vertical one starts, so heights can
 * be worked out from final widths. Within a pass an object is first fitted to its content, then
 * its group places the children, then the children are visited.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
LayoutGroup* ActiveGroup(const GameObject* go) {
    LayoutGroup* g = go->GetComponent<LayoutGroup>();
    // A disabled group counts as absent, so GetSizes falls back to the graphics of the object.
    return g && g->isActiveAndEnabled() ? g : nullptr;
}

void Pass(RectTransform* rt, int axis) {
    GameObject* go = rt->gameObject();
    if (!go->activeInHierarchy()) return;
    // A disabled canvas (a hidden panel) is not drawn: it is laid out when it shows again.
    if (const auto* canvas = go->GetComponent<Canvas>(); canvas && !canvas->enabled()) return;
    // The fitter runs before the group, which reads this rectangle's size to align its children.
    if (const auto* fit = go->GetComponent<ContentSizeFitter>(); fit && fit->isActiveAndEnabled()) {
        const auto mode = axis == 0 ? fit->horizontalFit() : fit->verticalFit();
        if (mode != ContentSizeFitter::FitMode::Unconstrained) {
            const LayoutSizes s = LayoutUtility::GetSizes(rt, axis);
            const float size = mode == ContentSizeFitter::FitMode::MinSize ? s.min : s.preferred;
            // Skipping an equal size avoids another sync of the subtree and a needless layout
            // change mark.
            if (rt->rect().size()[axis] != size) rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
        }
    }
    // Children get their size on this axis here, before the loop below lets them lay out their own
    // content in it.
    if (LayoutGroup* g = ActiveGroup(go)) g->SetLayout(axis);
    Transform* t = rt->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* child = t->GetChild(i)->gameObject()->GetComponent<RectTransform>()) Pass(child, axis);
}
}  // namespace

LayoutSizes LayoutUtility::GetSizes(const RectTransform* rt, int axis) {
    LayoutSizes s;
    if (!rt || axis < 0 || axis > 1) return s;
    const GameObject* go = rt->gameObject();
    if (const LayoutGroup* g = ActiveGroup(go)) {
        s = g->CalculateLayout(axis);
    } else {
        // The largest graphic decides: widths of 80 and 120 give 120. Graphics add no minimum or
        // flexible size.
        for (const auto& c : go->components())
            if (const auto* gr = ComponentCast<const Graphic>(c.get()); gr && gr->isActiveAndEnabled())
                s.preferred = std::max(s.preferred, axis == 0 ? gr->preferredWidth() : gr->preferredHeight());
    }
    if (const auto* le = go->GetComponent<LayoutElement>(); le && le->isActiveAndEnabled()) {
        const float mn = axis == 0 ? le->minWidth() : le->minHeight();
        const float pf = axis == 0 ? le->preferredWidth() : le->preferredHeight();
        const float fx = axis == 0 ? le->flexibleWidth() : le->flexibleHeight();
        if (mn >= 0.0f) s.min = mn;
        if (pf >= 0.0f) s.preferred = pf;
        if (fx >= 0.0f) s.flexible = fx;
    }
    // Comes after the overrides so that it holds for them too: minimum 80 with preferred 50 yields
    // 80.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

void LayoutRebuilder::Rebuild(RectTransform* rect) {
    if (!rect) return;
    Pass(rect, 0);
    Pass(rect, 1);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    // Brings the ancestors and a root canvas up to date first, because sizes here can depend on
    // theirs.
    rect->SyncChain();
    Rebuild(rect);
}

}  // namespace engine
