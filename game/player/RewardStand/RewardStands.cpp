// The pet, vehicle and outfit stands: their rows, counts and the panels that finish a view.
#include "engine/core/Debug.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/Pet/PetRewardOnMap.h"
#include "game/player/Skin/SkinOnMap.h"
#include "game/player/Vehicle/VehicleOnMap.h"
#include "game/ui/UIMainManager/UIMainManager.h"

namespace Tarnwick {

namespace {
GameManager* Gm() { return GameManager::Instance(); }
// Null without a game manager, so callers check it; the Count() methods then answer 0.
PlayerProfiles* Profile() {
    GameManager* gm = Gm();
    return gm ? gm->PlayerProfile() : nullptr;
}

// Linear search on the column chosen by the member pointer, where the first match wins. The result
// points into the table, so it holds only while the rows stay where they are.
template <class Row, class Kind, class Rows>
const Row* FirstRow(const Rows& rows, Kind kind, Kind Row::*field) {
    for (const Row& row : rows)
        if (row.*field == kind) return &row;
    return nullptr;
}

BagInventoryPanel* Bag() {
    UIMainManager* ui = UIMainManager::Instance();
    return ui ? ui->Panel(ui->bagPanel, "bagPanel") : nullptr;
}

// Without an interface or panel this does nothing, so counting a view does not depend on it.
void RestartAdBreak() {
    UIMainManager* ui = UIMainManager::Instance();
    if (AdsBonusRewardPanel* p = ui ? ui->Panel(ui->adsBonusRewardPanel, "adsBonusRewardPanel") : nullptr)
        p->ResetShowInter();
}
}  // namespace

// ---- Pets ----

void PetRewardOnMap::FindRow() {
    // Keeps a pointer into the manager's table, not a copy. With no match rawPet stays as it was;
    // while it is null, Price() gives 0 and CountView logs an error.
    if (GameManager* gm = Gm())
        if (const RawPet* row = FirstRow(gm->data.rawPetData.rawPets, petType, &RawPet::PetType)) rawPet = row;
}

int PetRewardOnMap::Count() const {
    PlayerProfiles* p = Profile();
    return p ? p->inventoryProfile.GetAddInfoRewardProgressPet(petType) : 0;
}

void PetRewardOnMap::CheckRewardPetComplete(const RawPet& row) {
    BagInventoryPanel* bag = Bag();
    // The slot is looked up before the view is counted and handed to the bag afterwards. Without a
    // bag the slot is null and the view still counts.
    SlotPet* slot = bag ? bag->GetSlotPet(row) : nullptr;
    if (PlayerProfiles* p = Profile()) p->inventoryProfile.AddInfoRewardPet(petType);
    SetInfoReward(false);
    if (bag) bag->CheckRewardPetComplete(slot, row, true);
    RestartAdBreak();
    // The method is public, so it refreshes and hides the stand by itself. When it runs through
    // CountView, OnRewardComplete makes the same check again.
    if (Reached()) Hide();
}

void PetRewardOnMap::CountView() {
    if (rawPet)
        CheckRewardPetComplete(*rawPet);
    else
        engine::EngineLog::Errorf("[PetRewardOnMap] no pet row for {}; the view is not counted", ToString(petType));
}

void PetRewardOnMap::OpenCongratulation(CongratulationPanel& panel, std::function<void()> watchMore) {
    // OnRewardComplete counts before it opens the panel, so the view that takes 2 to 3 at price 3
    // is shown here as 3 of 3.
    panel.OpenCongratulationPanel(petType, std::move(watchMore), Count(), Price());
}

// ---- Vehicles ----

void VehicleOnMap::FindRow() {
    if (GameManager* gm = Gm())
        if (const RawVehicle* row = FirstRow(gm->data.rawVehicleData.rawVehicles, vehicleType, &RawVehicle::VehicleType))
            rawVehicle = row;
}

int VehicleOnMap::Count() const {
    PlayerProfiles* p = Profile();
    return p ? p->inventoryProfile.GetAddInfoRewardProgressVehicle(vehicleType) : 0;
}

void VehicleOnMap::CheckRewardVehicleComplete(const RawVehicle& row) {
    BagInventoryPanel* bag = Bag();
    // Same order as for pets: slot, count, text, bag, ad break, hide. The text therefore shows the
    // new count before the bag is called.
    SlotVehicle* slot = bag ? bag->GetSlotVehicle(row) : nullptr;
    if (PlayerProfiles* p = Profile()) p->inventoryProfile.AddInfoRewardVehicle(vehicleType);
    SetInfoReward(false);
    if (bag) bag->CheckRewardVehicleComplete(slot, row, true);
    RestartAdBreak();
    if (Reached()) Hide();
}

void VehicleOnMap::CountView() {
    // Without a row the count stays and an error is logged, but OnRewardComplete still resets the
    // ring and goes on to the panel.
    if (rawVehicle)
        CheckRewardVehicleComplete(*rawVehicle);
    else
        engine::EngineLog::Errorf("[VehicleOnMap] no vehicle row for {}; the view is not counted",
                                  ToString(vehicleType));
}

void VehicleOnMap::OpenCongratulation(CongratulationPanel& panel, std::function<void()> watchMore) {
    panel.OpenCongratulationPanel(vehicleType, std::move(watchMore), Count(), Price());
}

// ---- Outfits ----

void SkinOnMap::FindRow() {
    if (GameManager* gm = Gm())
        if (const RawOutfit* row = FirstRow(gm->data.rawOutfitData.rawOutfits, characterType, &RawOutfit::CharacterType))
            rawOutfit = row;
}

int SkinOnMap::Count() const {
    // Outfit counts come from outfitProfile, not from the inventory profile that pets and vehicles
    // use.
    PlayerProfiles* p = Profile();
    return p ? p->outfitProfile.GetRewardCount(characterType) : 0;
}

void SkinOnMap::CountView() {
    UIMainManager* ui = UIMainManager::Instance();
    OutfitPanel* panel = ui ? ui->Panel(ui->outfitPanel, "outfitPanel") : nullptr;
    // The stand adds nothing to the profile itself: the outfit panel gets the row, and with no
    // panel or no row this call does nothing. OnRewardComplete then reads Count() as it stands.
    if (panel && rawOutfit) panel->CheckRewardOutfitComplete(*rawOutfit);
}

void SkinOnMap::OpenCongratulation(CongratulationPanel& panel, std::function<void()> watchMore) {
    panel.OpenCongratulationPanel(characterType, std::move(watchMore), Count(), Price());
}

}  // namespace Tarnwick
