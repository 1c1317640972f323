#pragma once
// Moves the enabled animators and timeline directors on once per frame, in Phase::Animation:
// directors first (they may switch objects and their animators on), then animators, each in the
// order they were enabled.
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Object.h"

namespace engine {

class Animator;
class PlayableDirector;

class AnimationManager final : public Subsystem {
public:
    explicit AnimationManager(Application& app);
    ~AnimationManager() override;

    void Register(Animator* animator);
    void Unregister(Animator* animator);
    void Register(PlayableDirector* director);
    void Unregister(PlayableDirector* director);

private:
    void Update();
    template <class T>
    static void Compact(std::vector<Ref<T>>& list);

    Application& app_;
    Application::HookId hook_ = 0;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<PlayableDirector>> directors_;
};

}  // namespace engine
