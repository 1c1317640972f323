/*
 * Passes playback calls on to the director, doing nothing without one, and rewinds by tweening the
 * director's time down to zero before stopping it.
 */
#include "game/core/Others/TimelineManager.h"

#include "engine/core/Debug.h"

void TimelineManager::PlayTimline() {
    if (_director) _director->Play();
}

void TimelineManager::Pause() {
    if (_director) _director->Pause();
}

void TimelineManager::Stop() {
    if (_director) _director->Stop();
}

void TimelineManager::Rewind(float duration, float delay) {
    if (!_director) return;
    engine::Ref<engine::PlayableDirector> director = _director;
    rewind_ = engine::Tween::To(
        [director] { return director ? static_cast<float>(director->time()) : 0.0f; },
        [director](float t) {
            if (director) director->SetTime(t);
        },
        0.0f, duration);
    rewind_.SetTarget(_director.get());
    if (delay > 0) rewind_.SetDelay(delay);
    engine::Ref<TimelineManager> self = this;
    // The tween can outlive this component, so the callback tests its reference first. Stopping
    // only on completion keeps the timeline in place during the rewind.
    rewind_.OnComplete([self] {
        if (self) self->Stop();
    });
}

void TimelineManager::RewindTimeline() { Rewind(1.5f, 0); }

void TimelineManager::RewindTimelineFlash() { Rewind(0.1f, 0.01f); }

void TimelineManager::OnCameraStart() { engine::Debug::Log("Active virtual camera"); }
