/*
 * Shows one outfit and handles clicks on it. An owned outfit is equipped; a locked one plays a
 * rewarded video, whose completion is counted by the outfit screen and then passed to the
 * congratulation panel. That panel can call ClickButtonSlot again for a further video, which makes
 * a loop between the two. Ownership and the equipped skin are read from the profile each time.
 */
#include "game/ui/OutfitPanel/SlotOutfit.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ui/OutfitPanel/OutfitPanel.h"
#include "game/ui/Panels/PanelServices.h"

namespace {
// Searches the profile's unlocked list; with no profile, every outfit counts as locked.
bool Owned(CharacterType type) {
    Tarnwick::PlayerProfiles* profile = panels::Profile();
    if (!profile) return false;
    const auto& owned = profile->outfitProfile.skinUnlocked;
    return std::find(owned.begin(), owned.end(), type) != owned.end();
}
bool Equipped(CharacterType type) {
    Tarnwick::PlayerProfiles* profile = panels::Profile();
    return profile && profile->outfitProfile.skinEquip == type;
}
// Can be null, so callers test it before use.
OutfitPanel* Screen() {
    UIMainManager* root = panels::Root();
    return root ? root->outfitPanel.get() : nullptr;
}
// A missing key gives an empty Sprite, and the map is not changed by the lookup.
template <class M, class K>
Sprite Find(const M& map, K key) {
    auto it = map.find(key);
    return it == map.end() ? Sprite() : it->second;
}
}  // namespace

void SlotOutfit::OnEnable() {
    // A click on the row passes true, which asks for the congratulation panel after the video.
    panels::BindOnly<SlotOutfit>(slotButton, this, [](SlotOutfit& s) { s.ClickButtonSlot(true); });
}

// Needs rawOutfit to be set. Only the two pictures depend on the manager; the texts are filled
// without it.
void SlotOutfit::SetInfoSlot() {
    if (Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance()) {
        if (imgSkin) imgSkin->SetSprite(Find(gm->data.spriteCollection.outfits, rawOutfit.CharacterType));
        if (frameSlot) frameSlot->SetSprite(Find(gm->data.spriteCollection.raritySlotInventory, rawOutfit.RarityType));
    }
    if (AtkText) AtkText->SetText(fmt::format("+{}", rawOutfit.AtkBonus));
    if (HpText) HpText->SetText(fmt::format("+{}", rawOutfit.HpBonus));
    if (txtCup) txtCup->SetText(fmt::format("+{}", rawOutfit.Cup));
    CheckUnlock();
    SetSibling();
}

// The counter appears only on a locked outfit that is unlocked by video: 2 views at a price of 5
// read "2/5".
void SlotOutfit::CheckUnlock() {
    isUnlock = Owned(rawOutfit.CharacterType);
    if (iconLock) iconLock->SetActive(!isUnlock);
    const bool counted = !isUnlock && rawOutfit.UnlockType == UnlockType::Video;
    if (txtAds) {
        txtAds->gameObject()->SetActive(counted);
        if (counted) {
            Tarnwick::PlayerProfiles* profile = panels::Profile();
            const int views = profile ? profile->outfitProfile.GetRewardCount(rawOutfit.CharacterType) : 0;
            txtAds->SetText(fmt::format("{}/{}", views, rawOutfit.Price));
        }
    }
}

void SlotOutfit::SetSibling() {
    engine::Transform* t = transform();
    if (Equipped(rawOutfit.CharacterType))
        t->SetAsFirstSibling();
    else if (Owned(rawOutfit.CharacterType))
        t->SetSiblingIndex(1);
    else
        t->SetAsLastSibling();
}

// openCongratsPanel matters only on the video path; equipping ignores it.
void SlotOutfit::ClickButtonSlot(bool openCongratsPanel) {
    const CharacterType type = rawOutfit.CharacterType;
    if (Owned(type)) {
        if (Equipped(type)) return;
        panels::ClickSound();
        if (Tarnwick::GameController* hub = panels::Hub()) hub->EquipSkin(type);
        // Written before the refresh, because the rows' frames are chosen by comparing with
        // skinEquip.
        if (Tarnwick::PlayerProfiles* profile = panels::Profile()) profile->outfitProfile.skinEquip = type;
        if (OutfitPanel* screen = Screen()) screen->RefreshOutfitSlots();
        transform()->SetAsFirstSibling();
        return;
    }
    Vantor::Ads::AdManager* ads = panels::Ads();
    if (!ads) return;
    // The reward arrives later, when the row may be gone, so the callback tests a Ref.
    engine::Ref<SlotOutfit> self(this);
    ads->ShowRewardedVideo(
        [self, openCongratsPanel] {
            if (self) self->OnRewardComplete(openCongratsPanel);
        },
        nullptr, "watch_ads_skin_" + ToString(type));
}

// The view is counted first; the skin manager and the congratulation panel then work from the
// updated profile.
void SlotOutfit::OnRewardComplete(bool openCongratsPanel) {
    if (OutfitPanel* screen = Screen()) screen->CheckRewardOutfitComplete(rawOutfit);
    Tarnwick::GameController* hub = panels::Hub();
    if (hub && hub->_skinManager) hub->_skinManager->Init();
    UIMainManager* root = panels::Root();
    CongratulationPanel* congrats = root ? root->congratPanel.get() : nullptr;
    if (!congrats) return;
    // False means that the video was started from the congratulation panel, which then needs only
    // a report and no second opening.
    if (!openCongratsPanel) {
        congrats->ReportWatchAdsComplete();
        return;
    }
    Tarnwick::PlayerProfiles* profile = panels::Profile();
    // Includes the view just counted: 1 before this video reads 2 here.
    const int views = profile ? profile->outfitProfile.GetRewardCount(rawOutfit.CharacterType) : 0;
    engine::Ref<SlotOutfit> self(this);
    // The callback passes false, so its next video ends in the report above. Once the outfit is
    // owned, the same callback equips it instead.
    congrats->OpenCongratulationPanel(
        rawOutfit.CharacterType,
        [self] {
            if (self) self->ClickButtonSlot(false);
        },
        views, rawOutfit.Price);
}
