/*
 * Drives a pet or vehicle row from tap to reward. A tap on an unlocked row toggles it; on a locked
 * one it asks for a rewarded video, whose completion counts the view and then opens or advances
 * the congratulation popup. Lock, equip and view state are asked from the subclass each time, so
 * the saved profile decides, not isUnlock.
 */
#include "game/ui/Bag/UnlockableSlot.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/ui/Congratulation/CongratulationPanel.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/ads/AdManager.h"

void UnlockableSlot::OnEnable() {
    engine::Button* button = slotButton.get();
    if (!button) return;
    // Runs on each enabling, so old listeners are cleared to keep one tap from acting twice.
    // Listeners added elsewhere to this button are lost too.
    button->onClick.RemoveAllListeners();
    engine::Ref<UnlockableSlot> self(this);
    button->onClick.AddListener([self] {
        if (self) self->ClickButtonSlot(true);
    });
}

void UnlockableSlot::SetCommonInfo() {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    if (engine::Image* frame = frameSlot.get(); frame && gm) {
        const auto& frames = gm->data.spriteCollection.raritySlotInventory;
        // A rarity without a frame sprite keeps the frame already shown.
        if (auto it = frames.find(Rarity()); it != frames.end()) frame->SetSprite(it->second);
    }
    if (txtCup) txtCup->SetText(fmt::format("+{}", Cup()));
}

void UnlockableSlot::CheckUnlock() {
    if (!HasRow()) return;
    isUnlock = Unlocked();
    if (iconLock) iconLock->SetActive(!isUnlock);
    // Only a locked row of the Video kind shows its count, such as "2/5" for two views of a price
    // of five; otherwise the text is hidden.
    const bool counting = !isUnlock && Unlock() == ::UnlockType::Video;
    if (engine::Text* text = txtAds.get()) {
        if (counting) text->SetText(fmt::format("{}/{}", Views(), Price()));
        text->gameObject()->SetActive(counting);
    }
}

void UnlockableSlot::SetSibling() {
    if (!HasRow()) return;
    engine::Transform* t = transform();
    if (Equipped())
        t->SetAsFirstSibling();
    else if (Unlocked())
        t->SetSiblingIndex(t->parent() && t->parent()->childCount() > 1 ? 1 : 0);
    else
        t->SetAsLastSibling();
}

void UnlockableSlot::ToggleChooseFrame(bool on) {
    if (imgFrameChoose) imgFrameChoose->SetActive(on);
}

void UnlockableSlot::ClickButtonSlot(bool openCongratulation) {
    if (!HasRow()) return;
    if (Unlocked()) {
        if (Tarnwick::AudioManager* audio = Tarnwick::AudioManager::Instance()) audio->PlaySound(Tarnwick::SoundType::buttonClick);
        Toggle();
        return;
    }
    Vantor::Ads::AdManager* ads = Vantor::Ads::AdManager::Instance();
    if (!ads) return;
    // A faked video answers inside the call: the row is held by reference only.
    engine::Ref<UnlockableSlot> self(this);
    ads->ShowRewardedVideo(
        [self, openCongratulation] {
            if (self) self->OnRewardComplete(openCongratulation);
        },
        nullptr, Placement());
}

void UnlockableSlot::OnRewardComplete(bool openCongratulation) {
    if (!HasRow()) return;
    // Must come before Views() is read below, so that the popup opens with this view included.
    CountView();
    UIMainManager* ui = UIMainManager::Instance();
    CongratulationPanel* panel = ui ? ui->Panel(ui->congratPanel, "congratPanel") : nullptr;
    if (!panel) return;
    if (openCongratulation) {
        OpenCongratulation(*panel, Views(), Price());
    } else {
        // The view came from the popup's own button, so its progress moves by one in place.
        panel->adsRewardProgress += 1;
        panel->ProcessAdsProgress();
    }
}
