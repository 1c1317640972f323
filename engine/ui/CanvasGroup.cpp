/*
 * Combines the canvas groups around an object into one alpha and two permissions. Each query walks
 * from the object to its root with the same visitor and folds the groups it meets into a neutral
 * start value, so a null object or one without groups gets 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Visits the enabled groups from the object upwards until one ignores its parents.
template <class F>
void ForGroups(const GameObject* go, F&& f) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject()->components())
            if (auto* g = ComponentCast<const CanvasGroup>(c.get()); g && g->enabled() && !g->IsDestroyed()) {
                f(*g);
                // Only a flag, so further groups on this same object still count before the walk
                // stops.
                stop |= g->ignoreParentGroups();
            }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::GroupAlpha(const GameObject* go) {
    float a = 1.0f;
    ForGroups(go, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
    bool ok = true;
    ForGroups(go, [&](const CanvasGroup& g) { ok &= g.interactable(); });
    return ok;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject* go) {
    bool ok = true;
    ForGroups(go, [&](const CanvasGroup& g) { ok &= g.blocksRaycasts(); });
    return ok;
}

}  // namespace engine
