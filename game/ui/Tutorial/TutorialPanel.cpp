/*
 * Opens a tutorial's list of screens, pages through it with Next and pauses the game while it
 * shows. OpenTutorial resets both lists and prepares the first screen at once, but the panel
 * itself appears only when the ShowWhenNoPopup coroutine finds no popup open. CloseTutorial hides
 * it and sets the time scale back to 1.
 */
#include "game/ui/Tutorial/TutorialPanel.h"

#include "engine/core/Time.h"
#include "game/core/Managers/AudioManager.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void TutorialPanel::Start() {
    BaseUI::Start();
    // A second Start must not add a second close listener.
    if (closeBound_) return;
    if (engine::Button* close = btnClose.get()) {
        engine::Ref<TutorialPanel> self(this);
        close->onClick.AddListener([self] {
            if (self) self->CloseTutorial();
        });
        closeBound_ = true;
    }
}

void TutorialPanel::OpenTutorial(TutorialType tutorialType) {
    tutorialTypeForShowing = tutorialType;
    for (auto* list : {&choppingTreeTutorial, &wolfAttackTutorial})
        for (const auto& screen : *list) SetActive(screen, false);

    currentScreenIndex = 0;
    currentlyTrackedTutorialList =
        tutorialType == TutorialType::WolfAttackTutorial ? &wolfAttackTutorial : &choppingTreeTutorial;
    currentScreensCount = static_cast<int>(currentlyTrackedTutorialList->size());
    if (currentScreensCount > 0) {
        if (engine::Button* next = btnNextScreen.get()) {
            // The button is reused from one opening to the next; a leftover listener would make
            // one tap skip a screen.
            next->onClick.RemoveAllListeners();
            if (currentScreensCount > 1) {
                engine::Ref<TutorialPanel> self(this);
                next->onClick.AddListener([self] {
                    if (self && self->currentlyTrackedTutorialList) self->NextScreen(*self->currentlyTrackedTutorialList);
                });
            }
            next->gameObject()->SetActive(currentScreensCount > 1);
        }
        SetActive((*currentlyTrackedTutorialList)[0], true);
    }

    // Opening again during the wait replaces it, so two waits can't both pause and show.
    if (delayedPopupCoroutine) StopCoroutine(delayedPopupCoroutine);
    delayedPopupCoroutine = StartCoroutine(ShowWhenNoPopup());
}

engine::Routine TutorialPanel::ShowWhenNoPopup() {
    co_await engine::WaitUntil{[] {
        UIMainManager* root = UIMainManager::Instance();
        return !root || !root->IsAnyPopupActive();
    }};
    delayedPopupCoroutine = {};
    // Play goes on during the wait; the pause comes only now.
    engine::Time::SetTimeScale(0);
    Show();
}

void TutorialPanel::CloseTutorial() {
    Hide();
    engine::Time::SetTimeScale(1);
}

void TutorialPanel::NextScreen(std::vector<engine::Ref<engine::GameObject>>& screens) {
    const int count = static_cast<int>(screens.size());
    // Past the last screen there is nothing to show.
    if (currentScreenIndex + 1 >= count) return;
    SetActive(screens[currentScreenIndex], false);
    SetActive(screens[currentScreenIndex + 1], true);
    // With 3 screens, moving from index 1 to 2 meets 2 == 3 - 1 and hides Next, which makes
    // AutoCloseButton fall through to Close.
    if (currentScreenIndex + 1 == count - 1)
        if (engine::Button* next = btnNextScreen.get()) next->gameObject()->SetActive(false);
    ++currentScreenIndex;
    if (Tarnwick::AudioManager* audio = Tarnwick::AudioManager::Instance()) audio->PlaySound(Tarnwick::SoundType::buttonClick);
}

engine::Button* TutorialPanel::AutoCloseButton() {
    if (engine::Button* next = btnNextScreen.get(); next && next->gameObject()->activeInHierarchy()) return next;
    return btnClose.get();
}
