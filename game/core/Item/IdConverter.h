#pragma once
// Joins the global item identifier and the family identifiers by member name, never by number:
// `Log` is 22 in GlobalItemID, 0 in FuelID and 49 in ProductID.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

#include "game/core/Item/BagID.h"
#include "game/core/Item/ContructionID.h"
#include "game/core/Item/FlashLightID.h"
#include "game/core/Item/FoodID.h"
#include "game/core/Item/FuelID.h"
#include "game/core/Item/GameEnum.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"
#include "game/core/Item/OtherItemID.h"
#include "game/core/Item/ProductID.h"
#include "game/core/Item/TradingItemID.h"
#include "game/core/Item/WeaponID.h"

namespace IdConverterDetail {
// For every value of From, the value of To with the same member name, or -1.
template <ReflectedEnum From, ReflectedEnum To>
    requires(sizeof(From) == 1 && sizeof(To) == 1)
constexpr std::array<int, 256> BuildNameJoin() {
    std::array<int, 256> join{};
    join.fill(-1);
    for (const auto& from : EnumEntries<From>())
        for (const auto& to : EnumEntries<To>())
            if (from.name == to.name) {
                join[static_cast<std::size_t>(from.value)] = static_cast<int>(to.value);
                break;
            }
    return join;
}

template <ReflectedEnum From, ReflectedEnum To>
inline constexpr auto kNameJoin = BuildNameJoin<From, To>();
}  // namespace IdConverterDetail

template <class E>
concept ItemFamilyID = std::is_same_v<E, WeaponID> || std::is_same_v<E, FoodID> || std::is_same_v<E, FuelID> ||
                       std::is_same_v<E, TradingItemID> || std::is_same_v<E, OtherItemID> ||
                       std::is_same_v<E, BagID> || std::is_same_v<E, ProductID> ||
                       std::is_same_v<E, ContructionID> || std::is_same_v<E, FlashLightID>;

class IdConverter {
public:
    IdConverter() = delete;

    // Each throws std::invalid_argument "<id> is not a <Family>" when the family has no member
    // of that name; callers establish the family first (by ItemType or an Is... test).
    static WeaponID ToWeaponID(GlobalItemID id) { return ConvertEnum<WeaponID>(id); }
    static FoodID ToFoodID(GlobalItemID id) { return ConvertEnum<FoodID>(id); }
    static FuelID ToFuelID(GlobalItemID id) { return ConvertEnum<FuelID>(id); }
    static OtherItemID ToOtherID(GlobalItemID id) { return ConvertEnum<OtherItemID>(id); }
    static TradingItemID ToTradingItemID(GlobalItemID id) { return ConvertEnum<TradingItemID>(id); }
    static BagID ToBagID(GlobalItemID id) { return ConvertEnum<BagID>(id); }
    static ProductID ToProductID(GlobalItemID id) { return ConvertEnum<ProductID>(id); }
    static ContructionID ToContructionID(GlobalItemID id) { return ConvertEnum<ContructionID>(id); }
    static FlashLightID ToFlashID(GlobalItemID id) { return ConvertEnum<FlashLightID>(id); }

    static bool IsWeaponID(GlobalItemID id) { return IsEnum<WeaponID>(id); }
    static bool IsFoodID(GlobalItemID id) { return IsEnum<FoodID>(id); }
    static bool IsFuelID(GlobalItemID id) { return IsEnum<FuelID>(id); }
    static bool IsOtherID(GlobalItemID id) { return IsEnum<OtherItemID>(id); }
    static bool IsTradingItemID(GlobalItemID id) { return IsEnum<TradingItemID>(id); }
    static bool IsBagID(GlobalItemID id) { return IsEnum<BagID>(id); }
    static bool IsProductID(GlobalItemID id) { return IsEnum<ProductID>(id); }
    static bool IsFlashID(GlobalItemID id) { return IsEnum<FlashLightID>(id); }
    static bool IsContructionID(GlobalItemID id) { return IsEnum<ContructionID>(id); }

    // Never gives Product: constructions, benches and the like are not in the map and give None.
    static ItemType GetItemType(GlobalItemID id);

    // Any value: an enumeration value gives the GlobalItemID member of the same name; anything
    // else (a plain number, text, nullptr) and a name GlobalItemID lacks give None.
    template <class T>
    static GlobalItemID ToGlobalID(const T& value) {
        using V = std::remove_cvref_t<T>;
        if constexpr (ReflectedEnum<V>) {
            if constexpr (sizeof(V) == 1) {
                int g = IdConverterDetail::kNameJoin<V, GlobalItemID>[static_cast<std::size_t>(value)];
                return g < 0 ? GlobalItemID::None : static_cast<GlobalItemID>(g);
            } else {
                std::string_view name = EnumName(value);
                if (name.empty()) return GlobalItemID::None;
                return ParseEnum<GlobalItemID>(name).value_or(GlobalItemID::None);
            }
        } else {
            return GlobalItemID::None;
        }
    }

    // The conversion without the throw, for code that cannot know the family beforehand
    // (authored or saved values).
    template <ItemFamilyID F>
    static std::optional<F> TryConvert(GlobalItemID id) {
        int v = IdConverterDetail::kNameJoin<GlobalItemID, F>[static_cast<std::size_t>(id)];
        if (v < 0) return std::nullopt;
        return static_cast<F>(v);
    }

private:
    template <ItemFamilyID F>
    static F ConvertEnum(GlobalItemID id) {
        if (auto v = TryConvert<F>(id)) return *v;
        ThrowNotA(id, EnumTypeName<F>());
    }

    template <ItemFamilyID F>
    static bool IsEnum(GlobalItemID id) {
        return TryConvert<F>(id).has_value();
    }

    [[noreturn]] static void ThrowNotA(GlobalItemID id, std::string_view family);

    // GlobalItemID -> ItemType, filled once, family by family (see the .cpp).
    static const std::array<ItemType, 256> _itemTypeMap;
};
