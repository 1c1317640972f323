#pragma once
// Grows food on each empty bed of the plot every interval of days.
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/core/Item/Food.h"
#include "game/core/Item/FoodID.h"
#include "game/world/Constructions/Producer.h"

class FarmPlot : public Producer {
public:
    FoodID foodIdForSpawn = FoodID::Carrot;
    engine::Vector3 foodLocalPosition{0.0f, 0.0f, -0.005f};
    engine::Vector3 foodLocalRotation{0.0f, 0.0f, 0.0f};
    engine::Vector3 foodLocalScale{0.15f, 0.15f, 0.15f};
    // Each bed and the food growing there, in the beds' order.
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Ref<::Food>>> spawnPoints;

    // The beds are the children of the plot's first child.
    void FillSpawnPoints();
    void Produce() override;
    void RemoveProduced() override;

private:
    // The bed's food still lies there: taken food leaves the bed or the pool takes it back.
    static bool Grown(engine::GameObject* bed, ::Food* food);
};
