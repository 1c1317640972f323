/*
 * Runs the buff choice from opening to closing. Opening hides the in-game panels and deals the
 * drawn buffs to the cards by index; a card then reports a free pick back through OnSelectBuff,
 * which changes the offer on the others and reveals Continue. Closing brings the in-game display
 * and the joystick back.
 */
#include "game/ui/LevelUpPanel/LevelUpPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ui/Panels/PanelServices.h"

void LevelUpPanel::SetInfor() {
    panels::BindOnly<LevelUpPanel>(ContinueBtn, this, [](LevelUpPanel& p) {
        engine::Time::SetTimeScale(1);
        p.Hide();
    });
    for (auto& card : Buffs)
        if (SlotLVBuff* c = card.get()) c->SetInfor(this);
    PauseAllAnim();
}

// The chosen type is skipped because SetState would clear the tick its card has just received. The
// other active cards lose their free state, so one free pick is possible for each opening.
void LevelUpPanel::OnSelectBuff(::BuffStatsType type) {
    for (auto& card : Buffs) {
        SlotLVBuff* c = card.get();
        if (c && c->gameObject()->activeSelf() && c->Type != type) c->SetState(false);
    }
    if (ContinueBtn) ContinueBtn->gameObject()->SetActive(true);
}

void LevelUpPanel::Close() {
    engine::Time::SetTimeScale(1);
    Hide();
}

void LevelUpPanel::PlayAllAnim() {
    for (auto& a : animationList)
        if (a) a->Play();
}

void LevelUpPanel::PauseAllAnim() {
    for (auto& a : animationList)
        if (a) a->Pause();
}

// Continue comes first because it is visible once a free card is taken, or when none was dealt.
// Null means there is nothing to tap.
engine::Button* LevelUpPanel::AutoCloseButton() {
    if (ContinueBtn && ContinueBtn->gameObject()->activeSelf()) return ContinueBtn.get();
    for (auto& card : Buffs) {
        SlotLVBuff* c = card.get();
        if (c && c->gameObject()->activeSelf() && c->canSelect && c->selectBtn && c->selectBtn->gameObject()->activeSelf())
            return c->selectBtn.get();
    }
    return nullptr;
}

void LevelUpPanel::OnInAnimationStart() {
    UIMainManager* root = panels::Root();
    if (root) {
        if (auto* stick = root->joystickMove.get()) stick->Reset();
        if (auto* p = root->inGamePanel.get()) p->Hide();
        if (auto* p = root->infoPanel.get()) p->Hide();
        if (auto* p = root->outfitPanel.get()) p->Hide();
        if (auto* p = root->bagPanel.get()) p->Hide();
    }
    panels::Banner(false);
    // Stays empty without a game manager, in which case the cards are hidden and Continue appears.
    std::vector<RawLvBuff> rows;
    if (Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance()) rows = gm->GetRandom3Buffs();
    // A table with fewer stat types than cards leaves the extra cards out.
    int shown = 0;
    for (size_t i = 0; i < Buffs.size(); ++i) {
        SlotLVBuff* c = Buffs[i].get();
        if (!c) continue;
        const bool has = i < rows.size();
        c->gameObject()->SetActive(has);
        if (!has) continue;
        c->SetType(rows[i]);
        c->SetState(true);
        ++shown;
    }
    // Nothing to choose: Continue is the way out at once.
    if (ContinueBtn) ContinueBtn->gameObject()->SetActive(shown == 0);
    if (Glory) Glory->Play();
    if (root) root->JoyStick(false);
    PlayAllAnim();
}

void LevelUpPanel::OnOutAnimationStart() {
    if (UIMainManager* root = panels::Root()) {
        // During a cutscene the two in-game panels stay hidden, but the joystick returns either
        // way. The outfit and bag panels closed on opening are not reopened.
        if (!root->cutsceneIsRunning) {
            if (auto* p = root->inGamePanel.get()) p->Show();
            if (auto* p = root->infoPanel.get()) p->Show();
        }
        root->JoyStick(true);
    }
    if (Glory) Glory->Pause();
    PauseAllAnim();
    panels::Banner(true);
}
