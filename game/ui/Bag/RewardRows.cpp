// The pet and vehicle rows: their saved lists and the hub's operations.
#include <algorithm>
#include <fmt/format.h>

#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/ui/Bag/BagInventoryPanel.h"
#include "game/ui/Bag/SlotPet.h"
#include "game/ui/Bag/SlotVehicle.h"
#include "game/ui/Congratulation/CongratulationPanel.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace {
// Points into the player's profile, or is null without a manager or profile. Rows then read as
// locked, not equipped and with zero views.
Tarnwick::PetVehicleProfile* Saved() {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    return gm && gm->PlayerProfile() ? &gm->PlayerProfile()->inventoryProfile : nullptr;
}
bool Holds(const std::vector<std::int32_t>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
BagInventoryPanel* Bag() {
    UIMainManager* ui = UIMainManager::Instance();
    return ui ? ui->bagPanel.get() : nullptr;
}
// A kind with no entry gets an empty sprite, so a picture set earlier does not stay on the wrong
// row.
template <class Kind>
void SetPicture(const engine::Ref<engine::Image>& image, const std::map<Kind, Sprite>& sprites, Kind kind) {
    if (!image) return;
    auto it = sprites.find(kind);
    image->SetSprite(it == sprites.end() ? Sprite() : it->second);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

// ---- Pets ----

void SlotPet::SetInfoSlot() {
    if (!rawPet) return;
    if (Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance())
        SetPicture(imgPet, gm->data.spriteCollection.pets, rawPet->PetType);
    SetCommonInfo();
    SetText(atkText, fmt::format("+{}", rawPet->AtkBonus));
    SetText(hpText, fmt::format("+{}", rawPet->HpBonus));
    // Lock state and position come from the saved lists, so a row set up again after a change also
    // moves to its new place.
    CheckUnlock();
    SetSibling();
}

bool SlotPet::Unlocked() const {
    const Tarnwick::PetVehicleProfile* saved = Saved();
    return rawPet && saved && Holds(saved->petUnlocked, static_cast<int>(rawPet->PetType));
}

bool SlotPet::Equipped() const {
    const Tarnwick::PetVehicleProfile* saved = Saved();
    return rawPet && saved && Holds(saved->petEquiped, static_cast<int>(rawPet->PetType));
}

int SlotPet::Views() const {
    const Tarnwick::PetVehicleProfile* saved = Saved();
    return rawPet && saved ? saved->GetAddInfoRewardProgressPet(rawPet->PetType) : 0;
}

// Reads rawPet unchecked, as do Toggle, CountView and OpenCongratulation. The base class calls
// them only after HasRow has passed, and any new caller must do the same.
std::string SlotPet::Placement() const { return "watch_ads_pet_" + ToString(rawPet->PetType); }

void SlotPet::Toggle() {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    if (!hub) return;
    // The saved list decides the direction, not the row's own display, so a tap on a pet in
    // petEquiped takes it off.
    if (Equipped())
        hub->UnequipPet(rawPet->PetType, this);
    else
        hub->EquipPet(rawPet->PetType, this, false);
}

void SlotPet::CountView() {
    const PetType type = rawPet->PetType;
    // False leaves the counting to the bag. It must come before UpdateProgress, so that the
    // manager is told after the view has been added.
    if (BagInventoryPanel* bag = Bag()) bag->CheckRewardPetComplete(this, *rawPet, false);
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    if (hub && hub->_petManager) hub->_petManager->UpdateProgress(type);
}

void SlotPet::OpenCongratulation(CongratulationPanel& panel, int views, int price) {
    engine::Ref<SlotPet> self(this);
    panel.OpenCongratulationPanel(
        rawPet->PetType,
        [self] {
            // A further video started from the popup passes false, so its completion advances the
            // popup already open instead of opening it again.
            if (self) self->ClickButtonSlot(false);
        },
        views, price);
}

void SlotPet::CheckStartupEquip() {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    // Passes true where a tap passes false, which sets this restore apart from a player's choice.
    if (hub && rawPet && Equipped()) hub->EquipPet(rawPet->PetType, this, true);
}

// ---- Vehicles ----

void SlotVehicle::SetInfoSlot() {
    if (!rawVehicle) return;
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    if (gm) SetPicture(imgVehicle, gm->data.spriteCollection.vehicles, rawVehicle->VehicleType);
    SetCommonInfo();
    SetText(textSpeed, fmt::format("+{}", rawVehicle->SpeedBonus));
    // Only one of the two bonuses is shown, and attack wins. AtkBonus 0 with HpBonus 30 gives the
    // health icon and "+30"; AtkBonus 10 with HpBonus 30 gives the attack icon and "+10".
    const bool attack = rawVehicle->AtkBonus > 0;
    if (Icon && gm) Icon->SetSprite(gm->GetIcon(attack ? IconType::Atk : IconType::Hp));
    SetText(attribute, fmt::format("+{}", attack ? rawVehicle->AtkBonus : rawVehicle->HpBonus));
    CheckUnlock();
    SetSibling();
}

bool SlotVehicle::Unlocked() const {
    const Tarnwick::PetVehicleProfile* saved = Saved();
    return rawVehicle && saved && Holds(saved->vehicleUnlocked, static_cast<int>(rawVehicle->VehicleType));
}

bool SlotVehicle::Equipped() const {
    const Tarnwick::PetVehicleProfile* saved = Saved();
    // Pets are saved as a list, but the vehicle is a single value, so at most one kind counts as
    // equipped and choosing another replaces it.
    return rawVehicle && saved && saved->vehicleEquip == rawVehicle->VehicleType;
}

int SlotVehicle::Views() const {
    const Tarnwick::PetVehicleProfile* saved = Saved();
    return rawVehicle && saved ? saved->GetAddInfoRewardProgressVehicle(rawVehicle->VehicleType) : 0;
}

std::string SlotVehicle::Placement() const { return "watch_ads_vehicle_" + ToString(rawVehicle->VehicleType); }

void SlotVehicle::Toggle() {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    if (!hub) return;
    if (Equipped())
        hub->ExitVehicle(true);
    else
        hub->GetVehicle(rawVehicle->VehicleType, this);
}

void SlotVehicle::CountView() {
    // The bag adds the view first, so UpdateProgress runs after the count has changed.
    if (BagInventoryPanel* bag = Bag()) bag->CheckRewardVehicleComplete(this, *rawVehicle, false);
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    if (hub && hub->_vehicleManager) hub->_vehicleManager->UpdateProgress(rawVehicle);
}

void SlotVehicle::OpenCongratulation(CongratulationPanel& panel, int views, int price) {
    engine::Ref<SlotVehicle> self(this);
    panel.OpenCongratulationPanel(
        rawVehicle->VehicleType,
        [self] {
            // As for pets, false makes the next view advance the open popup.
            if (self) self->ClickButtonSlot(false);
        },
        views, price);
}

void SlotVehicle::CheckStartupEquip() {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    // Takes the same hub call as a tap, but only for the vehicle saved as equipped, so other rows
    // do nothing here.
    if (hub && rawVehicle && Equipped()) hub->GetVehicle(rawVehicle->VehicleType, this);
}
