// Pets, vehicles and reward stands on the real game scene.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <variant>

#include "engine/core/Application.h"
#include "engine/input/InputInjector.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/AnalyticsSdk.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/TextMesh.h"
#include "game/core/Managers/GameManager.h"
#include "game/player/Pet/PetManager.h"
#include "game/player/Skin/SkinManager.h"
#include "game/player/Vehicle/VehicleManager.h"
#include "tests/content/GameSceneFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class RideSceneTest : public testsupport::GameSceneFixture {
protected:
    RideSceneTest() { engine::PlayerPrefs::SetString("st", testsupport::kHardyStats); }
    ~RideSceneTest() override { engine::InputInjector::ReleaseAll(); }

    Tarnwick::PetRewardOnMap* PetStand(PetType type) const {
        for (const auto& s : hub->_petManager->petOnMaps)
            if (s && s->petType == type) return s.get();
        return nullptr;
    }
    static bool Requested(const std::string& placement) {
        for (const auto& e : engine::AnalyticsSdk::events())
            if (e.name == "AdsReward_CallShow")
                for (const auto& p : e.parameters)
                    if (const auto* v = std::get_if<std::string>(&p.value); v && *v == placement) return true;
        return false;
    }
    Tarnwick::PetVehicleProfile& saved() const {
        return Tarnwick::GameManager::Instance()->PlayerProfile()->inventoryProfile;
    }
};

TEST_F(RideSceneTest, TheCampsStandsShowTheirPricesAndWalkingIntoOneCountsAView) {
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(hub->_petManager && hub->_vehicleManager && hub->_skinManager);
    EXPECT_EQ(hub->_petManager->petOnMaps.size(), 3u);
    EXPECT_EQ(hub->_vehicleManager->vehicleOnMaps.size(), 2u);
    EXPECT_EQ(hub->_skinManager->skinOnMaps.size(), 2u);
    for (const auto& s : hub->_vehicleManager->vehicleOnMaps) {
        ASSERT_TRUE(s && s->rawVehicle);
        EXPECT_TRUE(s->gameObject()->activeInHierarchy());
        EXPECT_EQ(s->progressReward->txtInfoReward->text(), "0/" + std::to_string(s->rawVehicle->Price));
    }

    Tarnwick::PetRewardOnMap* puppy = PetStand(PetType::Puppy);
    ASSERT_TRUE(puppy);
    RunFor(6);  // the start's app-open advertisement closes first
    Teleport(puppy->transform()->position() + Vector3(0, 0.5f, 0), 0);
    ASSERT_TRUE(RunUntil([&] { return saved().GetAddInfoRewardProgressPet(PetType::Puppy) == 1; }, 15));
    EXPECT_TRUE(Requested("watch_ads_pet_Puppy"));
    RunFor(3);
    EXPECT_EQ(saved().GetAddInfoRewardProgressPet(PetType::Puppy), 1) << "standing still asks for nothing more";
}

TEST_F(RideSceneTest, AMountedVehicleDrivesFromTheStickAndPetsFollowOnTheAuthoredMesh) {
    ASSERT_TRUE(StartGame());
    hub->EquipPet(PetType::Kitten, nullptr, false);
    ASSERT_EQ(hub->petControllers.size(), 1u);
    Tarnwick::PetController* pet = hub->petControllers[0].get();
    EXPECT_TRUE(pet->agent->isOnNavMesh());

    hub->GetVehicle(VehicleType::Tiger, nullptr);
    Tarnwick::VehicleController* v = hub->_vehicleController.get();
    ASSERT_TRUE(v);
    EXPECT_EQ(PlayerTransform()->parent(), v->transform());
    RunFor(1.0);
    EXPECT_TRUE(v->Grounded);

    engine::Joystick* stick = nullptr;
    for (engine::Joystick* j : engine::Joystick::Active())
        if (j->gameObject()->name() == "Move") stick = j;
    ASSERT_TRUE(stick);
    const Vector3 start = v->transform()->position();
    std::array<Vector3, 4> corners;
    stick->background()->GetWorldCorners(corners);
    const Vector2 c((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
    engine::InputInjector::TouchBegin(0, c);
    Step();
    engine::InputInjector::TouchMove(0, c + Vector2(0, 200));
    RunFor(2.0, 1.0f / 60.0f);
    engine::InputInjector::TouchEnd(0);
    EXPECT_GT(Vector3::Distance(v->transform()->position(), start), 8.0f);
    EXPECT_TRUE(v->_isMove || v->_speed > 0);
    RunFor(3.0);
    EXPECT_LT(Vector3::Distance(pet->transform()->position(), v->transform()->position()), 8.0f) << "the pet caught up";
    EXPECT_FALSE(logs.Contains("Agent"));

    hub->ExitVehicle(true);
    EXPECT_EQ(PlayerTransform()->parent(), nullptr);
    EXPECT_EQ(saved().vehicleEquip, VehicleType::None);
}

}  // namespace
