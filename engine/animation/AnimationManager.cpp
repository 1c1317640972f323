/*
 * Holds two lists of weak handles and walks both from one frame hook. Handlers that run during the
 * walk may register or unregister components: a new one goes to the end of its list, a removed one
 * leaves an empty slot, and the empty slots go only after both walks.
 */
#include "engine/animation/AnimationManager.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Time.h"

namespace engine {

AnimationManager::AnimationManager(Application& app) : app_(app) {
    hook_ = app_.AddHook(Phase::Animation, [this] { Update(); });
}

AnimationManager::~AnimationManager() { app_.RemoveHook(hook_); }

namespace {
template <class T>
void Add(std::vector<Ref<T>>& list, T* item) {
    // Without this test a component registered twice would advance twice per frame.
    for (const auto& r : list)
        if (r.get() == item) return;
    list.emplace_back(item);
}
template <class T>
void Remove(std::vector<Ref<T>>& list, T* item) {
    for (auto& r : list)
        if (r.get() == item) r.Reset();  // compacted after the update, so indices stay put while it runs
}
}  // namespace

void AnimationManager::Register(Animator* animator) { Add(animators_, animator); }
void AnimationManager::Unregister(Animator* animator) { Remove(animators_, animator); }
void AnimationManager::Register(PlayableDirector* director) { Add(directors_, director); }
void AnimationManager::Unregister(PlayableDirector* director) { Remove(directors_, director); }

template <class T>
void AnimationManager::Compact(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

void AnimationManager::Update() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // The count is taken up front, so a director added during the walk waits for the next frame.
    // Indexing, unlike iterators, survives the vector growing.
    for (std::size_t i = 0, n = directors_.size(); i < n && i < directors_.size(); ++i) {
        PlayableDirector* d = directors_[i].get();
        if (!d || !d->isActiveAndEnabled()) continue;
        // Caught per component, so one that throws does not stop the others.
        try {
            d->Advance(d->timeUpdateMode() == DirectorUpdateMode::UnscaledGameTime ? unscaled : scaled);
        } catch (...) {
            Application::ReportException("PlayableDirector", d);
        }
    }
    // Counted only now, so an animator that a director has just enabled already advances in this
    // frame.
    for (std::size_t i = 0, n = animators_.size(); i < n && i < animators_.size(); ++i) {
        Animator* a = animators_[i].get();
        if (!a || !a->isActiveAndEnabled()) continue;
        try {
            a->Advance(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
        } catch (...) {
            Application::ReportException("Animator", a);
        }
    }
    // Destroyed components leave dead handles behind as well as unregistered ones.
    Compact(directors_);
    Compact(animators_);
}

}  // namespace engine
