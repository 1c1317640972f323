/*
 * Answers the game's questions about its authored tables, mostly by scanning them in order on each
 * call, and runs the lifecycle of two objects it owns: the process manager and the player profile.
 * Init creates both; Start bounds the saved campfire level by the tables and subscribes to ad
 * revenue events, Update ticks the processes, and pause and quit save the profile. Lookups return
 * pointers into the tables, null or a default when a row is absent, while required values also log
 * the gap. Spawning goes through GetItem, which checks an id against its item type before asking
 * the object pool. Random draws use a shared weighted pick.
 */
#include "game/core/Managers/GameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/AttributionSdk.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Item/Item.h"
#include "packages/ads/AdManager.h"
#include "packages/core/EventManager/EventManager.h"
#include "packages/remoteconfig/RemoteConfigManager.h"

namespace Tarnwick {

namespace EngineLog = engine::EngineLog;
using engine::Random;
using engine::Vector3;

namespace {
// The returned pointer aims into the vector itself, so it stays valid only while that table is
// neither resized nor replaced. With duplicate keys the earlier row wins.
template <class Row, class Pred>
const Row* First(const std::vector<Row>& rows, Pred pred) {
    for (const auto& row : rows)
        if (pred(row)) return &row;
    return nullptr;
}
// A row the authored data must hold: its absence is a data fault, reported every time.
template <class... Args>
void MissingRow(fmt::format_string<Args...> f, Args&&... args) {
    EngineLog::Error("[GameManager] " + fmt::format(f, std::forward<Args>(args)...));
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Life

void GameManager::Init() {
    // Both owned objects are empty before this point, which is why the other lifecycle methods
    // test them before use.
    processManager_ = std::make_unique<Ostrel::Core::ProcessManager>();
    InitPlayerProfile();
    engine::ApplicationSettings::SetTargetFrameRate(60);
    // The switch is on engine::Debug, which SpawnRewards uses for its warning about a failed item;
    // missing rows are reported through EngineLog instead.
    engine::Debug::SetLogEnabled(false);
}

// Assigning a new profile destroys the previous one, so a pointer obtained earlier from
// PlayerProfile() must not be kept across this call.
void GameManager::InitPlayerProfile() { playerProfile_ = std::make_unique<PlayerProfiles>(); }

void GameManager::Start() {
    engine::ApplicationSettings::SetTargetFrameRate(60);
    // The tables are in place by now; a saved level beyond them reads as the last one.
    if (playerProfile_ && !data.rawCampFireData.rawCampFires.empty()) playerProfile_->BoundCampfireLevel(LastCampfireLevel());
    // The flag keeps a repeated Start from registering the listener twice, which would report each
    // ad payment more than once.
    if (!subscribed_) {
        Ostrel::Core::EventManager::Instance().AddListener<Vantor::Ads::AdsRevPaidEvent>(this, &GameManager::OnAdsRevPaid);
        subscribed_ = true;
    }
}

void GameManager::OnDestroy() {
    // The bus outlives this component; it must not keep calling into it.
    if (subscribed_)
        Ostrel::Core::EventManager::Instance().RemoveListener<Vantor::Ads::AdsRevPaidEvent>(this,
                                                                                          &GameManager::OnAdsRevPaid);
    // With the flag cleared, a second call removes nothing and a later Start can subscribe again.
    subscribed_ = false;
}

void GameManager::Update() {
    if (processManager_) processManager_->UpdateProcesses(engine::Time::deltaTime());
}

void GameManager::OnApplicationPause(bool pauseStatus) {
    // Saving happens only on the way into a pause, while the process manager is told of both the
    // pause and the resume.
    if (pauseStatus && playerProfile_) playerProfile_->Save();
    if (processManager_) processManager_->PauseProcesses(pauseStatus);
}

void GameManager::OnApplicationQuit() {
    if (playerProfile_) playerProfile_->Save();
    // The game controller can be absent at quit; the profile has already been saved by then.
    GameController* hub = GameController::Instance();
    if (hub && hub->productManager) hub->productManager->SaveData();
}

void GameManager::OnAdsRevPaid(Vantor::Ads::AdsRevPaidEvent& e) {
    engine::AdRevenueRecord record;
    record.adPlatform = engine::AttributionSdk::kAdRevenueSourceMediation;
    // The amount is forwarded unconverted, so the event's revenue has to be in US dollars already.
    record.currency = "USD";
    record.revenue = e.info.revenue;
    record.adUnitId = e.adUnitId;
    record.networkName = engine::AttributionSdk::kAdRevenueSourceMediation;
    // The placement field carries the name of the ad type, not the placement string given to
    // ShowInterstitialAds.
    record.placementId = Vantor::Ads::ToString(e.adsType);
    engine::AttributionSdk::TrackAdRevenue(record);
}

void GameManager::GetRemoteConfig() {
    auto* rc = Ostrel::RemoteConfig::RemoteConfigManager::Instance();
    // Until the remote data is flagged as received, this does nothing and the configuration keeps
    // its present values, so a call made too early has to be repeated.
    if (rc && rc->remoteConfigData && rc->remoteConfigData->isGetRemoteConfig) data.gameConfig.GetRemoteConfig();
}

void GameManager::ShowInterstitialAds(const std::string& placement) {
    // The start level itself already shows ads: with inter_start_level at 3, level 2 is skipped
    // and level 3 goes through. Without a profile no ad is requested.
    if (!playerProfile_ || playerProfile_->Level < data.gameConfig.inter_start_level) return;
    if (auto* ads = Vantor::Ads::AdManager::Instance()) ads->ShowInterstitialAds(placement);
}

// ---------------------------------------------------------------------------------------------
// Classification

bool GameManager::isGun(GlobalItemID id) {
    // This test and the two below rest on the numeric values of GlobalItemID, in adjoining ranges
    // with both ends included: 66 still passes here, while 67 belongs to isAmmo and 70 to isFL.
    // Renumbering the enum or inserting an id in between means changing these bounds.
    auto v = static_cast<int>(id);
    return v >= 61 && v <= 66;
}
bool GameManager::isAmmo(GlobalItemID id) {
    auto v = static_cast<int>(id);
    return v >= 67 && v <= 69;
}
bool GameManager::isFL(GlobalItemID id) {
    auto v = static_cast<int>(id);
    return v >= 70 && v <= 72;
}

bool GameManager::itemIsShield(GlobalItemID id) const {
    // An id that is no weapon is simply not a shield; an error is logged only for a real weapon
    // without a row.
    auto w = IdConverter::TryConvert<WeaponID>(id);
    return w && itemIsShield(*w);
}
bool GameManager::itemIsShield(WeaponID id) const {
    // None is answered before the lookup so that asking about no weapon does not log a missing
    // row.
    if (id == WeaponID::None) return false;
    const RawWP* row = GetWeaponData(id);
    if (!row) {
        MissingRow("no weapon row for {}", ToString(id));
        return false;
    }
    // A shield is recognised by its numbers, not by a list of ids: no damage, some hit points and
    // no chopping power. A row with Damage 0, HP 50 and both chop values 0 qualifies; giving it
    // Damage 1 would stop it being a shield.
    return row->Damage == 0 && row->HP > 0 && row->SmallTreeChop == 0 && row->BigTreeChop == 0;
}
bool GameManager::itemIsAxe(GlobalItemID id) const {
    auto w = IdConverter::TryConvert<WeaponID>(id);
    return w && itemIsAxe(*w);
}
bool GameManager::itemIsAxe(WeaponID id) const {
    if (id == WeaponID::None) return false;
    const RawWP* row = GetWeaponData(id);
    if (!row) {
        MissingRow("no weapon row for {}", ToString(id));
        return false;
    }
    // An axe needs damage, no hit points and at least 1 on small trees; 0 on big trees is
    // accepted, so an axe limited to small trees still counts. Since shields need Damage 0, no row
    // can be both.
    return row->Damage > 0 && row->HP == 0 && row->SmallTreeChop >= 1 && row->BigTreeChop >= 0;
}

bool GameManager::ItemInBagPanel(GlobalItemID id) {
    return IdConverter::IsWeaponID(id) || IdConverter::IsFlashID(id) || IdConverter::IsContructionID(id);
}

bool GameManager::canExtract(GlobalItemID id) const {
    if (!IdConverter::IsTradingItemID(id)) return false;
    const RawTradingItem* row = GetTradingData(id);
    // A trading item without a row counts as not extractable, and nothing is logged.
    return row && row->CanExtract;
}

// ---------------------------------------------------------------------------------------------
// Row lookups

const RawEnemy* GameManager::GetEnemyData(EnemyID id) const {
    return First(data.rawEnemyData.rawEnemys, [&](const RawEnemy& r) { return r.EnemyID == id; });
}
const RawBag* GameManager::GetBagData(GlobalItemID id) const {
    return First(data.rawBagData.rawBags, [&](const RawBag& r) { return r.BagID == id; });
}
const RawFood* GameManager::GetFoodData(GlobalItemID id) const {
    auto f = IdConverter::TryConvert<FoodID>(id);
    // An id from another family ends here without a scan. The caller gets the same null as for a
    // food without a row and cannot tell the two apart.
    if (!f) return nullptr;
    return First(data.rawFoodData.rawFoods, [&](const RawFood& r) { return r.FoodID == *f; });
}
const RawWP* GameManager::GetWeaponData(GlobalItemID id) const {
    auto w = IdConverter::TryConvert<WeaponID>(id);
    // Both overloads end in the same scan, so a weapon gives the same row whether asked for by its
    // global or its weapon id.
    return w ? GetWeaponData(*w) : nullptr;
}
const RawWP* GameManager::GetWeaponData(WeaponID id) const {
    return First(data.rawWeaponData.rawWPs, [&](const RawWP& r) { return r.WeaponID == id; });
}
const RawFuel* GameManager::GetFuelData(GlobalItemID id) const {
    auto f = IdConverter::TryConvert<FuelID>(id);
    if (!f) return nullptr;
    return First(data.rawFuelData.rawFuels, [&](const RawFuel& r) { return r.FuelID == *f; });
}
const RawTradingItem* GameManager::GetTradingData(GlobalItemID id) const {
    auto t = IdConverter::TryConvert<TradingItemID>(id);
    if (!t) return nullptr;
    return First(data.RawTradingItemData.rawTradingItems, [&](const RawTradingItem& r) { return r.TradingItemID == *t; });
}
const RawProduct* GameManager::GetProductData(ProductID id) const {
    return First(data.rawProductData.rawProducts, [&](const RawProduct& r) { return r.productID == id; });
}
const RawContruction* GameManager::GetContructionData(ProductID id) const {
    return First(data.rawContructionData.rawContructions, [&](const RawContruction& r) { return r.ProductID == id; });
}
const RawFlashlight* GameManager::GetFlashlightData(FlashLightID id) const {
    return First(data.rawFlashlightData.rawFlashlights, [&](const RawFlashlight& r) { return r.FlashlightID == id; });
}
const RawChestSpawnLimit* GameManager::GetSpawnLimit(int level) const {
    return First(data.rawChestSpawnLimitData.rawChestSpawnLimits,
                 [&](const RawChestSpawnLimit& r) { return r.WallGroupLevel == level; });
}
const RawChest* GameManager::GetChestData(ChestType type) const {
    return First(data.rawChestData.rawChests, [&](const RawChest& r) { return r.ChestType == type; });
}
const RawDaySpecialEvent* GameManager::GetDaySpecialEvent(int day) const {
    // Only the first event of a day is found here; GetAllDataOfSpecificSpecialEvent searches the
    // other way, from an event to all its rows.
    return First(data.rawDaySpecialEventData.rawDaySpecialEvents, [&](const RawDaySpecialEvent& r) { return r.Day == day; });
}
const RawDayWeather* GameManager::GetWeatherData(int day) const {
    return First(data.rawDayWeatherData.rawDayWeathers, [&](const RawDayWeather& r) { return r.Day == day; });
}
const RawTree* GameManager::GetTreeData(TreeSize size) const {
    // The size is used as an index, so the row order must follow the enum. The unsigned cast turns
    // a negative value into a huge one, letting the single comparison below reject both ends.
    auto i = static_cast<std::size_t>(size);
    if (i >= data.rawTreeData.rawTrees.size()) {
        MissingRow("no tree row for {}", ToString(size));
        return nullptr;
    }
    return &data.rawTreeData.rawTrees[i];
}

// ---------------------------------------------------------------------------------------------
// Values

int GameManager::GetHeatAmount(FuelID id) const {
    // A row may itself hold 0, so the returned number does not show whether the row was there;
    // only the logged error does. The value getters below work the same way.
    if (auto* r = First(data.rawFuelData.rawFuels, [&](const RawFuel& f) { return f.FuelID == id; })) return r->HeatAmount;
    MissingRow("no fuel row for {}", ToString(id));
    return 0;
}
int GameManager::GetRawExp(EventExpID id) const {
    if (auto* r = First(data.rawExpData.rawExps, [&](const RawExp& e) { return e.EventExpID == id; })) return r->ExpGain;
    MissingRow("no experience row for {}", ToString(id));
    return 0;
}
// Levels past the last authored one also give 0, which a caller must not take for an experience
// goal already met.
int GameManager::GetRawLevel(int level) const {
    if (auto* r = First(data.rawLevelData.rawLevels, [&](const RawLevel& l) { return l.Level == level; })) return r->RequireExp;
    MissingRow("no level row for level {}", level);
    return 0;
}
int GameManager::GetWPRank(WeaponID id) const {
    if (auto* r = First(data.rawAIWeaponData.aIWeapons, [&](const AIWeapon& w) { return w.Type == id; })) return r->Rank;
    MissingRow("no bot weapon row for {}", ToString(id));
    return 0;
}
int GameManager::TreeRate(int level) const {
    if (auto* r = First(data.rawTreeSelectRateData.rawTreeSelectRates, [&](const rawTreeSelectRate& t) { return t.Level == level; }))
        return r->rate;
    MissingRow("no tree rate row for campfire level {}", level);
    return 0;
}
int GameManager::BushRate(int level) const {
    if (auto* r = First(data.rawBushSelectRateData.rawBushSelectRates, [&](const rawBushSelectRate& b) { return b.Level == level; }))
        return r->rate;
    MissingRow("no bush rate row for campfire level {}", level);
    return 0;
}

namespace {
// The campfire's level is read again at each step, as the bots' roll bound requires. The walk
// stops at the last authored level, whatever the saved level says, and the sum saturates.
template <class Rate>
int SumUpToCampfireLevel(Rate rate, int lastLevel) {
    GameController* hub = GameController::Instance();
    if (!hub || !hub->Campfire()) return 0;
    // The sum is 64 bits wide so that adding one more int rate cannot overflow before the clamp
    // brings it back into int range.
    std::int64_t sum = 0;
    // Levels run from 0 and both ends count, so level 0 needs a rate row too. With rates 5, 3 and
    // 2 for levels 0 to 2 and the campfire at level 1, the result is 8. The campfire is tested on
    // each pass because it is fetched anew each time.
    for (int level = 0; level <= lastLevel && hub->Campfire() && level <= hub->Campfire()->campfireLevel; ++level)
        sum = std::clamp<std::int64_t>(sum + rate(level), INT32_MIN, INT32_MAX);
    return static_cast<int>(sum);
}
}  // namespace

// The row count doubles as the highest level: five rows give 5. Adding or removing a row therefore
// moves both the bound Start puts on the saved level and the end of the tree and bush sums.
int GameManager::LastCampfireLevel() const { return static_cast<int>(data.rawCampFireData.rawCampFires.size()); }

int GameManager::GetMPForTree() const {
    return SumUpToCampfireLevel([this](int l) { return TreeRate(l); }, LastCampfireLevel());
}
int GameManager::GetMPForBush() const {
    return SumUpToCampfireLevel([this](int l) { return BushRate(l); }, LastCampfireLevel());
}

std::string GameManager::GetRandomName() const {
    const auto& names = data.nameAiData.nameAiCollections;
    // The empty list has to be caught first, as there would be no valid index to draw.
    if (names.empty()) return {};
    // The integer Range leaves out its upper bound, so passing the size still yields valid indexes
    // only, with the last name included.
    return names[static_cast<std::size_t>(Random::Range(0, static_cast<int>(names.size())))].Name;
}

int GameManager::GetBoosterDuration(BoosterType type) const {
    auto* r = First(data.rawBoosterData.rawBoosters, [&](const RawBooster& b) { return b.BoosterType == type; });
    // An unknown booster lasts 0 seconds, without a logged error.
    return r ? r->EffectDuration_InSecondsRealTime : 0;
}

int GameManager::GetChestMaxItemRewardQuantity(ChestType type) const {
    auto* r = First(data.rawChestRewardsData.rawChestRewardss, [&](const RawChestRewards& c) { return c.ChestType == type; });
    // Here -1 means the chest has no reward row, which keeps it distinct from an authored maximum
    // of 0. Only the chest's first row is consulted.
    return r ? r->MaxRewardQty : -1;
}

// Takes the minimum from the chest's first row and the maximum from its last, without comparing
// values, so the rows must be authored in ascending order. Rows of 0 to 49 and 50 to 99 give {0,
// 99}; a chest without rows gives {0, 0}.
std::array<int, 2> GameManager::GetChestMinMaxRate(ChestType type) const {
    std::array<int, 2> out{0, 0};
    bool first = true;
    for (const auto& r : data.rawChestRewardsData.rawChestRewardss) {
        if (r.ChestType != type) continue;
        if (first) out[0] = r.MinRateValue;
        first = false;
        out[1] = r.MaxRateValue;
    }
    return out;
}

GlobalItemID GameManager::GetItemIdBasedOnRate(ChestType type, int rolled) const {
    GlobalItemID id = GlobalItemID::None;
    // Both bounds are inclusive and the scan does not stop at a match, so where ranges overlap the
    // later row wins: with 1 to 50 and 50 to 100, a roll of 50 gives the second item. A roll that
    // falls in a gap gives None.
    for (const auto& r : data.rawChestRewardsData.rawChestRewardss)
        if (r.ChestType == type && r.MinRateValue <= rolled && rolled <= r.MaxRateValue) id = r.GlobalItemID;
    return id;
}

// The rows are copied, so the caller may keep or change the list without touching the table.
std::vector<RawDropRate> GameManager::GetDropsByEnemyID(EnemyID id) const {
    std::vector<RawDropRate> out;
    for (const auto& r : data.rawDropRateData.rawDropRates)
        if (r.EnemyID == id) out.push_back(r);
    return out;
}

std::vector<RawRequiredMaterial> GameManager::RequireMat(ProductID id) const {
    std::vector<RawRequiredMaterial> out;
    for (const auto& r : data.rawRequireMatData.rawRequiredMaterials)
        if (r.productID == id) out.push_back(r);
    return out;
}

// Cumulative: level 3 returns the products of level 3 and of every level below it.
// ProductsByNextCraftLevel returns those of exactly one level.
std::vector<RawProduct> GameManager::ProductsByCraftLevel(int level) const {
    std::vector<RawProduct> out;
    for (const auto& r : data.rawProductData.rawProducts)
        if (r.craftLevel <= level) out.push_back(r);
    return out;
}

std::vector<RawProduct> GameManager::ProductsByNextCraftLevel(int level) const {
    std::vector<RawProduct> out;
    for (const auto& r : data.rawProductData.rawProducts)
        if (r.craftLevel == level) out.push_back(r);
    return out;
}

const std::vector<RawDaySpecialEvent>& GameManager::GetAllDataOfSpecificSpecialEvent(SpecialEvent specialEvent) {
    // The returned reference is to this shared member, so the next call overwrites what an earlier
    // caller still holds; copy the list to keep it.
    result.clear();
    for (const auto& r : data.rawDaySpecialEventData.rawDaySpecialEvents)
        if (r.SpecialEvent == specialEvent) result.push_back(r);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Sprites

namespace {
// Works for any sprite table whose rows have an id field; get picks the sprite, as that field's
// name differs between tables.
template <class Row, class Key, class Get>
Sprite FindSprite(const std::vector<Row>& rows, Key key, Get get) {
    for (const auto& r : rows)
        if (r.id == key) return get(r);
    return {};
}
}  // namespace

Sprite GameManager::GetSprite(GlobalItemID id) const { return GetItemSprite(id); }
Sprite GameManager::GetItemSprite(GlobalItemID id) const {
    return FindSprite(data.spriteData.data, id, [](const ItemSprite& s) { return s.itemSprite; });
}
Sprite GameManager::GetIcon(IconType type) const {
    return FindSprite(data.spriteData.IconType, type, [](const IconSprite& s) { return s.itemSprite; });
}
Sprite GameManager::GetIcon(BuffStatsType type) const {
    return FindSprite(data.spriteData.BuffTypes, type, [](const BuffSprite& s) { return s.buffSprite; });
}
Sprite GameManager::GetAmmoSprite(AmmoType type) const {
    return FindSprite(data.spriteData.AmmoSprites, type, [](const AmmoSprite& s) { return s.ammoSprite; });
}
Sprite GameManager::GetBoosterSprite(BoosterType type) const {
    return FindSprite(data.spriteData.BoosterSprites, type, [](const BoosterSprite& s) { return s.boosterSprite; });
}

// ---------------------------------------------------------------------------------------------
// Ammunition

AmmoType GameManager::ConvertAmo(GlobalItemID gun) { return Hollowmere::AmmoProfiles::KindOfGun(gun); }

// Lists each ammunition kind once, in order of first appearance. The crate table can hold several
// rows per kind, one for each material of its cost, hence the check for repeats. The returned list
// is refilled by the next call.
const std::vector<AmmoType>& GameManager::GetAmmoTypes() {
    ammoTypes.clear();
    for (const auto& r : data.rawAmmoCrateData.rawAmmoCrates)
        if (std::find(ammoTypes.begin(), ammoTypes.end(), r.productID) == ammoTypes.end()) ammoTypes.push_back(r.productID);
    return ammoTypes;
}

int GameManager::GetAmmoIncrementAmount(AmmoType type) const {
    // The pack size is read from the first row of the kind, so a different AmmoPack on its later
    // rows has no effect.
    auto* r = First(data.rawAmmoCrateData.rawAmmoCrates, [&](const RawAmmoCrate& c) { return c.productID == type; });
    return r ? r->AmmoPack : 0;
}
int GameManager::GetAmmoIncrementAmount(GlobalItemID gun) const { return GetAmmoIncrementAmount(ConvertAmo(gun)); }

int GameManager::GetAmmoAmount(GlobalItemID gun) const {
    if (auto* r = First(data.rawAmmoPackData.rawAmmoPacks, [&](const RawAmmoPack& p) { return p.id == gun; })) return r->amount;
    MissingRow("no ammunition pack row for {}", ToString(gun));
    return 0;
}

void GameManager::AddAmmo(GlobalItemID gun) {
    if (!playerProfile_) return;
    AmmoType kind = ConvertAmo(gun);
    // A gun without an ammunition kind has no counter to set, so it ends here before a missing row
    // could be logged.
    if (kind == AmmoType::None) return;
    // Without the gun's row the counter keeps its rounds rather than being set to nothing.
    auto* row = First(data.rawAmmoPackData.rawAmmoPacks, [&](const RawAmmoPack& p) { return p.id == gun; });
    if (!row) {
        MissingRow("no ammunition pack row for {}", ToString(gun));
        return;
    }
    // The counter is set to the row's amount, not raised by it. The row is looked up above instead
    // of through GetAmmoAmount, whose 0 for a missing row would be stored as a real count.
    playerProfile_->ammoProfile.SetAmmo(kind, row->amount);
}

// Collects what one crate costs, material by material. If a material is listed twice for the same
// kind, the later quantity replaces the earlier one: 10 and then 15 gives 15, not 25.
std::map<GlobalItemID, int> GameManager::GetAmmoCost(AmmoType type) const {
    std::map<GlobalItemID, int> cost;
    for (const auto& r : data.rawAmmoCrateData.rawAmmoCrates)
        if (r.productID == type) cost[r.matID] = r.Qty;
    return cost;
}

// ---------------------------------------------------------------------------------------------
// Spawning and drawing

Item* GameManager::GetItem(GlobalItemID id, ItemType type, const Vector3& position) {
    auto wrongFamily = [&]() -> Item* {
        EngineLog::Errorf("[GameManager] {} is not an item of type {}", ToString(id), ToString(type));
        return nullptr;
    };
    // The type decides which family the id must convert to. A mismatch, such as a food id passed
    // with ItemType::Weapon, is logged and gives null without touching the pool.
    switch (type) {
        case ItemType::Weapon:
            if (auto w = IdConverter::TryConvert<WeaponID>(id)) return objectPool.GetWeapon(*w, position);
            return wrongFamily();
        case ItemType::Food:
            if (auto f = IdConverter::TryConvert<FoodID>(id)) return objectPool.GetFood(*f, position);
            return wrongFamily();
        case ItemType::Fuel:
            if (auto f = IdConverter::TryConvert<FuelID>(id)) return objectPool.GetFuel(*f, position);
            return wrongFamily();
        case ItemType::Trading:
            if (auto t = IdConverter::TryConvert<TradingItemID>(id)) return objectPool.GetTrading(*t, position);
            return wrongFamily();
        case ItemType::Other:
            if (auto o = IdConverter::TryConvert<OtherItemID>(id)) return objectPool.GetOtherItem(*o, position);
            return wrongFamily();
        // Types without a pool getter give null silently, so callers must test the result even
        // when no error was logged.
        default:
            return nullptr;
    }
}

void GameManager::GetDropItem(EnemyID id, int roll, const Vector3& position) {
    for (const auto& row : data.rawDropRateData.rawDropRates) {
        if (row.EnemyID != id) continue;
        // One roll is compared with every row of the enemy, so several items can drop together.
        // With rates 80 and 30, a roll of 25 drops both, 50 only the first and 90 nothing.
        if (row.Rate < roll) continue;
        // Each random value gets its own statement because C++ does not fix the order in which
        // function arguments are evaluated; drawing them inside the call could swap the values.
        float dx = Random::Range(-0.5f, 0.5f);
        float dz = Random::Range(-0.5f, 0.5f);
        Item* item = GetItem(row.ItemID, row.ItemType, position + Vector3(dx, 0, dz));
        // An item without a rigid body has already been placed; it just stays there without a
        // push.
        if (!item || !item->itemRb) continue;
        float rx = Random::Range(-1.0f, 1.0f);
        float rz = Random::Range(-1.0f, 1.0f);
        // The upward part is fixed at 1 while the sideways parts stay within 1, so the throw
        // always rises. For rx and rz both 1 the length is about 1.73, and the upward share after
        // scaling is about 0.58.
        Vector3 dir(rx, 1, rz);
        float len = dir.magnitude();
        dir = len > 1e-5f ? dir * (1.0f / len) : Vector3::zero();
        float strength = Random::Range(3.0f, 6.0f);
        item->itemRb->AddForce(dir * strength, engine::ForceMode::Impulse);
        float tx = Random::Range(-100.0f, 100.0f);
        float ty = Random::Range(-100.0f, 100.0f);
        float tz = Random::Range(-100.0f, 100.0f);
        item->itemRb->AddTorque(Vector3(tx, ty, tz), engine::ForceMode::Force);
    }
}

void GameManager::SpawnRewards(GlobalItemID id, int count, float offset, float spacing, float torqueForce) {
    GameController* hub = GameController::Instance();
    if (!hub || !hub->_pThirdPersonController) {
        EngineLog::Error("[RewardSystem] no player to spawn rewards in front of");
        return;
    }
    // The type follows from the id alone, so it is worked out once for the whole batch.
    ItemType type = IdConverter::GetItemType(id);
    engine::Transform* player = hub->_pThirdPersonController->transform();
    // The offset shifts the row sideways along the player's right, and the items start 5 units up.
    // Position and direction are read once, so the row stays straight.
    Vector3 base = player->position() + player->right() * offset + Vector3(0, 5, 0);
    Vector3 forward = player->forward();
    for (int i = 0; i < count; ++i) {
        // Items line up along the player's forward direction: a spacing of 2 puts them 0, 2 and 4
        // units ahead of the base point. A count of 0 or less spawns nothing.
        Item* item = GetItem(id, type, base + forward * (spacing * static_cast<float>(i)));
        if (!item) {
            engine::Debug::LogWarningFormat("[RewardSystem] Không spawn được item với ID={0}, Type={1}", ToString(id),
                                            ToString(type));
            // A failed item leaves its place in the row empty; the others keep their positions
            // because these depend on i alone.
            continue;
        }
        if (item->itemRb) {
            float x = Random::Range(-1.0f, 1.0f);
            float y = Random::Range(-1.0f, 1.0f);
            float z = Random::Range(-1.0f, 1.0f);
            item->itemRb->AddTorque(Vector3(x, y, z) * torqueForce, engine::ForceMode::Impulse);
        }
    }
}

namespace {
// Total weight, r from 0 to total - 1, the first row whose running sum exceeds r.
template <class Row, class Weight>
const Row* WeightedDraw(const std::vector<const Row*>& rows, Weight weight) {
    int total = 0;
    for (const Row* r : rows) total += weight(*r);
    // When the weights add up to nothing, no random number is drawn; pick stays 0, and with all
    // weights at zero the loop ends in null. Callers need their own fallback for that.
    int pick = total > 0 ? Random::Range(0, total) : 0;
    int running = 0;
    for (const Row* r : rows) {
        running += weight(*r);
        // With weights 2, 3 and 5 the total is 10: picks 0 and 1 take the first row, 2 to 4 the
        // second and 5 to 9 the third. The strict comparison keeps a zero-weight row from being
        // chosen, provided no weight is negative.
        if (running > pick) return r;
    }
    return nullptr;
}
}  // namespace

std::vector<RawLvBuff> GameManager::GetRandom3Buffs() const {
    // The two lists run in parallel: groups[i] holds the rows of types[i], so they must grow
    // together.
    std::vector<BuffStatsType> types;
    std::vector<std::vector<const RawLvBuff*>> groups;
    for (const auto& row : data.rawLvBuffData.rawLvBuffs) {
        auto it = std::find(types.begin(), types.end(), row.buffStatsType);
        if (it == types.end()) {
            types.push_back(row.buffStatsType);
            groups.emplace_back();
            groups.back().push_back(&row);
        } else {
            groups[static_cast<std::size_t>(it - types.begin())].push_back(&row);
        }
    }
    std::vector<std::pair<float, std::size_t>> keyed;
    // Giving every group a random key and sorting by it shuffles the groups. Each stat type thus
    // has the same chance of being offered, however many rows it has or how high their rates are.
    for (std::size_t i = 0; i < groups.size(); ++i) keyed.emplace_back(Random::value(), i);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<RawLvBuff> out;
    // One row is taken from each chosen group, so the buffs offered never share a stat type. With
    // fewer than three types in the table, the result is shorter than three.
    for (std::size_t k = 0; k < keyed.size() && k < 3; ++k) {
        const auto& group = groups[keyed[k].second];
        const RawLvBuff* row = WeightedDraw(group, [](const RawLvBuff& b) { return b.rate; });
        // If all rates in the group are zero the draw gives null and its last row is used. Every
        // group was created with a row in it, so back() is valid.
        out.push_back(row ? *row : *group.back());
    }
    return out;
}

CharacterType GameManager::GetRandomCharacterType() const {
    std::vector<const RawAIOutfit*> rows;
    // The loop must bind by reference: the stored addresses have to be those of the table rows,
    // not of a copy that ends with each pass.
    for (const auto& r : data.rawAIOutfit.rawAIOutfits) rows.push_back(&r);
    const RawAIOutfit* row = WeightedDraw(rows, [](const RawAIOutfit& o) { return o.Rate; });
    // An empty table, or one whose rates are all zero, gives the default character.
    return row ? row->CharacterType : CharacterType::Default_Boy;
}

}  // namespace Tarnwick
