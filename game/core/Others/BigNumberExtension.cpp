#include "game/core/Others/BigNumberExtension.h"

#include <algorithm>

#include "engine/core/Debug.h"

const std::array<std::string_view, 31> BigNumberExtension::suffixes = {
    "",   "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj", "ak",
    "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az"};

std::string BigNumberExtension::ToReadableString(std::int32_t number, std::int32_t decimalPlaces) {
    if (number < 1000) return std::to_string(number);
    // A text of millions of zeros is nobody's number.
    if (decimalPlaces > kMaxDecimalPlaces) {
        engine::EngineLog::Warningf("[BigNumberExtension] {} decimal places; {} are shown", decimalPlaces, kMaxDecimalPlaces);
        decimalPlaces = kMaxDecimalPlaces;
    }
    // The suffix by comparison: a logarithm can land just below a power of ten.
    const int k = number >= 1'000'000'000 ? 3 : number >= 1'000'000 ? 2 : 1;
    std::int64_t divisor = 1;
    for (int i = 0; i < 3 * k; ++i) divisor *= 10;
    // Past nine digits the quotient is exact (the divisor is at most 10^9): the rest are zeros.
    const int digits = std::clamp(decimalPlaces, 0, 9);
    std::int64_t scale = 1;
    for (int i = 0; i < digits; ++i) scale *= 10;
    const std::int64_t rounded = (static_cast<std::int64_t>(number) * scale + divisor / 2) / divisor;
    std::string text = std::to_string(rounded / scale);
    if (decimalPlaces > 0) {
        std::string fraction = std::to_string(rounded % scale);
        text += '.';
        if (digits > 0) text.append(static_cast<std::size_t>(digits) - fraction.size(), '0').append(fraction);
        text.append(static_cast<std::size_t>(decimalPlaces - digits), '0');
    }
    text += suffixes[static_cast<std::size_t>(k)];
    return text;
}
