#include "game/ui/Panels/NotEnoughMoneyPanel.h"

void NotEnoughMoneyPanel::SetInfo() {
    const bool alreadyShown = IsVisible();
    Show();
    // Started on the now active object, so that the wait runs.
    if (!alreadyShown) StartCoroutine(HideLater());
}

engine::Routine NotEnoughMoneyPanel::HideLater() {
    co_await engine::WaitForSeconds{showSeconds};
    Hide();
}
