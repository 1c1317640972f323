#pragma once
// Pumps out a gas can every interval of days; its ring shows the days gone by.
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "game/core/Item/Fuel.h"
#include "game/core/Item/FuelID.h"
#include "game/world/Constructions/Producer.h"

class OilRig : public Producer {
public:
    FuelID fuelID = FuelID::GasCan;
    engine::Ref<engine::GameObject> spawnPoint;
    engine::Ref<::Fuel> spawnedOil;
    int currentDay = 0;
    int dayToSpawnOil = 0;
    int spawnOilEvery_X_Days = 2;
    engine::Ref<engine::SpriteRenderer> oilProgressImage;
    std::shared_ptr<engine::Material> progressImageMat;
    static constexpr std::string_view MatPropertyName = "_Arc2";
    float tempValue = 0.0f;

    void Awake() override;
    void Produce() override;
    void RemoveProduced() override;

protected:
    void StartUp(int day) override;
    void OnDay(UpdateDay& e) override;

private:
    // The row's interval when above 0, else the drill's own.
    int Interval() const;
    void SetArc(float value);
    engine::Routine ResetRing();
};
