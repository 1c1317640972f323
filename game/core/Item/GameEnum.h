#pragma once
// Run-time member names for the game's enumerations. Items of different families are joined by
// member name, saved lists accept names, and placement and analytics names are built from them,
// so every enumeration is declared once through GAME_ENUM from an X-macro list of
// (member, value) pairs; the same list yields the enum and its name table.
//
//   #define GAME_FUEL_ID_MEMBERS(X) X(Log, 0) X(OldChair, 1) ...
//   GAME_ENUM(FuelID, std::uint8_t, GAME_FUEL_ID_MEMBERS)
//
// The generated functions are found by argument-dependent lookup, so GAME_ENUM works inside
// any namespace. Members must be listed in ascending value order (checked at compile time).
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

namespace GameEnumDetail {
template <class E, std::size_t N>
constexpr bool StrictlyAscending(const std::array<EnumEntry<E>, N>& entries) {
    for (std::size_t i = 1; i < N; ++i)
        if (!(static_cast<std::underlying_type_t<E>>(entries[i - 1].value) <
              static_cast<std::underlying_type_t<E>>(entries[i].value)))
            return false;
    return true;
}
}  // namespace GameEnumDetail

#define GAME_ENUM_MEMBER_(member, number) member = number,
#define GAME_ENUM_ENTRY_(member, number) ::EnumEntry<GameEnumSelf_>{GameEnumSelf_::member, #member},

#define GAME_ENUM(Type, Underlying, LIST)                                                        \
    enum class Type : Underlying { LIST(GAME_ENUM_MEMBER_) };                                    \
    constexpr auto GameEnumEntries(Type) noexcept {                                              \
        using GameEnumSelf_ = Type;                                                              \
        return std::to_array<::EnumEntry<Type>>({LIST(GAME_ENUM_ENTRY_)});                       \
    }                                                                                            \
    constexpr std::string_view GameEnumTypeName(Type) noexcept { return #Type; }                \
    static_assert(::GameEnumDetail::StrictlyAscending(GameEnumEntries(Type{})),                  \
                  #Type " members must be listed in ascending order without repeats")

template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires(E e) {
    GameEnumEntries(e);
    GameEnumTypeName(e);
};

template <ReflectedEnum E>
inline constexpr auto kEnumEntries = GameEnumEntries(E{});

// Members in ascending order of value.
template <ReflectedEnum E>
constexpr std::span<const EnumEntry<E>> EnumEntries() noexcept {
    return kEnumEntries<E>;
}

// The enumeration's own name ("FuelID").
template <ReflectedEnum E>
constexpr std::string_view EnumTypeName() noexcept {
    return GameEnumTypeName(E{});
}

// The member's name; empty for a value that names no member (a bad saved number, say).
template <ReflectedEnum E>
constexpr std::string_view EnumName(E value) noexcept {
    using U = std::underlying_type_t<E>;
    const auto& entries = kEnumEntries<E>;
    auto it = std::lower_bound(entries.begin(), entries.end(), value, [](const EnumEntry<E>& e, E v) {
        return static_cast<U>(e.value) < static_cast<U>(v);
    });
    if (it != entries.end() && it->value == value) return it->name;
    return {};
}

template <ReflectedEnum E>
constexpr bool IsDefined(E value) noexcept {
    return !EnumName(value).empty();
}

// The member's name, or the decimal number for a value that names no member, so that a
// join by name on such a value fails cleanly instead of matching something.
template <ReflectedEnum E>
std::string ToString(E value) {
    if (auto name = EnumName(value); !name.empty()) return std::string(name);
    return std::to_string(+static_cast<std::underlying_type_t<E>>(value));
}

// Exact, case-sensitive member name; no numbers.
template <ReflectedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) noexcept {
    for (const auto& e : kEnumEntries<E>)
        if (e.name == name) return e.value;
    return std::nullopt;
}

template <ReflectedEnum E>
constexpr bool TryParse(std::string_view name, E& out) noexcept {
    if (auto v = ParseEnum<E>(name)) {
        out = *v;
        return true;
    }
    return false;
}
