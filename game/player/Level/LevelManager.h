#pragma once
// Turns game events into experience: each grant looks up its event's worth in the experience
// table and gives it to the player's level.
#include "engine/core/Component.h"
#include "game/core/Item/FuelID.h"
#include "game/core/ScriptData/CharacterType.h"
#include "game/core/ScriptData/EnemyID.h"
#include "game/core/ScriptData/EventExpID.h"
#include "game/core/ScriptData/PetType.h"
#include "game/core/ScriptData/VehicleType.h"

class LevelManager : public engine::Component {
public:
    void GainExpFromTree(bool IsBigTree);
    void GainExpFromEnemy(EnemyID id);
    void GainExpFromAddFuel(FuelID id);
    virtual void GainExpFromUnlockSkin(CharacterType type);
    void GainExpFromUnlockPet(PetType type);
    void GainExpFromUnlockVehicle(VehicleType type);

    static EventExpID ConvertTreeEvent(bool IsBigTree);
    static EventExpID ConvertEnemyEvent(EnemyID id);
    static EventExpID ConvertFuelEvent(FuelID id);
    static EventExpID ConvertSkinEvent(CharacterType type);
    static EventExpID ConvertPetEvent(PetType type);
    static EventExpID ConvertVehicleEvent(VehicleType type);

private:
    void Grant(EventExpID id);
};
