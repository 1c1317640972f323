#pragma once
// Short number texts with a thousands suffix: 1500 becomes "1.5K".
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class BigNumberExtension {
public:
    BigNumberExtension() = delete;

    // Below 1000 (negatives included) the plain number; otherwise the value in thousands,
    // millions or thousand millions with `decimalPlaces` digits, halves rounded away from zero.
    static std::string ToReadableString(std::int32_t number, std::int32_t decimalPlaces);
    static constexpr std::int32_t kMaxDecimalPlaces = 20;

private:
    static const std::array<std::string_view, 31> suffixes;
};
