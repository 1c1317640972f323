// Three pets chasing an owner 60 m away on the authored mesh, plus one frame of the ridden
// vehicle, on the game scene (no window). Target: under 0.1 ms, no allocation.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/scenes/ContentScenes.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/services/RemoteConfigSdk.h"
#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Controllers/GameController.h"
#include "tests/support/AllocationCounter.h"

namespace {

using engine::Vector3;

void BM_ThreePetsChasingAndOneVehicleFrame(benchmark::State& state) {
    // The store and the prepared stats are in place before the application starts, so the scene
    // loads from them and not from saved data on disk. The inner block ends the application before
    // the store is taken away again at the bottom.
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferencesStore>());
    engine::PlayerPrefs::SetString("st", R"({"atk":0.0,"hp":100000.0,"speed":8.0,"hunger":100000.0})");
    engine::AnalyticsSdk::Reset();
    engine::AnalyticsSdk::settings().writeFile = false;
    engine::RemoteConfigSdk::Reset();
    engine::AdMediationSdk::Reset();
    {
        engine::Application app;
        content::RegisterScenes();
        app.LoadSceneNow(0);
        // Advances in slices of 0.1 s until scene 1 is active, giving up after 600 slices, which
        // is 60 s of game time.
        for (int i = 0; i < 600 && engine::SceneManager::GetActiveScene()->buildIndex() != 1; ++i) app.RunFor(0.1, 0.05f);
        auto* hub = Tarnwick::GameController::Instance();
        if (!hub || !hub->_pThirdPersonController) {
            state.SkipWithError("no game scene");
            return;
        }
        app.RunFor(1.0, 1.0f / 60.0f);
        for (PetType t : {PetType::Puppy, PetType::Kitten, PetType::Bunny}) hub->EquipPet(t, nullptr, false);
        hub->GetVehicle(VehicleType::Tiger, nullptr);
        Tarnwick::VehicleController* vehicle = hub->_vehicleController.get();
        // The code below reads the first pet and the vehicle, so the run stops here if either is
        // missing.
        if (hub->petControllers.size() != 3 || !vehicle) {
            state.SkipWithError("no pets or no vehicle");
            return;
        }
        // The owner rides 60 m from the pets.
        const Vector3 petsAt = hub->petControllers[0]->transform()->position();
        // The vehicle is moved away first and gets half a second to settle. Pets may have set off
        // after it in that time, so they are put back at petsAt, and a short run follows before
        // timing.
        vehicle->transform()->SetPosition(petsAt + Vector3(60, 0, 0));
        app.RunFor(0.5, 1.0f / 60.0f);
        for (const auto& p : hub->petControllers) p->transform()->SetPosition(petsAt);
        app.RunFor(0.1, 1.0f / 60.0f);
        const long before = g_allocations.load();
        for (auto _ : state) {
            // The application is not stepped inside the loop, so only the pets' moves and the
            // vehicle's tick are timed.
            for (const auto& p : hub->petControllers) p->PetMove();
            vehicle->OnTickableUpdated(1.0f / 60.0f);
        }
        // A total over all timed iterations, not a figure per frame. The distance beside it shows
        // how far apart the first pet and the vehicle were at the end.
        state.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
        state.counters["distance"] = Vector3::Distance(hub->petControllers[0]->transform()->position(),
                                                       vehicle->transform()->position());
    }
    engine::PlayerPrefs::SetStore(nullptr);
}
// The fixed count of 2000 keeps the allocation total comparable between runs.
BENCHMARK(BM_ThreePetsChasingAndOneVehicleFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
