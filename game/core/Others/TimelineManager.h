#pragma once
// Plays, pauses and rewinds the timeline on its object; the scene binds these to signals.
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

class TimelineManager : public engine::Component {
public:
    engine::Ref<engine::PlayableDirector> _director;

    void PlayTimline();
    void Pause();
    // Tweens the timeline's time back to 0 over 1.5 s, then stops it.
    void RewindTimeline();
    // The same over 0.1 s after 0.01 s.
    void RewindTimelineFlash();
    void OnCameraStart();

private:
    void Stop();
    void Rewind(float duration, float delay);
    engine::Tween rewind_;
};
