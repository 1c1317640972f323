#pragma once
// The persistent hub of the game's data: the authored tables and configuration, the object pool,
// the settings switches and the saved profile. Lives in the loading scene and survives into the
// game scene. Saves the profile when the application pauses and quits.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/core/Configs/ObjectPool.h"
#include "game/core/Data/GameData.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"
#include "game/core/Managers/SettingData.h"
#include "game/core/Profiles/PlayerProfiles.h"
#include "game/core/ScriptData/AmmoType.h"
#include "game/core/ScriptData/BoosterType.h"
#include "game/core/ScriptData/BuffStatsType.h"
#include "game/core/ScriptData/ChestType.h"
#include "game/core/ScriptData/EventExpID.h"
#include "game/core/ScriptData/IconType.h"
#include "game/core/ScriptData/SpecialEvent.h"
#include "game/core/ScriptData/TreeSize.h"
#include "packages/ads/AdsRevPaidEvent.h"
#include "packages/core/Process/ProcessManager.h"
#include "packages/core/Singletons/Singleton.h"

namespace Tarnwick {

class GameManager : public Ostrel::Core::SerializedSingleton<GameManager> {
public:
    static constexpr Ostrel::Core::SingletonAttribute singletonAttribute{"GameManager", true};

    // Authored: every table and configuration record (assigned by the scene before creation).
    GameData data;
    ObjectPool objectPool;
    SettingData settingData;

    Ostrel::Core::ProcessManager* ProcessManager() const { return processManager_.get(); }
    PlayerProfiles* PlayerProfile() const { return playerProfile_.get(); }

    void Init() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void GetRemoteConfig();
    void ShowInterstitialAds(const std::string& placement);

    // Item classification.
    static bool isGun(GlobalItemID id);
    static bool isAmmo(GlobalItemID id);
    static bool isFL(GlobalItemID id);
    bool itemIsShield(GlobalItemID id) const;
    bool itemIsShield(WeaponID id) const;
    bool itemIsAxe(GlobalItemID id) const;
    bool itemIsAxe(WeaponID id) const;
    static bool ItemInBagPanel(GlobalItemID id);
    bool canExtract(GlobalItemID id) const;

    // Row lookups: the first row of the key in table order; null when there is none.
    const RawEnemy* GetEnemyData(EnemyID id) const;
    const RawBag* GetBagData(GlobalItemID id) const;
    const RawFood* GetFoodData(GlobalItemID id) const;
    const RawWP* GetWeaponData(GlobalItemID id) const;
    const RawWP* GetWeaponData(WeaponID id) const;
    const RawFuel* GetFuelData(GlobalItemID id) const;
    const RawTradingItem* GetTradingData(GlobalItemID id) const;
    const RawProduct* GetProductData(ProductID id) const;
    const RawContruction* GetContructionData(ProductID id) const;
    const RawFlashlight* GetFlashlightData(FlashLightID id) const;
    const RawChestSpawnLimit* GetSpawnLimit(int wallGroupLevel) const;
    const RawChest* GetChestData(ChestType type) const;
    const RawDaySpecialEvent* GetDaySpecialEvent(int day) const;
    const RawDayWeather* GetWeatherData(int day) const;
    // The row at the size's position (the table holds both sizes in order).
    const RawTree* GetTreeData(TreeSize size) const;

    // Values. Where the authored row is required and missing: 0 and a logged error.
    int GetHeatAmount(FuelID id) const;
    int GetRawExp(EventExpID id) const;
    int GetRawLevel(int level) const;
    int GetWPRank(WeaponID id) const;
    int TreeRate(int campfireLevel) const;
    int BushRate(int campfireLevel) const;
    // The highest campfire level the tables describe (one per campfire row).
    int LastCampfireLevel() const;
    int GetMPForTree() const;
    int GetMPForBush() const;
    std::string GetRandomName() const;
    int GetBoosterDuration(BoosterType type) const;
    int GetChestMaxItemRewardQuantity(ChestType type) const;
    std::array<int, 2> GetChestMinMaxRate(ChestType type) const;
    GlobalItemID GetItemIdBasedOnRate(ChestType type, int rolled) const;
    std::vector<RawDropRate> GetDropsByEnemyID(EnemyID id) const;
    std::vector<RawRequiredMaterial> RequireMat(ProductID id) const;
    std::vector<RawProduct> ProductsByCraftLevel(int level) const;
    std::vector<RawProduct> ProductsByNextCraftLevel(int level) const;
    // The manager's own list, refilled on every call.
    const std::vector<RawDaySpecialEvent>& GetAllDataOfSpecificSpecialEvent(SpecialEvent specialEvent);

    // Sprites: the first entry of the id; empty when absent.
    Sprite GetSprite(GlobalItemID id) const;
    Sprite GetItemSprite(GlobalItemID id) const;
    Sprite GetIcon(IconType type) const;
    Sprite GetIcon(BuffStatsType type) const;
    Sprite GetAmmoSprite(AmmoType type) const;
    Sprite GetBoosterSprite(BoosterType type) const;

    // Ammunition.
    static AmmoType ConvertAmo(GlobalItemID gun);
    // The manager's own list, refilled on every call.
    const std::vector<AmmoType>& GetAmmoTypes();
    int GetAmmoIncrementAmount(AmmoType type) const;
    int GetAmmoIncrementAmount(GlobalItemID gun) const;
    int GetAmmoAmount(GlobalItemID gun) const;
    void AddAmmo(GlobalItemID gun);
    std::map<GlobalItemID, int> GetAmmoCost(AmmoType type) const;

    // Spawning and drawing.
    Item* GetItem(GlobalItemID id, ItemType type, const engine::Vector3& position);
    void GetDropItem(EnemyID id, int roll, const engine::Vector3& position);
    void SpawnRewards(GlobalItemID id, int count, float offset, float spacing, float torqueForce);
    std::vector<RawLvBuff> GetRandom3Buffs() const;
    CharacterType GetRandomCharacterType() const;
    CharacterType RadomOutFit() const { return CharacterType::Default_Boy; }

    std::vector<RawDaySpecialEvent> result;
    std::vector<AmmoType> ammoTypes;

private:
    void InitPlayerProfile();
    void OnAdsRevPaid(Vantor::Ads::AdsRevPaidEvent& e);

    std::unique_ptr<Ostrel::Core::ProcessManager> processManager_;
    std::unique_ptr<PlayerProfiles> playerProfile_;
    bool subscribed_ = false;
};

}  // namespace Tarnwick
