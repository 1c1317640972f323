/*
 * Runs a PlayableDirector over a two-second timeline with a camera switch, a moving actor and two
 * markers. The markers and the stopped listener write to one shared log, so a single comparison
 * shows which of them fired, how often and in what order. Time is moved either by Step, which
 * passes markers and raises them, or by SetTime, which places the tracks but skips the markers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/PlayableDirector.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

namespace {
constexpr float kDt = 0.25f;

// The cameras are children of the cutscene object, while the actor stands apart, so a test can
// destroy it without touching the director.
class PlayableDirectorTest : public EngineTest {
protected:
    GameObject* cutscene = GameObject::Create("cutscene");
    GameObject* camA = GameObject::Create("camA", cutscene->transform());
    GameObject* camB = GameObject::Create("camB", cutscene->transform());
    GameObject* actor = GameObject::Create("actor");
    PlayableDirector* director = cutscene->AddComponent<PlayableDirector>();
    std::vector<std::string> log;

    std::shared_ptr<TimelineAsset> MakeTimeline() {
        auto a = std::make_shared<TimelineAsset>();
        // Camera switch: A for the first second, B for the second.
        a->activationTracks.push_back({camA, {{0, 1}}});
        // The windows meet at 1 s, where A must be off and B on: a clip includes its start but not
        // its end.
        a->activationTracks.push_back({camB, {{1, 2}}});
        TransformTrack move;
        move.target = actor->transform();
        // 4 units and 90 degrees over 2 s, so the expected pose at any time is a plain fraction of
        // these: at 0.5 s it is 1 unit and 22.5 degrees.
        move.keys = {{0, {0, 0, 0}, Quaternion::identity()}, {2, {4, 0, 0}, Quaternion::Euler(0, 90, 0)}};
        a->transformTracks.push_back(move);
        // Listed with the later marker first, but raised in order of time.
        a->markers = {{1.0, [this] { log.push_back("signal@1"); }}, {0.0, [this] { log.push_back("signal@0"); }}};
        return a;
    }
    void SetUp() override {
        director->SetPlayableAsset(MakeTimeline());
        director->AddStoppedListener([this](PlayableDirector*) { log.push_back("stopped"); });
    }
};

TEST_F(PlayableDirectorTest, PlaysTracksAndSignalsThenStopsAtTheEnd) {
    EXPECT_EQ(director->state(), PlayState::None);
    // The length is not set anywhere; it follows from the tracks, whose last clip and last key end
    // at 2 s.
    EXPECT_DOUBLE_EQ(director->duration(), 2.0);
    int played = 0;
    director->AddPlayedListener([&](PlayableDirector*) { ++played; });
    director->Play();
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_EQ(played, 1);
    // Play applies the first frame itself, so the cameras are right before any step has run.
    EXPECT_TRUE(camA->activeSelf());
    EXPECT_FALSE(camB->activeSelf());

    Step(2, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"signal@0"}));
    EXPECT_EQ(actor->transform()->localPosition(), Vector3(1, 0, 0));
    EXPECT_NEAR(Quaternion::Angle(actor->transform()->localRotation(), Quaternion::Euler(0, 22.5f, 0)), 0, 0.05f);

    Step(2, kDt);  // 1.0 s
    EXPECT_FALSE(camA->activeSelf());
    EXPECT_TRUE(camB->activeSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"signal@0", "signal@1"}));

    // 1.75 s, one frame short of the end.
    Step(3, kDt);
    EXPECT_EQ(director->state(), PlayState::Playing);
    Step(1, kDt);  // 2.0 s: the end
    EXPECT_EQ(log, (std::vector<std::string>{"signal@0", "signal@1", "stopped"}));
    EXPECT_EQ(director->state(), PlayState::None);
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    // The last frame is applied before the director stops. Its time goes back to 0, but the actor
    // stays where the track left it.
    EXPECT_EQ(actor->transform()->localPosition(), Vector3(4, 0, 0));
    Step(4, kDt);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(PlayableDirectorTest, ScrubbingSetsTheActivationStateAndSkipsSignals) {
    director->Play();
    director->Pause();
    EXPECT_EQ(director->state(), PlayState::Paused);
    // Setting the time places the tracks at once, even while paused: 1.5 s of 2 s is three
    // quarters of 4 units.
    director->SetTime(1.5);
    EXPECT_FALSE(camA->activeSelf());
    EXPECT_TRUE(camB->activeSelf());
    EXPECT_EQ(actor->transform()->localPosition(), Vector3(3, 0, 0));
    director->SetTime(0.5);
    EXPECT_TRUE(camA->activeSelf());
    EXPECT_FALSE(camB->activeSelf());
    // Times outside the timeline are clamped to its ends, 0 and 2 s.
    director->SetTime(-3);
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    director->SetTime(99);
    EXPECT_DOUBLE_EQ(director->time(), 2.0);
    Step(4, kDt);  // paused: nothing moves
    EXPECT_DOUBLE_EQ(director->time(), 2.0);
    EXPECT_TRUE(log.empty());

    // One frame from 0.75 s lands on the marker at 1 s. The one at 0 is not raised, since playback
    // no longer passes it.
    director->SetTime(0.75);
    director->Resume();
    Step(1, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"signal@1"}));
}

TEST_F(PlayableDirectorTest, UnscaledDirectorRunsAtTimeScaleZero) {
    Time::SetTimeScale(0);
    director->Play();
    Step(4, kDt);
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    // Changed while playing. Eight real frames of 0.25 s then cover the whole 2 s with the time
    // scale still 0.
    director->SetTimeUpdateMode(DirectorUpdateMode::UnscaledGameTime);
    Step(8, kDt);
    EXPECT_EQ(log.back(), "stopped");
}

TEST_F(PlayableDirectorTest, StopNotifiesOnceAndAppliesPostPlaybackStates) {
    auto a = MakeTimeline();
    a->activationTracks[0].postPlaybackState = ActivationTrack::PostPlaybackState::Revert;
    a->activationTracks[1].postPlaybackState = ActivationTrack::PostPlaybackState::Active;
    // Has to come before Play: Revert returns the camera to the state it had when playback began,
    // here inactive.
    camA->SetActive(false);
    director->Play(a);
    EXPECT_TRUE(camA->activeSelf());
    Step(1, kDt);
    director->Stop();
    // The second call finds the director already stopped and must not notify again.
    director->Stop();
    EXPECT_EQ(std::count(log.begin(), log.end(), "stopped"), 1);
    EXPECT_FALSE(camA->activeSelf());  // reverted
    // Stopped at 0.25 s, before B's window opened, yet its post-playback state still switches it
    // on.
    EXPECT_TRUE(camB->activeSelf());
}

TEST_F(PlayableDirectorTest, HoldKeepsPlayingOnTheLastFrame) {
    director->SetExtrapolationMode(DirectorWrapMode::Hold);
    director->Play();
    // 3 s of frames on a 2 s timeline. The extra ones stay at 2.0 and don't raise the marker
    // again.
    Step(12, kDt);
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(director->time(), 2.0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "signal@1"), 1);
}

TEST_F(PlayableDirectorTest, ListenersMayRemoveThemselvesAndControlTheDirector) {
    int calls = 0;
    int id = 0;
    // The id is captured by reference because it gets its value only after this call returns. A
    // copy would hold 0 and remove nothing.
    id = director->AddStoppedListener([&](PlayableDirector* d) {
        ++calls;
        d->RemoveStoppedListener(id);
        d->Play();  // replay once from inside the notification
    });
    director->Play();
    Step(8, kDt);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(director->state(), PlayState::Playing);
    Step(8, kDt);
    EXPECT_EQ(calls, 1);
    // The fixture's own listener stays registered, so it logs the end of both runs while this one
    // counts only the first.
    EXPECT_EQ(std::count(log.begin(), log.end(), "stopped"), 2);
    EXPECT_EQ(director->state(), PlayState::None);
}

TEST_F(PlayableDirectorTest, AMarkerMayStopTheDirectorAndTargetsMayBeDestroyed) {
    auto a = MakeTimeline();
    a->markers.push_back({0.5, [this] { director->Stop(); }});
    director->Play(a);
    Object::DestroyImmediate(actor);
    // Reaches 1 s, but the marker at 0.5 s has stopped playback by then, so signal@1 is missing.
    // The transform track has lost its target and must not disturb the rest.
    Step(4, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"signal@0", "stopped"}));
    EXPECT_EQ(director->state(), PlayState::None);

    // No asset: every call is harmless.
    director->SetPlayableAsset(nullptr);
    director->Play();
    director->SetTime(1);
    director->Evaluate();
    Step(1, kDt);
    EXPECT_EQ(director->state(), PlayState::None);
}
}  // namespace
