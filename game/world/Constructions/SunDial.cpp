/*
 * Shows or hides the clock text in the info panel as the dial's effect is applied or undone. Init
 * hands both actions to the base class, and the run-start event applies the effect as well.
 */
#include "game/world/Constructions/SunDial.h"

#include "game/ui/InfoPanel/InfoPanel.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/core/EventManager/EventManager.h"

namespace {
void ClockText(bool shown) {
    UIMainManager* ui = UIMainManager::Instance();
    if (InfoPanel* info = ui ? ui->infoPanel.get() : nullptr) info->ChangeTimeTextTransparency(shown);
}
}  // namespace

void SunDial::OnEnable() {
    CraftItemBase::OnEnable();
    Ostrel::Core::EventManager::Instance().AddListener<CraftItemSelfUpdate>(this, &SunDial::OnSelfUpdate);
}

void SunDial::OnDisable() {
    CraftItemBase::OnDisable();
    Ostrel::Core::EventManager::Instance().RemoveListener<CraftItemSelfUpdate>(this, &SunDial::OnSelfUpdate);
}

void SunDial::Init() {
    LoadRow();
    itemEffect = [this] { ApplyEffect(); };
    itemUndoEffect = [this] { ReverseEffect(); };
}

void SunDial::ApplyEffect() {
    // Placement and the run-start event can both lead here; the flag lets only the first one act.
    if (effectActivated) return;
    ClockText(true);
    effectActivated = true;
}

void SunDial::ReverseEffect() {
    if (!effectActivated) return;
    ClockText(false);
    effectActivated = false;
}
