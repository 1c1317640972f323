/*
 * Forwards a component's tag reads to its object, enabled changes to Lifecycle, and routines to
 * the current Application's scheduler, keyed by the component's instance id.
 */
#include "engine/core/Component.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace engine {

// Ids count up from 0, so ComponentCast can index its offset tables with them directly.
int detail::NextComponentTypeId() {
    static int next = 0;
    return next++;
}

Component::Component() = default;
Component::~Component() = default;

const std::string& Component::tag() const {
    // Static because a reference is returned, which must outlive the call.
    static const std::string none;
    return gameObject_ ? gameObject_->tag() : none;
}
bool Component::CompareTag(std::string_view t) const { return gameObject_ && gameObject_->CompareTag(t); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // Stored before the two calls below, so both run with the new state.
    enabled_ = on;
    if (CanAffectUi()) Application::HierarchyChanged(gameObject_);
    Lifecycle::RefreshComponent(this);
}

Coroutine Component::StartCoroutine(Routine routine) {
    Application* app = Application::Current();
    // A disabled component on an active object still passes.
    if (!app || !gameObject_ || !gameObject_->activeInHierarchy() || IsDestroyed()) {
        // The engine refuses routines on inactive objects.
        return {};
    }
    hasRoutines_ = true;
    return app->routines().Start(std::move(routine), GetInstanceID());
}

void Component::StopCoroutine(Coroutine c) {
    if (Application* app = Application::Current()) app->routines().Stop(c);
}

void Component::StopAllCoroutines() {
    // Spares the scheduler a call when no routine was ever started here.
    if (!hasRoutines_) return;
    if (Application* app = Application::Current()) app->routines().StopOwner(GetInstanceID());
}

}  // namespace engine
