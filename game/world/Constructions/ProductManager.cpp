/*
 * Holds two lists in memory, the placed constructions and the crafted amounts, and mirrors them to
 * the preference store as comma-separated integers. LoadData parses both texts and asks the object
 * pool to rebuild each construction. Registering, removing and counting change a list first and
 * then call SaveData, which writes both lists out again. Positions and angles are stored as
 * hundredths, so a reloaded value can differ slightly from the one registered.
 */
#include "game/world/Constructions/ProductManager.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Item/ContructionID.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Profiles/PlayerPrefsExtension.h"
#include "game/core/Profiles/PrefsFlushScope.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/core/Controllers/GameController.h"

namespace {

constexpr const char* kProductsKey = "PdM";
constexpr const char* kQuantitiesKey = "mQty";

// Empty pieces are kept, so "1,,2" gives three parts and a trailing comma adds an empty last one.
// The views point into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

// value x 100 in float, truncated toward zero and held inside the int range.
std::int32_t Fixed(float value) {
    // 1.25 is stored as 125, 0.019 as 1 and -1.5 as -150.
    const float scaled = value * ProductManager::PRECISION;
    // NaN fails both range comparisons below, so it has to be caught before the cast.
    if (std::isnan(scaled)) return 0;
    // Casting a float outside the int range is undefined, so the bounds are tested first.
    // 2147483648 is a power of two and exact in float, while the largest int is not.
    if (scaled >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (scaled < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(scaled);
}

// Ids from None upward are turned away before any conversion is tried.
bool IsContruction(ProductID id) {
    if (static_cast<int>(id) >= static_cast<int>(ProductID::None)) return false;
    return IdConverter::TryConvert<ContructionID>(IdConverter::ToGlobalID(id)).has_value();
}

// Only the low eight bits count: 257 reads as 1, and -1 as 255.
ProductID LowByte(std::int32_t value) { return static_cast<ProductID>(static_cast<std::uint8_t>(value & 0xFF)); }

}  // namespace

std::vector<ProductPos> ProductManager::ParseProducts(std::string_view text) {
    std::vector<ProductPos> list;
    if (text.empty()) return list;
    const auto parts = Split(text);
    // Five numbers make a record: id, x, y, z and turn. When the count is not a multiple of five,
    // there is no telling which record lost a piece, so the whole text is refused.
    if (parts.size() % 5 != 0) {
        engine::Debug::LogWarningFormat("[ProductManager] Data corrupted! parts.Length={0}, saveStr={1}", parts.size(), text);
        return list;
    }
    for (std::size_t i = 0; i < parts.size(); i += 5) {
        std::int32_t v[5];
        bool ok = true;
        // Stops at the first piece that does not parse. The later entries of v are then unset, and
        // they are read only when ok is still true.
        for (std::size_t k = 0; k < 5 && ok; ++k) ok = Tarnwick::PlayerPrefsExtension::TryParseInt32(parts[i + k], v[k]);
        // An id that names no construction could never be rebuilt; it is not carried on either.
        if (ok) ok = IsContruction(LowByte(v[0]));
        if (!ok) {
            engine::Debug::LogWarningFormat("[ProductManager] Invalid data at index {0}, skip", i);
            continue;
        }
        // The group "3,150,0,-250,9000" becomes id 3 at (1.5, 0, -2.5), turned 90 degrees.
        list.push_back({LowByte(v[0]),
                        {static_cast<float>(v[1]) / PRECISION, static_cast<float>(v[2]) / PRECISION,
                         static_cast<float>(v[3]) / PRECISION},
                        static_cast<float>(v[4]) / PRECISION});
    }
    return list;
}

std::vector<ProductMaxQuantity> ProductManager::ParseQuantities(std::string_view text) {
    std::vector<ProductMaxQuantity> list;
    if (text.empty()) return list;
    const auto parts = Split(text);
    if (parts.size() % 2 != 0)
        engine::Debug::LogWarningFormat("[ProductManager] Odd quantity list, last piece dropped: {0}", text);
    // Testing i + 1 leaves out an unpaired last piece: five pieces give two pairs. Pairs are
    // independent, so a bad one costs only itself.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::int32_t id = 0, amount = 0;
        if (!Tarnwick::PlayerPrefsExtension::TryParseInt32(parts[i], id) ||
            !Tarnwick::PlayerPrefsExtension::TryParseInt32(parts[i + 1], amount)) {
            engine::Debug::LogWarningFormat("[ProductManager] Invalid quantity at index {0}, skip", i);
            continue;
        }
        // A negative amount is read as 0, the same floor that RemoveQty keeps.
        list.push_back({LowByte(id), amount < 0 ? 0 : amount});
    }
    return list;
}

std::string ProductManager::FormatProducts(const std::vector<ProductPos>& list) {
    std::string out;
    for (const ProductPos& p : list) {
        if (!out.empty()) out += ',';
        out += fmt::format("{},{},{},{},{}", static_cast<int>(p.productID), Fixed(p.pos.x), Fixed(p.pos.y),
                           Fixed(p.pos.z), Fixed(p.rotY));
    }
    return out;
}

std::string ProductManager::FormatQuantities(const std::vector<ProductMaxQuantity>& list) {
    std::string out;
    for (const ProductMaxQuantity& q : list) {
        if (!out.empty()) out += ',';
        out += fmt::format("{},{}", static_cast<int>(q.productID), q.amount);
    }
    return out;
}

// Both lists are replaced, not added to. Without a GameManager the records are still loaded, but
// no object is built from them.
void ProductManager::LoadData() {
    products = ParseProducts(engine::PlayerPrefs::GetString(kProductsKey));
    productMaxQuantities = ParseQuantities(engine::PlayerPrefs::GetString(kQuantitiesKey));
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    if (!gm) return;
    for (const ProductPos& p : products) {
        const GlobalItemID id = IdConverter::ToGlobalID(p.productID);
        if (!gm->objectPool.GetContruction(id, p.pos, engine::Quaternion::Euler(0.0f, p.rotY, 0.0f)))
            engine::Debug::LogWarningFormat("[ProductManager] {0} could not be rebuilt; its record is kept", ToString(id));
    }
}

void ProductManager::SaveData() {
    Tarnwick::PrefsFlushScope scope;
    if (products.empty())
        engine::PlayerPrefs::DeleteKey(kProductsKey);
    else
        engine::PlayerPrefs::SetString(kProductsKey, FormatProducts(products));
    engine::PlayerPrefs::SetString(kQuantitiesKey, FormatQuantities(productMaxQuantities));
    Tarnwick::PrefsFlushScope::RequestFlush();
}

void ProductManager::RegisterProduct(ProductID id, const engine::Vector3& position, const engine::Quaternion& rotation) {
    // fmod keeps the sign, so -90 stays -90 and the next step makes it 270. A tiny negative angle
    // plus 360 can round up to exactly 360, which the last test turns into 0, keeping the stored
    // turn below 360.
    float yaw = std::fmod(rotation.eulerAngles().y, 360.0f);
    if (yaw < 0.0f) yaw += 360.0f;
    if (yaw >= 360.0f) yaw = 0.0f;
    products.push_back({id, position, yaw});
    SaveData();
    engine::Debug::LogFormat("[RegisterProduct] Added product: {0} at {1} rotY={2}. Total count: {3}", ToString(id),
                             position.ToString(), yaw, products.size());
}

// The match is by distance because a position that went through the store has lost anything finer
// than a hundredth. All records of this id closer than the tolerance are erased, not just the
// nearest, and a tolerance of 0 matches none.
void ProductManager::RemoveProduct(ProductID id, const engine::Vector3& position, float tolerance) {
    const std::size_t before = products.size();
    std::erase_if(products, [&](const ProductPos& p) {
        return p.productID == id && engine::Vector3::Distance(p.pos, position) < tolerance;
    });
    SaveData();
    engine::Debug::LogFormat("[RemoveProduct] Tried remove: {0} at {1} (tol={2}). Removed: {3}, Remaining: {4}",
                             ToString(id), position.ToString(), tolerance, before - products.size(), products.size());
}

// The pointer leads into the vector, so it holds only until the next push_back or reload. With
// duplicate ids the first entry is used.
ProductMaxQuantity* ProductManager::Find(ProductID id) {
    for (ProductMaxQuantity& q : productMaxQuantities)
        if (q.productID == id) return &q;
    return nullptr;
}

void ProductManager::AddQty(ProductID id) {
    if (ProductMaxQuantity* q = Find(id)) {
        // The count stays at the largest int instead of overflowing.
        q->amount = q->amount == std::numeric_limits<int>::max() ? q->amount : q->amount + 1;
    } else {
        productMaxQuantities.push_back({id, 1});
        engine::Debug::LogFormat("[AddQty] Created new entry for {0}, amount=1", ToString(id));
    }
    SaveData();
}

void ProductManager::RemoveQty(ProductID id) {
    // An amount of 0 stays 0, and an id without an entry gets none.
    if (ProductMaxQuantity* q = Find(id)) q->amount = q->amount - 1 < 0 ? 0 : q->amount - 1;
    SaveData();
}

// With a MaxQty of 3, an amount of 2 allows another craft and 3 does not. Asking about an unknown
// id also adds an entry of 0 in memory, which goes to the store with the next SaveData.
bool ProductManager::MaxQuanty(ProductID id) {
    int amount = 0;
    if (ProductMaxQuantity* q = Find(id))
        amount = q->amount;
    else
        productMaxQuantities.push_back({id, 0});
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    const RawContruction* row = gm ? gm->GetContructionData(id) : nullptr;
    if (!row) {
        engine::Debug::LogWarningFormat("[ProductManager] no construction row for {0}; crafting allowed", ToString(id));
        return true;
    }
    return amount < row->MaxQty;
}

void ProductManager::HackContruction() {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    ::PlayerInventory* inventory = hub ? hub->PlayerInventory() : nullptr;
    if (!inventory) return;
    // Counts from 0 up to None, so None must stay behind the ids that are to be handed out.
    for (int c = 0; c < static_cast<int>(ContructionID::None); ++c) {
        const GlobalItemID id = IdConverter::ToGlobalID(static_cast<ContructionID>(c));
        inventory->AddContruction(std::make_shared<Tarnwick::InventoryItem>(Tarnwick::InventoryItem{ItemType::Product, id, 10}));
    }
}
