/*
 * Fills the debug panel with buttons and toggles that act on the running game. A press reaches a
 * member function through a stored member pointer; that function then looks up its target afresh,
 * either a singleton, the player's profile or inventory, or the event manager. Nothing about the
 * game is cached between presses, so the options may outlive a scene and find the next one. The
 * ids returned at registration are kept, because the callbacks hold a bare pointer to this object
 * and must be removed along with it.
 */
#include "tools/Debug/DebugMenuOptions.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/DebugMenu.h"
#include "engine/core/Time.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Event/AddBurnableToCampfire.h"
#include "game/core/Event/ChangeNoelEvent.h"
#include "game/core/Event/DebugSkipDay.h"
#include "game/core/Managers/GameManager.h"
#include "game/world/NoelEvent/NoelEventManager.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "packages/ads/AdManager.h"
#include "packages/core/EventManager/EventManager.h"

namespace {

using Vantor::Ads::AdManager;

// The option's name goes only into the warning, so the log tells which button found nothing. The
// caller must test the result for null.
Vantor::Ads::AdManager* Ads(const char* option) {
    AdManager* ads = AdManager::Instance();
    if (!ads) engine::Debug::LogWarning(std::string("[DebugMenuOptions] ") + option + ": no advertisement manager");
    return ads;
}

// Either step may be missing, the manager or its profile; both end in the same warning and a null
// result.
Tarnwick::PlayerProfiles* Profile(const char* option) {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    Tarnwick::PlayerProfiles* profile = gm ? gm->PlayerProfile() : nullptr;
    if (!profile) engine::Debug::LogWarning(std::string("[DebugMenuOptions] ") + option + ": no player profile");
    return profile;
}

PlayerInventory* Inventory(const char* option) {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    PlayerInventory* inventory = hub ? hub->PlayerInventory() : nullptr;
    if (!inventory) engine::Debug::LogWarning(std::string("[DebugMenuOptions] ") + option + ": no player inventory");
    return inventory;
}

// The event type is deduced from the argument, so the event manager receives the concrete type and
// callers need no template argument.
template <class E>
void Raise(E e) {
    Ostrel::Core::EventManager::Instance().Raise(e);
}

}  // namespace

DebugMenuOptions::DebugMenuOptions() {
    using engine::DebugMenu;
    struct Button { const char* name; void (DebugMenuOptions::*press)(); };
    static constexpr Button buttons[] = {
        {"NoAds", &DebugMenuOptions::NoAds},
        {"Time_x6", &DebugMenuOptions::Time_x6},
        {"Time_x3", &DebugMenuOptions::Time_x3},
        {"Time_x1", &DebugMenuOptions::Time_x1},
        {"Add_1_Fuel", &DebugMenuOptions::Add_1_Fuel},
        {"Add_10_Fuel", &DebugMenuOptions::Add_10_Fuel},
        {"Skip_1_Day", &DebugMenuOptions::Skip_1_Day},
        {"Get_1_Cup", &DebugMenuOptions::Get_1_Cup},
        {"ChangeNoelEvent", &DebugMenuOptions::ChangeNoelEvent},
        {"HackChristMastBallx100", &DebugMenuOptions::HackChristMastBallx100},
        {"Get_10_Cup", &DebugMenuOptions::Get_10_Cup},
        {"HackBullet", &DebugMenuOptions::HackBullet},
        {"HackSlot", &DebugMenuOptions::HackSlot},
    };
    // The member pointer is copied into each lambda, since the callbacks run long after the loop
    // variable is gone.
    for (const Button& b : buttons)
        optionIds_.push_back(DebugMenu::AddButton(kGroup, b.name, [this, press = b.press] { (this->*press)(); }));
    // Reading and writing share one name; the call without an argument picks the getter, the one
    // with a bool the setter.
    optionIds_.push_back(DebugMenu::AddToggle(
        kGroup, "Banner_Toggle", [this] { return Banner_Toggle(); }, [this](bool v) { Banner_Toggle(v); }));
    optionIds_.push_back(DebugMenu::AddToggle(
        kChristmasGroup, "Christmas_Mode", [this] { return Christmas_Mode(); }, [this](bool v) { Christmas_Mode(v); }));
}

DebugMenuOptions::~DebugMenuOptions() {
    for (int id : optionIds_) engine::DebugMenu::Remove(id);
}

void DebugMenuOptions::NoAds() {
    if (AdManager* ads = Ads("NoAds")) ads->OnFake(true, true, true, true);
}

// The scale is set, not multiplied: x3 pressed after x6 gives 3, not 18.
void DebugMenuOptions::Time_x6() { engine::Time::SetTimeScale(6); }
void DebugMenuOptions::Time_x3() { engine::Time::SetTimeScale(3); }
void DebugMenuOptions::Time_x1() { engine::Time::SetTimeScale(1); }

// Both fuel buttons raise a single event and differ only in the fuel id it carries.
void DebugMenuOptions::Add_1_Fuel() { Raise(AddBurnableToCampfire(FuelID::Log)); }
void DebugMenuOptions::Add_10_Fuel() { Raise(AddBurnableToCampfire(FuelID::GasCan)); }
void DebugMenuOptions::Skip_1_Day() { Raise(DebugSkipDay()); }

void DebugMenuOptions::Get_1_Cup() {
    if (Tarnwick::PlayerProfiles* p = Profile("Get_1_Cup")) p->SetCup(1, false);
}
void DebugMenuOptions::Get_10_Cup() {
    if (Tarnwick::PlayerProfiles* p = Profile("Get_10_Cup")) p->SetCup(10, false);
}

void DebugMenuOptions::ChangeNoelEvent() {}

void DebugMenuOptions::HackChristMastBallx100() {
    if (PlayerInventory* inv = Inventory("HackChristMastBallx100"))
        inv->AddItemMore(GlobalItemID::Christmast_Ball, ItemType::Trading, 100);
}

void DebugMenuOptions::HackBullet() {
    Tarnwick::PlayerProfiles* p = Profile("HackBullet");
    if (!p) return;
    for (AmmoType t : {AmmoType::Revolver_Ammo, AmmoType::Crossbow_Ammo, AmmoType::Shotgun_Ammo,
                       AmmoType::FrozenShuriken_Ammo, AmmoType::RayGun_Ammo, AmmoType::SnowBall_Ammo})
        p->ammoProfile.SetAmmo(t, 50);
    // The callback is tested first because nobody may have set it, and calling an empty one would
    // fail.
    if (Hollowmere::AmmoProfiles::RefreshBulletCounter) Hollowmere::AmmoProfiles::RefreshBulletCounter();
}

void DebugMenuOptions::HackSlot() {
    if (PlayerInventory* inv = Inventory("HackSlot")) inv->AddBonusSlot();
}

// The status changes only once a manager was found, so without one the toggle keeps showing its
// old state.
void DebugMenuOptions::Banner_Toggle(bool value) {
    AdManager* ads = Ads("Banner_Toggle");
    if (!ads) return;
    if (value)
        ads->Show(Vantor::Ads::AdsType::Banner, {}, "");
    else
        ads->Hide(Vantor::Ads::AdsType::Banner);
    bannerStatus = value;
}

// Without a controller the mode reads as off.
bool DebugMenuOptions::Christmas_Mode() const {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    return hub && hub->isNoelEvent;
}

void DebugMenuOptions::Christmas_Mode(bool value) {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    if (!hub) {
        engine::Debug::LogWarning("[DebugMenuOptions] Christmas_Mode: no game scene");
        return;
    }
    // The flag is written before the event goes out, so a listener that reads it finds the new
    // value.
    hub->isNoelEvent = value;
    // The leading :: is needed: inside this class the plain name means the member function, which
    // hides the event type.
    Raise(::ChangeNoelEvent(value));
    // The tree, its trigger and the present follow the switch.
    if (NoelEventManager* spot = engine::FindObjectOfType<NoelEventManager>()) spot->RaiseTenMinuteEvent();
}
