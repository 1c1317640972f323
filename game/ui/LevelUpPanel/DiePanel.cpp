/*
 * Handles the choice after a death: replay at once, or revive when a rewarded video answers. Both
 * set the time scale back to 1. The video answers later, so a counter shared by opening, replaying
 * and reviving tells whether the answer still belongs to the fall that asked for it.
 */
#include "game/ui/LevelUpPanel/DiePanel.h"

#include <string>

#include "engine/core/Time.h"
#include "game/ui/Panels/PanelServices.h"

void DiePanel::SetInfor() {
    panels::BindOnly<DiePanel>(ReviveBtn, this, [](DiePanel& p) { p.Revive(); });
    panels::BindOnly<DiePanel>(ReplayBtn, this, [](DiePanel& p) { p.Replay(); });
}

void DiePanel::Replay() {
    if (Tarnwick::pThirdPersonController* player = panels::Player()) player->Replay();
    engine::Time::SetTimeScale(1);
    ++opening_;
    Hide();
}

void DiePanel::Revive() {
    engine::Time::SetTimeScale(1);
    Vantor::Ads::AdManager* ads = panels::Ads();
    if (!ads) return;
    engine::Ref<DiePanel> self(this);
    // Copied for the callback: if 3 is stored here and a replay moves the counter to 4, the late
    // answer does nothing.
    const int opening = opening_;
    ads->Show(Vantor::Ads::AdsType::Rewarded,
              [self, opening] {
                  DiePanel* p = self.get();
                  // Answered after a replay (or a later death): that fall is over.
                  if (!p || p->opening_ != opening || !p->IsVisible()) return;
                  if (Tarnwick::pThirdPersonController* player = panels::Player()) player->Revive();
                  ++p->opening_;
                  p->Hide();
              },
              "");
}

void DiePanel::OnInAnimationStart() {
    ++opening_;
    if (DayReplay) {
        // Stays 0, shown as "Day 0", when there is no hub or time controller.
        int day = 0;
        if (Tarnwick::GameController* hub = panels::Hub(); hub && hub->_timeController) day = hub->_timeController->GetDay();
        DayReplay->SetText("Day " + std::to_string(day));
    }
    if (UIMainManager* root = panels::Root()) root->TurnOffAllPopups(false);
}
