/*
 * One buff card with two states: free to take, or paid for with a rewarded video. SetType loads
 * the buff, SetState sets the look and the way of paying, and SelectBtn acts on that state. Both
 * ways end in Grant, which raises the player's stat, and in Taken, which marks the card.
 */
#include "game/ui/LevelUpPanel/SlotLVBuff.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/player/Elements/PlayerElements.h"
#include "game/ui/LevelUpPanel/LevelUpPanel.h"
#include "game/ui/Panels/PanelServices.h"

namespace {
void Grant(::BuffStatsType type, int value) {
    Tarnwick::pThirdPersonController* player = panels::Player();
    Tarnwick::PlayerElements* elements = player ? player->playerElements.get() : nullptr;
    // Without a player or its elements the buff is dropped silently, though the card is still
    // marked as taken.
    if (!elements) return;
    const float amount = static_cast<float>(value);
    switch (type) {
        case ::BuffStatsType::Atk: elements->UpgradeAtk(amount); break;
        case ::BuffStatsType::Hp: elements->UpgradeHp(amount); break;
        case ::BuffStatsType::Speed: elements->UpgradeSpeed(amount); break;
        case ::BuffStatsType::Hunger: elements->UpgradeHungerPoint(amount); break;
        default: break;
    }
}
}  // namespace

void SlotLVBuff::SetInfor(LevelUpPanel* owner) {
    panel = owner;
    panels::BindOnly<SlotLVBuff>(selectBtn, this, [](SlotLVBuff& s) { s.SelectBtn(); });
}

void SlotLVBuff::SetType(const RawLvBuff& row) {
    Type = row.buffStatsType;
    buffValue = row.value;
    if (engine::Image* icon = iconBuff.get())
        if (Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance()) icon->SetSprite(gm->GetIcon(Type));
    // Stays null for a type outside the four, which leaves the previous description in place.
    // Attack with a value of 5 reads "Attack +5".
    const char* format = nullptr;
    switch (Type) {
        case ::BuffStatsType::Atk: format = "Attack +{0}"; break;
        case ::BuffStatsType::Hp: format = "Hp +{0}"; break;
        case ::BuffStatsType::Speed: format = "Speed +{0}"; break;
        case ::BuffStatsType::Hunger: format = "Hunger +{0}"; break;
        default: break;
    }
    if (format && Description) Description->SetText(fmt::format(fmt::runtime(format), buffValue));
}

void SlotLVBuff::SetState(bool canSelect_) {
    canSelect = canSelect_;
    if (StateText) StateText->SetText(canSelect ? "Select" : "   Free");
    if (IconAdd) IconAdd->SetActive(!canSelect);
    // Taken hides the button, so a reused card needs it back; the video state leaves the button's
    // visibility alone.
    if (canSelect && selectBtn) selectBtn->gameObject()->SetActive(true);
    if (BtnBuff) BtnBuff->SetSprite(panels::ButtonSprite(canSelect ? ButtonSettingType::Green : ButtonSettingType::Yellow_two));
    if (engine::UiAnimation* anim = adsButtonAnimation.get()) {
        if (canSelect)
            anim->Rewind();
        else
            anim->Play();
    }
    if (Tick) Tick->SetActive(false);
}

void SlotLVBuff::SelectBtn() {
    if (canSelect) {
        // The owner is told last, once this card is marked, because it then switches the other
        // cards to the video state.
        Buff();
        Taken();
        if (LevelUpPanel* owner = panel.get()) owner->OnSelectBuff(Type);
    } else if (Vantor::Ads::AdManager* ads = panels::Ads()) {
        // The video grants what the card showed when it was tapped.
        engine::Ref<SlotLVBuff> self(this);
        // Copies are needed because SetType may load another buff into this card before the video
        // ends.
        const ::BuffStatsType type = Type;
        const int value = buffValue;
        ads->Show(Vantor::Ads::AdsType::Rewarded,
                  [self, type, value] {
                      // Grant is a free function, so the buff arrives even if the card has been
                      // destroyed; only the marking needs the card.
                      Grant(type, value);
                      if (SlotLVBuff* s = self.get()) s->Taken();
                  },
                  "");
    }
    RewindAdsAnimation();
}

void SlotLVBuff::Buff() { Grant(Type, buffValue); }

void SlotLVBuff::Taken() {
    if (selectBtn) selectBtn->gameObject()->SetActive(false);
    if (Tick) Tick->SetActive(true);
}

void SlotLVBuff::RewindAdsAnimation() {
    if (engine::UiAnimation* anim = adsButtonAnimation.get()) anim->Rewind();
}
