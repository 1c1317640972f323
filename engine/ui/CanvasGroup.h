#pragma once
#include "engine/core/Component.h"
#include "engine/ui/LayoutChange.h"

namespace engine {

class GameObject;

// Fades and blocks a UI subtree. Alpha multiplies down the tree; interactable and
// blocksRaycasts hold only when every group above allows them. ignoreParentGroups makes this
// group the top of that chain.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { SetGroupValue(alpha_, a > 0.0f ? (a < 1.0f ? a : 1.0f) : 0.0f); }  // NaN gives 0
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { SetGroupValue(interactable_, on); }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { SetGroupValue(blocksRaycasts_, on); }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { SetGroupValue(ignoreParentGroups_, on); }

    // Over the enabled groups on the object and its parents.
    static float GroupAlpha(const GameObject* go);
    static bool GroupsAllowInteraction(const GameObject* go);
    static bool GroupsBlockRaycasts(const GameObject* go);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
