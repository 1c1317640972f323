/*
 * Checks when the transition cover reports a covered screen to the cutscene controller: once for
 * each start, and only after that call has returned. The fixture puts a counting controller into
 * the game controller and gives the cover 0.3 s fades, so the test can look on both sides of a
 * fade's end. The count is never reset, so the expected numbers build up from step to step.
 */
#include "game/ui/Tutorial/CutsceneTransitionPanel.h"

#include <gtest/gtest.h>

#include "game/core/Controllers/CutsceneController.h"
#include "game/core/Controllers/GameController.h"
#include "tests/game/ui/UiGameFixture.h"

using namespace engine;

namespace {

struct CountingCutscenes : Hollowmere::CutsceneController {
    void ConfirmScreenIsCovered() override { ++confirmed; }
    int confirmed = 0;
};

class CutsceneTransitionPanelTest : public uitest::UiGameTest {
protected:
    CutsceneTransitionPanelTest() {
        Lifecycle::Batch batch;
        hub = GameObject::Create("Hub")->AddComponent<Tarnwick::GameController>();
        cutscenes = GameObject::Create("Cutscenes")->AddComponent<CountingCutscenes>();
        hub->_cutsceneController = cutscenes;
        MakeRoot();
        cover = MakePanel<CutsceneTransitionPanel>("Cover", {1280, 720});
        auto* element = cover->GetComponent<Ostrel::UI::UIPanel>();
        for (auto* anim : {&element->inAnimations, &element->outAnimations}) {
            // The shared fixture turns on a 0.05 s scale animation; with it off, the 0.3 s fade
            // alone decides how long covering takes.
            anim->scale.enabled = false;
            anim->fade.enabled = true;
            anim->fade.duration = 0.3f;
        }
    }
    Tarnwick::GameController* hub = nullptr;
    CountingCutscenes* cutscenes = nullptr;
    CutsceneTransitionPanel* cover = nullptr;
};

TEST_F(CutsceneTransitionPanelTest, EachStartConfirmsOnceAfterTheFadeAlsoMidHide) {
    Step();
    cover->StartTransition();
    EXPECT_EQ(cutscenes->confirmed, 0) << "never inside the call";
    RunFor(0.2);
    EXPECT_EQ(cutscenes->confirmed, 0);
    // The look at 0.2 s falls inside the 0.3 s fade, this one at 0.4 s after it.
    RunFor(0.2);
    EXPECT_EQ(cutscenes->confirmed, 1);
    RunFor(1.0);
    EXPECT_EQ(cutscenes->confirmed, 1);

    // Started again while still shown: the next frame confirms.
    cover->StartTransition();
    EXPECT_EQ(cutscenes->confirmed, 1);
    Step(2);
    EXPECT_EQ(cutscenes->confirmed, 2);

    // Started again while the cover fades out: the new fade in confirms.
    cover->FinishTransition(false);
    RunFor(0.1);
    cover->StartTransition();
    RunFor(0.5);
    EXPECT_EQ(cutscenes->confirmed, 3);
    EXPECT_TRUE(cover->IsVisible());
    // Gives a leftover callback of the interrupted fade out time to show up as a fourth count.
    RunFor(1.0);
    EXPECT_EQ(cutscenes->confirmed, 3);
}

}  // namespace
