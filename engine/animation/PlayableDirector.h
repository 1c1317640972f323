#pragma once
// Plays a TimelineAsset: tracks are evaluated at the director's time each frame in
// Phase::Animation while the director is active and enabled (a disabled director holds its
// place and goes on when enabled again).
//
//   director->SetPlayableAsset(cutscene);
//   director->SetTimeUpdateMode(DirectorUpdateMode::UnscaledGameTime);  // runs at time scale 0
//   int id = director->AddStoppedListener([](PlayableDirector*) { ... });
//   director->Play();
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/animation/TimelineAsset.h"
#include "engine/core/Component.h"

namespace engine {

enum class PlayState {
    None,  // stopped, or never played
    Paused,
    Playing,
};

enum class DirectorUpdateMode { GameTime, UnscaledGameTime };

// What happens at the end of the timeline.
enum class DirectorWrapMode {
    None,  // stop (time back to 0, the stopped notification)
    Hold,  // keep playing on the last frame until stopped
};

class PlayableDirector final : public Component {
public:
    using Listener = std::function<void(PlayableDirector*)>;

    PlayableDirector() = default;
    ~PlayableDirector() override;

    const std::shared_ptr<const TimelineAsset>& playableAsset() const { return asset_; }
    // Stops a playing or paused director first.
    void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset);

    // From the current time; resumes when paused; nothing while playing or without an asset.
    void Play();
    void Play(std::shared_ptr<const TimelineAsset> asset);
    void Pause();
    void Resume();
    // Applies the tracks' post-playback states, sets the time back to 0 and notifies `stopped`.
    void Stop();
    // Applies the tracks at the current time now.
    void Evaluate();

    double time() const { return time_; }
    // Scrubs: clamped to [0, duration]; when playing or paused the tracks follow at once and the
    // markers in between are skipped.
    void SetTime(double time);
    double duration() const { return asset_ ? asset_->duration() : 0.0; }
    PlayState state() const { return state_; }

    DirectorUpdateMode timeUpdateMode() const { return updateMode_; }
    void SetTimeUpdateMode(DirectorUpdateMode mode) { updateMode_ = mode; }
    DirectorWrapMode extrapolationMode() const { return wrapMode_; }
    void SetExtrapolationMode(DirectorWrapMode mode) { wrapMode_ = mode; }

    // Notifications; the returned id removes the listener. Listeners may add or remove listeners
    // and control the director while being notified.
    int AddStoppedListener(Listener fn);
    void RemoveStoppedListener(int id);
    int AddPlayedListener(Listener fn);
    void RemovePlayedListener(int id);

    // One step of `deltaTime` seconds; the engine calls it each frame.
    void Advance(double deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    using Listeners = std::vector<std::pair<int, Listener>>;
    static void RemoveFrom(Listeners& list, int id);
    void Notify(Listeners& list);
    void ApplyTracks(double time);
    void FireMarkers(double from, double to, bool includeFrom);

    std::shared_ptr<const TimelineAsset> asset_;
    double time_ = 0;
    PlayState state_ = PlayState::None;
    DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
    DirectorWrapMode wrapMode_ = DirectorWrapMode::None;
    bool markersFromStart_ = false;  // markers at the start time still to be sent
    std::vector<bool> activeAtPlay_;  // per activation track, for Revert
    std::uint32_t serial_ = 0;        // bumped by every play, pause, stop and scrub
    Listeners stopped_, played_;
    int nextListener_ = 1;
};

}  // namespace engine
