/*
 * Checks that the controller plays the cup burst it takes from the UI root, and that each play
 * runs its own callback once, half a second after the first particle lands, even when the game is
 * paused. The fixture builds the root, a counter as the target and a small burst before the
 * controller. A profile's cup change reaches the burst through the controller, so it has no effect
 * once the controller is destroyed.
 */
#include "game/ui/Effects/ParticleImageController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/game/ui/UiGameFixture.h"

using namespace engine;

namespace {

class ParticleImageControllerTest : public uitest::UiGameTest {
protected:
    ParticleImageControllerTest() {
        // An in-memory store keeps the profile's saves out of the real preferences.
        PlayerPrefs::SetStore(std::make_unique<MemoryPreferencesStore>());
        Lifecycle::Batch batch;
        MakeRoot();
        target = MakeRect(rootCanvas, "Counter", {500, 300}, {40, 40});
        GameObject* go = MakeRect(rootCanvas, "Cups", {0, 0}, {10, 10})->gameObject();
        auto* burst = go->AddComponent<UiParticleBurst>();
        // Three particles leave 0.05 s apart and fly for 0.5 s, so the first lands at about 0.5 s
        // and the last at about 0.6 s.
        burst->SetCount(3);
        burst->SetFlightTime(0.5f);
        burst->SetInterval(0.05f);
        burst->SetTarget(target);
        root->cupEffetc = burst;
        controller = GameObject::Create("Effects")->AddComponent<ParticleImageController>();
    }
    ~ParticleImageControllerTest() override {
        // The app shuts down while the store is still set, so anything that saves on its way out
        // finds one.
        app.Shutdown();
        PlayerPrefs::SetStore(nullptr);
        Time::SetTimeScale(1);
    }
    RectTransform* target = nullptr;
    ParticleImageController* controller = nullptr;
};

TEST_F(ParticleImageControllerTest, EachBurstsCallbackComesHalfASecondAfterItsFirstArrivalAlsoPaused) {
    Step();
    ASSERT_EQ(controller->cupEffect.get(), UIMainManager::Instance()->cupEffetc.get()) << "taken from the root";
    Time::SetTimeScale(0);
    std::vector<int> done;
    controller->PlayCupAttaction([&] { done.push_back(1); });
    RunFor(0.55);  // the first particle has arrived
    EXPECT_TRUE(done.empty());
    RunFor(0.2);
    // This play starts at 0.75 s, before the first callback is due at about 1.0 s. Its own is due
    // near 1.75 s, so the check at 1.15 s must find just the first.
    controller->PlayCupAttaction([&] { done.push_back(2); });  // inside the first one's half second
    RunFor(0.4);
    EXPECT_EQ(done, std::vector<int>{1});
    RunFor(0.6);
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
    RunFor(2.0);
    EXPECT_EQ(done.size(), 2u) << "each once";
}

TEST_F(ParticleImageControllerTest, TheProfilePlaysItsBurstsOnlyWhileTheControllerLives) {
    Step();
    Tarnwick::PlayerProfiles profile;
    profile.SetCup(5, false);
    EXPECT_TRUE(controller->cupEffect->isPlaying());
    Object::Destroy(controller->gameObject());
    // Lets the first burst run out, so the last check can only see one started by the second cup
    // change.
    RunFor(2.0);
    profile.SetCup(5, false);  // after the game scene: nothing to play, nothing breaks
    EXPECT_FALSE(UIMainManager::Instance()->cupEffetc->isPlaying());
}

}  // namespace
