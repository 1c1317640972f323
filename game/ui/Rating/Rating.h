#pragma once
// The rate-us popup: a thank-you view (after the gift) that turns into five stars, or the stars
// at once. Five stars mark the game as rated, start the store's review and open the store page.
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "packages/ui/BaseUI.h"

class Rating : public Ostrel::UI::BaseUI {
public:
    std::vector<engine::Ref<engine::GameObject>> star;
    engine::Ref<engine::GameObject> RatingPanel;
    engine::Ref<engine::GameObject> Congratulation;
    // The star buttons: the first four close, the fifth rates.
    std::vector<engine::Ref<engine::Button>> starButtons;

    virtual void SetInfo(bool isDirectly);
    void ShowDirectly();
    void ShowCongra();
    void IeShowCongra();
    virtual void Close();
    virtual void FiveStar();
    // What an unattended run taps: the first star (close) once the stars are up.
    engine::Button* AutoCloseButton();

    void OnDestroy() override;

private:
    engine::Routine ShowCongraLater();
    engine::Routine HideLater();
    engine::Routine RateLater();

    engine::Tween congraTween_;
    engine::Tween starsTween_;
    // A choice is taken once per opening.
    bool answered_ = false;
};
