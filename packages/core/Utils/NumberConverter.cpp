/*
 * Turns a big integer into a short text. The length of its decimal form, held against the limit
 * for the length type, decides between comma groups and a scaled number with a unit. The scaled
 * path divides the integer down to a few digits before going to floating point, then leaves
 * rounding to FormatGrouped and the suffix to GetUnit. FormatGrouped works on decimal digits as
 * text and shares the comma grouping.
 */
#include "packages/core/Utils/NumberConverter.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Ostrel::Core {

std::string NumberConverter::ToStringN0(const BigInteger& bigInt, NumberLengthType lengthType) {
    std::string text = bigInt.ToString();
    const int length = static_cast<int>(text.size());
    if (length <= GetMaxLength(lengthType)) return FormatBigNumberWithComma(text);
    return FormatBigNumberToWord(length, bigInt);
}

int NumberConverter::GetMaxLength(NumberLengthType lengthType) {
    switch (lengthType) {
        case NumberLengthType::Medium: return 6;
        case NumberLengthType::Long: return 9;
        case NumberLengthType::VeryLong: return 12;
        // Short and values outside the enum end here.
        default: return 3;
    }
}

std::string NumberConverter::FormatBigNumberWithComma(std::string_view text) {
    if (text.size() <= 3) return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 3);
    // head is the size of the first, incomplete group. For "1234567" it is 1, so commas go before
    // indexes 1 and 4: 1,234,567. With head 0, the i > 0 test prevents a leading comma.
    const std::size_t head = text.size() % 3;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && (i + 3 - head) % 3 == 0) out += ',';
        out += text[i];
    }
    return out;
}

std::string NumberConverter::FormatBigNumberToWord(int length, const BigInteger& number) {
    int u = length / 3;
    // A full group of three stays in the lower unit: 123456 has length 6, so u drops from 2 to 1
    // and the result is about 123.45 K, not 0.12 M.
    if (length % 3 == 0 && length > 5) --u;
    // The division leaves two digits more than the unit needs, and a / 100 turns them into
    // decimals. For 1234567, u is 2, dividing by 10^4 leaves about 123, and the text is 1.23 M.
    const float a = number.DivideByPowerOfTen(3 * u - 2).ToFloat();
    return FormatGrouped(a / 100, 2) + " " + GetUnit(u);
}

std::string NumberConverter::GetUnit(int a) {
    // Past the table the units continue in letters, so no magnitude runs off its end.
    static constexpr std::array<const char*, 4> units = {"K", "M", "B", "T"};
    if (a >= 1 && a <= static_cast<int>(units.size())) return units[static_cast<std::size_t>(a - 1)];
    // Unit 5, the first after T, becomes number 0, which is AA. A unit below 1 gives a negative
    // number and so an empty text.
    return ConvertToString(a - 5);
}

std::string NumberConverter::ConvertToString(int number) {
    if (number < 0) return {};
    const int q = number / baseCount;
    const char letter = static_cast<char>(offset + (number - baseCount * q));
    // One letter is repeated, and each full round of 26 adds another copy: 1 is BB, 27 is BBB.
    return std::string(static_cast<std::size_t>(q + 2), letter);
}

std::string NumberConverter::FormatGrouped(double value, int maxDecimals, int significantDigits) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
    if (maxDecimals < 0) maxDecimals = 0;
    if (significantDigits < 1) significantDigits = 1;
    const bool negative = std::signbit(value);
    // d.dddddde+X: the value correctly rounded to its significant digits.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significantDigits - 1, std::fabs(value));
    std::string digits;
    const char* p = buf;
    // Taking digits alone skips the decimal separator, whichever one the C locale prints.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;

    int point = exponent + 1;  // digits before the decimal point
    // 0.00123 has exponent -3, so point is -2: two zeros go in front and the digits then start
    // right after the decimal point.
    if (point < 0) {
        digits.insert(0, static_cast<std::size_t>(-point), '0');
        point = 0;
    }
    const std::size_t keep = static_cast<std::size_t>(point + maxDecimals);
    if (keep < digits.size()) {
        // The first dropped digit decides the rounding, and the carry runs left through nines.
        // 0.999 at two decimals keeps "99", which becomes "00"; the inserted 1 and the moved point
        // give 1.
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up) {
            std::size_t i = digits.size();
            while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else {
                ++digits[i - 1];
            }
        }
    }
    // Large values have fewer digits than places: 1e10 gives 7 digits for 11 places. Without the
    // padding the second substr below would throw.
    if (digits.size() < static_cast<std::size_t>(point)) digits.append(static_cast<std::size_t>(point) - digits.size(), '0');

    std::string whole = digits.substr(0, static_cast<std::size_t>(point));
    std::string fraction = digits.substr(static_cast<std::size_t>(point));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.empty() ? 0 : whole.size() - 1));
    if (whole.empty()) whole = "0";
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();

    std::string out;
    // A negative value that rounded to nothing, such as -0.001 at two decimals, prints 0 and not
    // -0.
    if (negative && (whole != "0" || !fraction.empty())) out += '-';
    out += FormatBigNumberWithComma(whole);
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

}  // namespace Ostrel::Core
