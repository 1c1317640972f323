/*
 * Decides by the day number when the player gets the gift and when the rating popup opens. Init
 * handles the day already running at load; later days come through ActiveRatingEvent and DayStart
 * to SetInfo, which picks the gift or the popup. Walking into the gift's trigger starts
 * GiftThenRating, which hands over the weapon and then opens the popup in its thank-you form. The
 * saved rated mark stops both the gift's appearance and the popup.
 */
#include "game/ui/Rating/RatingManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/player/Inventory/InventoryItem.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/ui/Guidance/ScrollingArrow.h"
#include "game/ui/Panels/PanelServices.h"
#include "game/ui/Rating/Rating.h"

namespace {
constexpr int kGiftDay = 3;
constexpr int kGiftAmmo = 28;

// Gives 0 without a hub or clock, a day on which neither the gift nor the popup is due.
int CurrentDay() {
    Tarnwick::GameController* hub = panels::Hub();
    return hub && hub->_timeController ? hub->_timeController->GetDay() : 0;
}
ScrollingArrow* Arrow() {
    Tarnwick::pThirdPersonController* player = panels::Player();
    return player ? player->_scrollingArrow.get() : nullptr;
}
}  // namespace

bool RatingManager::Rated() { return engine::PlayerPrefs::GetInt(kRatedKey, 0) == 1; }

void RatingManager::SetOutline(bool on) {
    if (Outline* o = _outline.get()) o->SetEnabled(on);
}

// Brings back a gift that was not collected: loading on day 5 without the shotgun shows it again.
// `OnStart` makes the next ActiveRatingEvent do nothing, as that day has been dealt with here.
void RatingManager::Init() {
    OnStart = true;
    Tarnwick::GameController* hub = panels::Hub();
    PlayerInventory* inventory = hub ? hub->PlayerInventory() : nullptr;
    const bool ownsShotgun = inventory && inventory->GetWeaponByID(GlobalItemID::ShotGun);
    if (!Rated() && !ownsShotgun && CurrentDay() > 2) ShowCrowBar();
}

void RatingManager::ShowCrowBar() {
    if (Crowbar) Crowbar->SetActive(true);
    SetOutline(false);
    if (ratingCollider) ratingCollider->SetEnabled(true);
    if (ScrollingArrow* arrow = Arrow()) {
        arrow->gameObject()->SetActive(true);
        arrow->SetTarget(Crowbar ? Crowbar->transform() : transform());
    }
}

void RatingManager::ActiveRatingEvent() {
    if (OnStart) {
        OnStart = false;
        return;
    }
    StartCoroutine(DayStart());
}

engine::Routine RatingManager::DayStart() {
    // Three frames pass before the cutscene flag is first read, so a cutscene that starts within
    // them still holds the popup back. Without a UI root there is nothing to wait for.
    for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
    co_await engine::WaitUntil{[] {
        UIMainManager* root = panels::Root();
        return !root || !root->cutsceneIsRunning;
    }};
    co_await engine::WaitForSeconds{1.5f};
    SetInfo();
}

void RatingManager::SetInfo() {
    if (Rated()) {
        engine::Debug::Log("RateUsPanel: Not showing - already rated 5 stars");
        return;
    }
    Day = CurrentDay();
    if (Day == kGiftDay) ShowCrowBar();
    // Day 3 divides by 3 as well, so the strict comparison leaves it to the gift. Day 6 opens the
    // popup; day 7 leaves a remainder of 1 and does nothing.
    if (Day > kGiftDay && Day % 3 == 0) ShowRating(true);
}

void RatingManager::OnTriggerEnter(engine::Collider* other) {
    // `Prepareing` blocks a second entry during the one-second wait, which would otherwise start
    // another coroutine and add the weapon twice.
    if (!other || !other->gameObject()->CompareTag("Player") || Prepareing) return;
    Prepareing = true;
    SetOutline(true);
    StartCoroutine(GiftThenRating());
}

engine::Routine RatingManager::GiftThenRating() {
    co_await engine::WaitForSeconds{1};
    ReciveCrowbar();
    ShowRating(false);
}

void RatingManager::ReciveCrowbar() {
    Tarnwick::GameController* hub = panels::Hub();
    if (PlayerInventory* inventory = hub ? hub->PlayerInventory() : nullptr)
        inventory->AddWeapon(std::make_shared<Tarnwick::InventoryItem>(
            Tarnwick::InventoryItem{ItemType::Weapon, GlobalItemID::ShotGun, 1}));
    // A larger stock than the gift's stays.
    if (Tarnwick::PlayerProfiles* profile = panels::Profile()) {
        auto& ammo = profile->ammoProfile;
        // Tops up to the gift's amount instead of adding to it: 10 rounds become 28, not 38, and
        // 40 stay 40.
        ammo.SetAmmo(AmmoType::Shotgun_Ammo, std::max(ammo.GetAmmo(AmmoType::Shotgun_Ammo), kGiftAmmo));
    }
    if (ScrollingArrow* arrow = Arrow()) {
        arrow->SetTarget(nullptr);
        arrow->gameObject()->SetActive(false);
    }
    if (Tarnwick::pThirdPersonController* player = panels::Player())
        player->CustomItemOnRightHand(ItemType::Weapon, GlobalItemID::ShotGun);
    // ShowRating clears `Prepareing` next, so from then on only the disabled trigger keeps the
    // gift from being given again.
    if (ratingCollider) ratingCollider->SetEnabled(false);
    if (Crowbar) Crowbar->SetActive(false);
    SetOutline(false);
}

void RatingManager::ShowRating(bool isDirectly) {
    // Cleared ahead of the early returns; otherwise a rated game or an absent popup would leave
    // the UI root counting an open popup.
    Prepareing = false;
    if (Rated()) return;
    UIMainManager* root = panels::Root();
    Rating* popup = root ? root->ratingPanel.get() : nullptr;
    // Pausing without a popup to close would stop the game for good.
    if (!popup) return;
    panels::Banner(false);
    popup->SetInfo(isDirectly);
    // The pause lasts until the popup's Close or FiveStar sets the scale back to 1.
    engine::Time::SetTimeScale(0);
}
