#pragma once
// The paged tutorial screens (wood chopping, wolf attack). A tutorial waits until no other popup
// is open, then pauses the game and shows; closing it resumes the game. The wait runs on this
// object, so the panel's object stays active while the panel is hidden.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "game/ui/Tutorial/TutorialType.h"
#include "packages/ui/BaseUI.h"

class TutorialPanel : public Ostrel::UI::BaseUI {
public:
    std::vector<engine::Ref<engine::GameObject>> choppingTreeTutorial;
    std::vector<engine::Ref<engine::GameObject>> wolfAttackTutorial;
    engine::Ref<engine::Button> btnNextScreen;
    engine::Ref<engine::Button> btnClose;
    TutorialType tutorialTypeForShowing = TutorialType::WoodChoppingTutorial;
    std::vector<engine::Ref<engine::GameObject>>* currentlyTrackedTutorialList = nullptr;
    int currentScreensCount = 0;
    int currentScreenIndex = 0;
    bool hasBeenSetup = false;
    engine::Coroutine delayedPopupCoroutine;

    void Start() override;

    virtual void OpenTutorial(TutorialType tutorialType);
    virtual void CloseTutorial();
    void Init() { hasBeenSetup = true; }
    void NextScreen(std::vector<engine::Ref<engine::GameObject>>& screens);

    // The button an unattended run taps now: Next while there is a next screen, else Close.
    engine::Button* AutoCloseButton();

private:
    engine::Routine ShowWhenNoPopup();
    bool closeBound_ = false;
};
