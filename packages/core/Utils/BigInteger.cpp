/*
 * Stores a number as base 10^9 limbs, so decimal text maps directly to limbs of nine digits. Trim
 * keeps two rules that the rest depends on: the top limb is never zero, and zero has no limbs and
 * no minus sign. Code that fills limbs_ directly must therefore end with Trim, or IsZero and the
 * comparisons give wrong answers.
 */
#include "packages/core/Utils/BigInteger.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Core {

BigInteger::BigInteger(std::int64_t value) {
    negative_ = value < 0;
    // Through unsigned so that the smallest int64 has a magnitude.
    std::uint64_t magnitude = negative_ ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    // 5000000001 becomes the limbs {1, 5}; zero skips the loop and leaves limbs_ empty.
    while (magnitude) {
        limbs_.push_back(static_cast<std::uint32_t>(magnitude % kBase));
        magnitude /= kBase;
    }
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The empty test comes after the sign is removed, so a lone "-" is rejected too.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    BigInteger out;
    // Cuts groups of nine digits from the end: "1234567890" gives 234567890, then 1.
    for (std::size_t end = text.size(); end > 0;) {
        const std::size_t begin = end >= 9 ? end - 9 : 0;
        std::uint32_t limb = 0;
        for (std::size_t i = begin; i < end; ++i) limb = limb * 10 + static_cast<std::uint32_t>(text[i] - '0');
        out.limbs_.push_back(limb);
        end = begin;
    }
    out.negative_ = negative;
    // Drops the limbs that leading zeros produce and turns "-0" into plain zero.
    out.Trim();
    return out;
}

BigInteger BigInteger::Pow(const BigInteger& value, int exponent) {
    BigInteger result(1);
    for (int i = 0; i < exponent; ++i) result *= value;
    return result;
}

std::string BigInteger::ToString() const {
    if (IsZero()) return "0";
    std::string out = negative_ ? "-" : "";
    out += std::to_string(limbs_.back());
    for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
        std::string part = std::to_string(limbs_[i]);
        // Lower limbs need their leading zeros back: {5, 1} prints as 1000000005, not 15.
        out.append(9 - part.size(), '0');
        out += part;
    }
    return out;
}

BigInteger BigInteger::DivideByPowerOfTen(int exponent) const {
    // A negative exponent multiplies instead: -2 means times 100.
    if (exponent <= 0) return *this * Pow(BigInteger(10), -exponent);
    std::string digits = ToString();
    const std::size_t sign = negative_ ? 1 : 0;
    const std::size_t count = digits.size() - sign;
    // With no digit left the quotient is zero. Returning here also guarantees that Parse below
    // gets at least one digit and yields a value.
    if (static_cast<std::size_t>(exponent) >= count) return BigInteger();
    // Cutting text rounds toward zero: -12345 with exponent 2 becomes -123.
    digits.resize(digits.size() - static_cast<std::size_t>(exponent));
    return *Parse(digits);
}

double BigInteger::ToDouble() const {
    double out = 0;
    // Works down from the top limb; each step may round, so large values are approximate.
    for (std::size_t i = limbs_.size(); i-- > 0;) out = out * kBase + limbs_[i];
    return negative_ ? -out : out;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    if (IsZero() || other.IsZero()) {
        *this = BigInteger();
        return *this;
    }
    std::vector<std::uint64_t> wide(limbs_.size() + other.limbs_.size(), 0);
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        // Runs past the end of other while a carry remains. cur is at most (10^9 - 1)^2 + 2 *
        // (10^9 - 1) = 10^18 - 1, which fits in 64 bits.
        for (std::size_t j = 0; j < other.limbs_.size() || carry; ++j) {
            std::uint64_t cur = wide[i + j] + carry;
            if (j < other.limbs_.size()) cur += std::uint64_t(limbs_[i]) * other.limbs_[j];
            wide[i + j] = cur % kBase;
            carry = cur / kBase;
        }
    }
    // limbs_ is replaced only after the loops, so multiplying a number by itself reads intact
    // input.
    limbs_.assign(wide.begin(), wide.end());
    negative_ = negative_ != other.negative_;
    Trim();
    return *this;
}

BigInteger BigInteger::operator-() const {
    BigInteger out = *this;
    // Zero keeps its positive sign, so it still equals other zeros in the memberwise ==.
    if (!out.IsZero()) out.negative_ = !out.negative_;
    return out;
}

std::strong_ordering BigInteger::operator<=>(const BigInteger& other) const {
    if (Sign() != other.Sign()) return Sign() <=> other.Sign();
    std::strong_ordering magnitude = std::strong_ordering::equal;
    // More limbs means a larger magnitude, which holds only because Trim removes zero limbs at the
    // top.
    if (limbs_.size() != other.limbs_.size()) {
        magnitude = limbs_.size() <=> other.limbs_.size();
    } else {
        for (std::size_t i = limbs_.size(); i-- > 0;)
            if (limbs_[i] != other.limbs_[i]) {
                magnitude = limbs_[i] <=> other.limbs_[i];
                break;
            }
    }
    if (!negative_) return magnitude;
    // Between negatives the larger magnitude is the smaller number: -5 is less than -3.
    return magnitude == std::strong_ordering::less      ? std::strong_ordering::greater
           : magnitude == std::strong_ordering::greater ? std::strong_ordering::less
                                                        : magnitude;
}

void BigInteger::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    if (limbs_.empty()) negative_ = false;
}

}  // namespace Ostrel::Core
