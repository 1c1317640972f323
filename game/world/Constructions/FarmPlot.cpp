/*
 * Keeps one food item on each bed of the plot. FillSpawnPoints has to list the beds first; Produce
 * then fills those whose food is gone, and RemoveProduced gives the food back to the pool.
 */
#include "game/world/Constructions/FarmPlot.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/math/Quaternion.h"
#include "game/core/Managers/GameManager.h"

void FarmPlot::FillSpawnPoints() {
    spawnPoints.clear();
    engine::Transform* t = transform();
    if (t->childCount() == 0) return;
    engine::Transform* beds = t->GetChild(0);
    // Each bed starts with no food, so refilling the list also forgets what was growing.
    for (int i = 0; i < beds->childCount(); ++i) spawnPoints.emplace_back(beds->GetChild(i)->gameObject(), nullptr);
}

bool FarmPlot::Grown(engine::GameObject* bed, ::Food* food) {
    return food && food->gameObject()->activeInHierarchy() && food->transform()->parent() == bed->transform();
}

void FarmPlot::Produce() {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    if (!gm) return;
    for (auto& [bedRef, foodRef] : spawnPoints) {
        engine::GameObject* bed = bedRef.get();
        // A bed whose food still lies there is left alone, so calling this again adds no second
        // item.
        if (!bed || Grown(bed, foodRef.get())) continue;
        Item* item = gm->objectPool.GetFood(foodIdForSpawn, bed->transform()->position());
        auto* food = dynamic_cast<::Food*>(item);
        if (!food) continue;
        engine::Transform* ft = food->transform();
        // The parent is set first because the position, rotation and scale below are relative to
        // the bed.
        ft->SetParent(bed->transform());
        ft->SetLocalPosition(foodLocalPosition);
        ft->SetLocalRotation(engine::Quaternion::Euler(foodLocalRotation));
        ft->SetLocalScale(foodLocalScale * 1.5f);
        if (engine::Rigidbody* body = food->itemRb.get()) {
            // Keeps physics from moving the food off its bed.
            body->SetIsKinematic(true);
            body->Sleep();
        }
        foodRef = food;
    }
}

void FarmPlot::RemoveProduced() {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    if (!gm) return;
    for (auto& [bed, food] : spawnPoints)
        if (::Food* f = food.get()) gm->objectPool.DestroyFood(foodIdForSpawn, f->gameObject());
}
