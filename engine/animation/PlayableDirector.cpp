/*
 * Moves a timeline's time on and poses its targets. Advance applies the tracks at the new time,
 * then sends the markers passed, and at the end stops unless the wrap mode holds. Marker callbacks
 * may pause, scrub, stop or destroy the director, which the marker path detects through a Ref to
 * itself and a change of serial_. Registration with AnimationManager follows enabling and
 * disabling.
 */
#include "engine/animation/PlayableDirector.h"

#include <algorithm>

#include "engine/animation/AnimationManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

PlayableDirector::~PlayableDirector() = default;

void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) {
    // Stop comes before the swap because it reads the old asset's tracks along with activeAtPlay_,
    // which is indexed by them.
    if (state_ != PlayState::None) Stop();
    asset_ = std::move(asset);
    time_ = 0;
}

void PlayableDirector::Play(std::shared_ptr<const TimelineAsset> asset) {
    SetPlayableAsset(std::move(asset));
    Play();
}

void PlayableDirector::Play() {
    if (!asset_ || state_ == PlayState::Playing) return;
    ++serial_;
    // Resuming keeps the activeAtPlay_ of the original start, so Revert still goes back to the
    // state before playback, and the played listeners are not called again.
    if (state_ == PlayState::Paused) {
        state_ = PlayState::Playing;
        return;
    }
    // Must be recorded before ApplyTracks below changes the targets' active state.
    activeAtPlay_.clear();
    for (const auto& t : asset_->activationTracks) activeAtPlay_.push_back(t.target && t.target->activeSelf());
    state_ = PlayState::Playing;
    time_ = std::clamp(time_, 0.0, duration());
    // A step normally excludes its start time, so without this a marker at exactly 0 would be
    // missed when playing from 0.
    markersFromStart_ = true;
    ApplyTracks(time_);
    Notify(played_);
}

void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) return;
    ++serial_;
    state_ = PlayState::Paused;
}

void PlayableDirector::Resume() {
    if (state_ != PlayState::Paused) return;
    ++serial_;
    state_ = PlayState::Playing;
}

void PlayableDirector::Stop() {
    if (state_ == PlayState::None) return;
    ++serial_;
    // Set before any target or listener is touched, so a nested Stop returns at once.
    state_ = PlayState::None;
    if (asset_) {
        const auto& tracks = asset_->activationTracks;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            GameObject* g = tracks[i].target.get();
            if (!g) continue;
            using P = ActivationTrack::PostPlaybackState;
            switch (tracks[i].postPlaybackState) {
                case P::Active: g->SetActive(true); break;
                case P::Inactive: g->SetActive(false); break;
                case P::Revert:
                    if (i < activeAtPlay_.size()) g->SetActive(activeAtPlay_[i]);
                    break;
                case P::LeaveAsIs: break;
            }
        }
    }
    // Zeroed before the listeners run, so one that calls Play starts again from 0.
    time_ = 0;
    Notify(stopped_);
}

void PlayableDirector::Evaluate() {
    if (asset_) ApplyTracks(time_);
}

void PlayableDirector::SetTime(double time) {
    time_ = std::clamp(time, 0.0, duration());
    // While stopped only the time is stored, and a later Play starts from it.
    if (state_ == PlayState::None) return;
    ++serial_;
    // A marker at exactly the scrubbed time is skipped too, as the next step starts just after it.
    markersFromStart_ = false;
    ApplyTracks(time_);
}

// A negative step counts as 0 and the time never passes the end: with a duration of 5, a step of
// 0.2 from 4.9 lands on 5. Under Hold, later steps run from 5 to 5, which poses the tracks again
// but sends no marker.
void PlayableDirector::Advance(double deltaTime) {
    if (state_ != PlayState::Playing || !asset_) return;
    const std::shared_ptr<const TimelineAsset> keep = asset_;  // a listener may swap the asset
    const double end = keep->duration();
    const double from = time_;
    double to = from + std::max(0.0, deltaTime);
    const bool atEnd = to >= end;
    if (atEnd) to = end;
    time_ = to;
    // Posed before the markers fire, so callbacks see the scene as it is at the new time.
    ApplyTracks(to);
    const std::uint32_t serial = serial_;
    Ref<PlayableDirector> self(this);
    FireMarkers(from, to, markersFromStart_);
    if (!self || serial != serial_) return;  // a marker stopped, paused or scrubbed it
    markersFromStart_ = false;
    if (atEnd && wrapMode_ == DirectorWrapMode::None) Stop();
}

void PlayableDirector::ApplyTracks(double t) {
    const TimelineAsset& a = *asset_;
    for (const auto& track : a.activationTracks)
        if (GameObject* g = track.target.get()) {
            bool want = track.ActiveAt(t);
            // SetActive is called only on a change, not on each frame.
            if (g->activeSelf() != want) g->SetActive(want);
        }
    for (const auto& track : a.transformTracks) {
        Transform* tr = track.target.get();
        if (!tr || track.keys.empty()) continue;
        const auto& keys = track.keys;
        // Finds the first key later than t, which needs the keys in time order. With keys at 1 and
        // 3 and t = 1.5 it finds the key at 3, so u = 0.5 / 2 = 0.25. At exactly t = 3 it finds
        // none and the last pose holds.
        auto it = std::upper_bound(keys.begin(), keys.end(), t,
                                   [](double x, const TransformTrack::Key& k) { return x < k.time; });
        Vector3 p;
        Quaternion q;
        if (it == keys.begin()) {
            p = keys.front().position;
            q = keys.front().rotation;
        } else if (it == keys.end()) {
            p = keys.back().position;
            q = keys.back().rotation;
        } else {
            const auto& k0 = *(it - 1);
            const auto& k1 = *it;
            double span = k1.time - k0.time;
            float u = span > 0 ? static_cast<float>((t - k0.time) / span) : 1.0f;
            p = Vector3::Lerp(k0.position, k1.position, u);
            q = Quaternion::Slerp(k0.rotation, k1.rotation, u);
        }
        if (track.worldSpace) {
            if (track.animatePosition) tr->SetPosition(p);
            if (track.animateRotation) tr->SetRotation(q);
        } else {
            if (track.animatePosition) tr->SetLocalPosition(p);
            if (track.animateRotation) tr->SetLocalRotation(q);
        }
    }
}

// Sends markers later than `from` and up to `to`, plus those at `from` when includeFrom is set.
// Consecutive steps therefore share no marker: one at 0.5 goes out in the step 0 to 0.5, not in
// 0.5 to 1. For markers authored at 2, 1, 2 and a step from 0 to 3, the first round sends 1, the
// second both at 2, and the third finds nothing.
void PlayableDirector::FireMarkers(double from, double to, bool includeFrom) {
    const std::uint32_t serial = serial_;
    Ref<PlayableDirector> self(this);
    // Keeps the callback being run alive even if it swaps the director's asset.
    const std::shared_ptr<const TimelineAsset> keep = asset_;
    // In time order, without sorting the shared asset: pick the next marker each round.
    double last = from;
    bool lastInclusive = includeFrom;
    for (;;) {
        const SignalMarker* next = nullptr;
        for (const auto& m : keep->markers) {
            bool after = lastInclusive ? m.time >= last : m.time > last;
            if (!after || m.time > to || !m.callback) continue;
            if (!next || m.time < next->time) next = &m;
        }
        if (!next) return;
        // Markers sharing a time run in the order authored.
        double at = next->time;
        for (const auto& m : keep->markers) {
            if (m.time != at || !m.callback) continue;
            m.callback();
            if (!self || serial != serial_) return;
        }
        last = at;
        // The time just sent must not be picked again, or the loop would not end.
        lastInclusive = false;
    }
}

// Blanks the entry instead of erasing it, since Notify may be walking the list by index; Notify
// erases blanks when it finishes.
void PlayableDirector::RemoveFrom(Listeners& list, int id) {
    for (auto& [lid, fn] : list)
        if (lid == id) {
            lid = 0;
            fn = nullptr;
        }
}

int PlayableDirector::AddStoppedListener(Listener fn) {
    // 0 means nothing was added; real ids start at 1 and both lists draw on the same counter.
    if (!fn) return 0;
    stopped_.emplace_back(nextListener_, std::move(fn));
    return nextListener_++;
}
void PlayableDirector::RemoveStoppedListener(int id) { RemoveFrom(stopped_, id); }
int PlayableDirector::AddPlayedListener(Listener fn) {
    if (!fn) return 0;
    played_.emplace_back(nextListener_, std::move(fn));
    return nextListener_++;
}
void PlayableDirector::RemovePlayedListener(int id) { RemoveFrom(played_, id); }

void PlayableDirector::Notify(Listeners& list) {
    Ref<PlayableDirector> self(this);
    // Listeners added meanwhile wait for the next notification.
    for (std::size_t i = 0, n = list.size(); i < n && i < list.size(); ++i) {
        if (!list[i].second) continue;
        Listener fn = list[i].second;  // survives its own removal
        fn(this);
        if (!self) return;
    }
    std::erase_if(list, [](const auto& e) { return !e.second; });
}

void PlayableDirector::OnEnable() {
    if (Application* app = Application::Current()) app->GetSubsystem<AnimationManager>().Register(this);
}

void PlayableDirector::OnDisable() {
    // Disabling goes on quietly when there is no application or no manager left to unregister
    // from.
    if (Application* app = Application::Current())
        if (AnimationManager* m = app->FindSubsystem<AnimationManager>()) m->Unregister(this);
}

}  // namespace engine
