#pragma once
// A signed integer of any size, with only what the utilities need: decimal text both ways,
// multiplication, division by a power of ten and conversion to floating point.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Core {

class BigInteger {
public:
    BigInteger() = default;
    BigInteger(std::int64_t value);  // NOLINT: converts like the built-in integers

    // Optional sign, then decimal digits only.
    static std::optional<BigInteger> Parse(std::string_view text);
    static BigInteger Pow(const BigInteger& value, int exponent);  // exponent <= 0 gives 1

    std::string ToString() const;
    bool IsZero() const { return limbs_.empty(); }
    int Sign() const { return IsZero() ? 0 : (negative_ ? -1 : 1); }
    // Quotient by 10^exponent, rounded toward zero.
    BigInteger DivideByPowerOfTen(int exponent) const;
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }

    BigInteger& operator*=(const BigInteger& other);
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    BigInteger operator-() const;
    bool operator==(const BigInteger&) const = default;
    std::strong_ordering operator<=>(const BigInteger& other) const;

private:
    static constexpr std::uint32_t kBase = 1000000000;  // nine decimal digits per limb
    void Trim();

    std::vector<std::uint32_t> limbs_;  // least significant first; empty for zero
    bool negative_ = false;
};

}  // namespace Ostrel::Core
