#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Lays out the subtree of rect now: sizes from fitters, then children of groups, first
    // horizontally for the whole subtree, then vertically.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // The same without bringing its canvas up to date first (used by UiSystem).
    static void Rebuild(RectTransform* rect);
};

class LayoutUtility {
public:
    // What a layout group reads from an object: its own group's needs, else its graphics'
    // preferred sizes, with a LayoutElement's set values taking precedence.
    static LayoutSizes GetSizes(const RectTransform* rect, int axis);
    static float GetMinSize(const RectTransform* rect, int axis) { return GetSizes(rect, axis).min; }
    static float GetPreferredSize(const RectTransform* rect, int axis) { return GetSizes(rect, axis).preferred; }
    static float GetFlexibleSize(const RectTransform* rect, int axis) { return GetSizes(rect, axis).flexible; }
};

}  // namespace engine
