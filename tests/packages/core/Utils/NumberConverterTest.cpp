/*
 * Checks arbitrary-size integers and the text that game numbers are turned into, from parsing and
 * arithmetic up to grouped and shortened output. BigInteger values are built from decimal text and
 * then handed to NumberConverter, which either groups the digits with commas or cuts them down to
 * a unit. Powers are tested separately because they build large values by repeated multiplication.
 * The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "packages/core/Utils/BigInteger.h"
#include "packages/core/Utils/MathUtils.h"
#include "packages/core/Utils/NumberConverter.h"

using namespace Ostrel::Core;

namespace {
// Dereferences the parse result without a check, so the argument has to be a valid decimal
// literal. Text that may fail goes to BigInteger::Parse directly, as the has_value checks below
// do.
BigInteger Big(const char* digits) { return *BigInteger::Parse(digits); }
}  // namespace

TEST(BigIntegerTest, DecimalTextMultiplicationAndDivision) {
    EXPECT_EQ(BigInteger().ToString(), "0");
    EXPECT_EQ(BigInteger(-1234567890123LL).ToString(), "-1234567890123");
    // INT64_MIN has no positive counterpart in 64 bits, so a conversion that simply negated the
    // value first would overflow.
    EXPECT_EQ(BigInteger(INT64_MIN).ToString(), "-9223372036854775808");
    EXPECT_EQ(Big("000123").ToString(), "123");
    EXPECT_EQ(Big("-0").ToString(), "0");
    EXPECT_FALSE(BigInteger::Parse("12a").has_value());
    EXPECT_FALSE(BigInteger::Parse("").has_value());
    EXPECT_FALSE(BigInteger::Parse("-").has_value());

    // The product has 36 digits, well past 64 bits, so carries must travel across the internal
    // parts of the number.
    EXPECT_EQ((Big("123456789123456789") * Big("-987654321987654321")).ToString(),
              "-121932631356500531347203169112635269");
    EXPECT_EQ((BigInteger(0) * Big("5")).Sign(), 0);
    EXPECT_EQ(Big("123456").DivideByPowerOfTen(2).ToString(), "1234");
    EXPECT_EQ(Big("-123456").DivideByPowerOfTen(2).ToString(), "-1234");  // toward zero
    EXPECT_EQ(Big("99").DivideByPowerOfTen(5).ToString(), "0");
    // A negative power multiplies instead: 12 with power -2 becomes 12 * 100 = 1200.
    EXPECT_EQ(Big("12").DivideByPowerOfTen(-2).ToString(), "1200");
    EXPECT_FLOAT_EQ(Big("12345").ToFloat(), 12345.0f);
    EXPECT_LT(Big("-5"), Big("3"));
    // For two negative numbers the larger magnitude is the smaller value, so comparing digits
    // alone would give the wrong answer.
    EXPECT_LT(Big("-50"), Big("-3"));
    EXPECT_GT(Big("1000000000000"), Big("999999999999"));
}

TEST(NumberConverterTest, PowBigIntMultipliesIntoOne) {
    EXPECT_EQ(MathUtils::PowBigInt(10, 15).ToString(), "1000000000000000");
    EXPECT_EQ(MathUtils::PowBigInt(2, 100).ToString(), "1267650600228229401496703205376");
    EXPECT_EQ(MathUtils::PowBigInt(7, 0).ToString(), "1");
    // Zero and negative exponents both leave the starting product of one; no fraction is formed.
    EXPECT_EQ(MathUtils::PowBigInt(7, -3).ToString(), "1");
}

TEST(NumberConverterTest, ToStringN0GroupsShortNumbersAndWordsLongOnes) {
    struct Case {
        const char* number;
        NumberLengthType type;
        const char* text;
    };
    // The type sets how many digits may stay grouped: 123456 fits Medium, while 1234567 has one
    // digit too many and becomes 1.23 M. The unit follows from the groups of three behind the
    // leading digits: 2500000000000000000 has 19 digits, so six groups follow the 2 and the unit
    // is BB. Trailing zeros of the fraction are dropped.
    const Case cases[] = {
        {"999", NumberLengthType::Short, "999"},
        {"1234", NumberLengthType::Short, "1.23 K"},
        {"12345", NumberLengthType::Short, "12.34 K"},  // cut, not rounded: 1234 / 100
        {"999999", NumberLengthType::Short, "999.99 K"},
        {"1000000", NumberLengthType::Short, "1 M"},
        {"1234567", NumberLengthType::Short, "1.23 M"},
        {"123456789012345", NumberLengthType::Short, "123.45 T"},
        {"1000000000000000", NumberLengthType::Short, "1 AA"},
        {"2500000000000000000", NumberLengthType::Short, "2.5 BB"},
        {"123456", NumberLengthType::Medium, "123,456"},
        {"1234567", NumberLengthType::Medium, "1.23 M"},
        {"123456789", NumberLengthType::Long, "123,456,789"},
        {"999999999999", NumberLengthType::VeryLong, "999,999,999,999"},
        {"1234567890123", NumberLengthType::VeryLong, "1.23 T"},
        {"1234", static_cast<NumberLengthType>(9), "1.23 K"},  // unknown types act as Short
        {"0", NumberLengthType::Short, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberConverter::ToStringN0(Big(c.number), c.type), c.text) << c.number;
}

TEST(NumberConverterTest, CommasAndUnits) {
    const std::pair<const char*, const char*> commas[] = {
        {"", ""}, {"123", "123"}, {"1234", "1,234"}, {"123456", "123,456"}, {"1234567", "1,234,567"},
        {"-123456", "-,123,456"},  // the sign counts as a digit
    };
    for (const auto& [in, out] : commas) EXPECT_EQ(NumberConverter::FormatBigNumberWithComma(in), out) << in;

    // Index 5 starts the doubled letters and each run lasts 26 steps, so 30 is ZZ and 31 moves on
    // to AAA.
    const std::pair<int, const char*> units[] = {{1, "K"}, {2, "M"}, {3, "B"}, {4, "T"}, {5, "AA"},
                                                 {7, "CC"}, {30, "ZZ"}, {31, "AAA"}, {33, "CCC"}, {0, ""}};
    for (const auto& [a, unit] : units) EXPECT_EQ(NumberConverter::GetUnit(a), unit) << a;
    // Counts from zero at AA, five below the GetUnit index: 25 is ZZ here and 30 there.
    EXPECT_EQ(NumberConverter::ConvertToString(25), "ZZ");
    EXPECT_EQ(NumberConverter::ConvertToString(52), "AAAA");
    EXPECT_EQ(NumberConverter::ConvertToString(-1), "");
    EXPECT_EQ(NumberConverter::GetMaxLength(NumberLengthType::Long), 9);
    // A length too small for a unit still gives a text, not a crash.
    EXPECT_EQ(NumberConverter::FormatBigNumberToWord(2, Big("12")), "12 ");
}

TEST(NumberConverterTest, GroupedPatternRoundsHalfAwayFromZeroOnItsDigits) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // The value is first reduced to seven significant digits and then rounded to the decimals
    // asked for. So 12345678 becomes 12,345,680, and 999.995 rounds up to 1,000 with its zero
    // decimals dropped. A negative value that rounds to zero loses its sign.
    const Case cases[] = {
        {1.0, 2, "1"},
        {1.5, 2, "1.5"},
        {0.125, 2, "0.13"},            // an exact half goes up
        {2.675f, 2, "2.68"},           // 2.67499995 as a float, 2.675000 in seven digits
        {-1.235, 2, "-1.24"},
        {0.004, 2, "0"},
        {0.005, 2, "0.01"},
        {-0.001, 2, "0"},
        {999.99f, 2, "999.99"},
        {999.995, 2, "1,000"},
        {1234567.891, 2, "1,234,568"},  // seven significant digits
        {12345678, 2, "12,345,680"},
        {0.5, 0, "1"},
        {2.5, 0, "3"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberConverter::FormatGrouped(c.value, c.decimals), c.text) << c.value;
    // The third argument raises the significant digits to 15, which lets the .89 survive that
    // seven digits rounded away above.
    EXPECT_EQ(NumberConverter::FormatGrouped(1234567.891, 2, 15), "1,234,567.89");
}
