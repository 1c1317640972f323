#pragma once
// Big numbers as texts: digits grouped by commas while short enough, else a few digits and a
// unit (1.23 M, 4.5 AA).
#include <string>
#include <string_view>

#include "packages/core/Utils/BigInteger.h"
#include "packages/core/Utils/NumberLengthType.h"

namespace Ostrel::Core {

class NumberConverter {
public:
    static constexpr int baseCount = 26;
    static constexpr int offset = 65;  // 'A'

    static std::string ToStringN0(const BigInteger& bigInt, NumberLengthType lengthType);
    static int GetMaxLength(NumberLengthType lengthType);
    // Counts every character, a leading minus included: meant for non-negative numbers.
    static std::string FormatBigNumberWithComma(std::string_view text);
    static std::string FormatBigNumberToWord(int length, const BigInteger& number);
    static std::string GetUnit(int a);
    // 0 AA, 25 ZZ, 26 AAA; nothing for a negative number.
    static std::string ConvertToString(int number);

    // The "#,###,##0.##" pattern with invariant separators: at most `maxDecimals` decimals,
    // trailing zeros dropped. The value is first taken to `significantDigits` digits (7 suit a
    // float), then rounded half away from zero at the last decimal kept: 0.125 gives 0.13.
    static std::string FormatGrouped(double value, int maxDecimals, int significantDigits = 7);
};

}  // namespace Ostrel::Core
