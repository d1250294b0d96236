/*
 * Checks the Basic-style number functions: IsNumeric for texts and other values, NumberOf, Val
 * reading a leading number, and CInt and CLng with their rounding and error codes, caught as
 * BasicError by errorOf.
 */
#include "platform/basic/BasicError.h"
#include "platform/basic/BasicErrorOf.h"
#include "platform/basic/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quillfare::basic;

namespace {
using quillfare::test::errorOf;

struct NumericCase {
    const char* text;
    bool numeric;
};
} // namespace

TEST(Numbers, IsNumericOfTexts)
{
    // A number may have spaces (not tabs) around it, one sign, a decimal point with digits on at
    // least one side, and an exponent with digits. Comma decimals, hex forms, non-ASCII digits, a
    // no-break space and an exponent beyond double range are not numeric.
    const NumericCase cases[] = {
        {"01", true},   {" 1", true},   {"1 ", true},   {"  12  ", true}, {"-5", true},  {"+5", true},
        {"1.5", true},  {".5", true},   {"1.", true},   {"1e3", true},    {"2E-2", true},
        {"", false},    {"  ", false},  {"Mon", false}, {".", false},     {"-", false},  {"+", false},
        {"1e", false},  {"1,5", false}, {"12a", false}, {"1 2", false},   {"\t1", false}, {"- 5", false},
        {"0x1", false}, {"1.2.3", false}, {"0x", false},  {"&", false},   {"&H10", false},  {"-0", true},
        {"1e999", false}, {"\u0661\u0662", false}, {"\uFF11", false}, {"1\u00A0", false}, {"+-1", false},
        {"123456789012345", true}, {"1234567890123456789", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNumeric(QString::fromUtf8(c.text)), c.numeric) << '"' << c.text << '"';
    // Too many digits for a double is no number.
    EXPECT_FALSE(IsNumeric(QString(400, u'9')));
    // 300 nines, about 1e300, still fit in a double, so that text is numeric, while 400 nines
    // exceed double range.
    EXPECT_TRUE(IsNumeric(QString(300, u'9')));
}

// Whole numbers are read apart from Qt's parser: their values must be the
// parser's, sign and size included.
TEST(Numbers, NumberOfTexts)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"007", 7},      {" 0830 ", 830},   {"+12", 12},  {"-5", -5},  {"1.5", 1.5}, {"1e3", 1000},
        {"123456789012345", 123456789012345.0}, {"1234567890123456789", 1234567890123456789.0},
        {"9007199254740993", 9007199254740992.0},
    };
    // Each value must equal the double the parser would give: 9007199254740993 is one above 2^53
    // and rounds to 9007199254740992.
    for (const auto& c : cases) {
        const std::optional<double> n = NumberOf(Variant(QString::fromUtf8(c.text)));
        ASSERT_TRUE(n.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*n, c.value) << '"' << c.text << '"';
    }
    // Minus zero must keep its sign bit, which comparing with 0.0 alone cannot show, so signbit
    // checks it.
    const std::optional<double> minusZero = NumberOf(Variant(QStringLiteral("-0")));
    ASSERT_TRUE(minusZero.has_value());
    EXPECT_EQ(*minusZero, 0.0);
    EXPECT_TRUE(std::signbit(*minusZero));
    // A comma is no decimal point, so 1,5 yields no number.
    EXPECT_FALSE(NumberOf(Variant(QStringLiteral("1,5"))).has_value());
}

TEST(Numbers, IsNumericOfOtherValues)
{
    // Integers and booleans are numeric, while an empty Variant and a Date are not.
    EXPECT_TRUE(IsNumeric(42));
    EXPECT_TRUE(IsNumeric(true));
    EXPECT_FALSE(IsNumeric(Variant()));
    EXPECT_FALSE(IsNumeric(Date(39508.0)));
}

TEST(Numbers, ValReadsTheLeadingNumber)
{
    // Val skips blanks, tabs and newlines even between digits and stops at the first other
    // character, reading D as an exponent. So 2D2 is 200, 08:45 is 8 and 1.2.3 is 1.2, and text
    // with no leading number is 0.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1234abc", 1234}, {" 12 34", 1234}, {"-3.5x", -3.5}, {"1e3", 1000}, {"2D2", 200},  {"1.2.3", 1.2},
        {"abc", 0},        {"", 0},          {"+7", 7},       {"12e", 12},   {"0830", 830}, {".5", 0.5},
        {"- 5", -5},       {"\t\n12", 12},   {"1,5", 1},      {"08:45", 8},  {"-", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

TEST(Numbers, CIntRoundsHalfToEven)
{
    // Halves round to the even neighbour: 2.5 is 2, 3.5 is 4 and -2.5 is -2. True converts to -1,
    // Date(1.6) rounds to 2, and -32768 is still in range.
    const struct {
        Variant in;
        int out;
    } cases[] = {
        {QStringLiteral("12"), 12}, {QStringLiteral(" 7 "), 7}, {QStringLiteral("08"), 8}, {2.5, 2},
        {3.5, 4},                   {-2.5, -2},                 {1.5, 2},                  {QStringLiteral("0.5"), 0},
        {2.51, 3},                  {true, -1},                 {Date(1.6), 2},            {-32768, -32768},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CInt(c.in), c.out);
    // CLng rounds 40000.5 to the even 40000; its lowest value is written as -2147483647 - 1 so the
    // literal stays an int.
    EXPECT_EQ(CLng(40000.5), 40000);
    EXPECT_EQ(CLng(QStringLiteral("-2147483648")), -2147483647 - 1);
}

TEST(Numbers, CIntFailures)
{
    // Text that is not wholly numeric raises TypeMismatch, and an empty Variant raises
    // InvalidUseOfNull. A value out of range after rounding raises Overflow: 32767.5 rounds to
    // 32768, one past the top, and NaN overflows CLng too.
    EXPECT_EQ(errorOf([] { CInt(QStringLiteral("ab")); }), BasicError::TypeMismatch);
    EXPECT_EQ(errorOf([] { CInt(QStringLiteral("")); }), BasicError::TypeMismatch);
    EXPECT_EQ(errorOf([] { CInt(QStringLiteral(" 1a")); }), BasicError::TypeMismatch);
    EXPECT_EQ(errorOf([] { CInt(Variant()); }), BasicError::InvalidUseOfNull);
    EXPECT_EQ(errorOf([] { CInt(32768); }), BasicError::Overflow);
    EXPECT_EQ(errorOf([] { CInt(32767.5); }), BasicError::Overflow);
    EXPECT_EQ(errorOf([] { CLng(2147483648.0); }), BasicError::Overflow);
    EXPECT_EQ(errorOf([] { CLng(std::nan("")); }), BasicError::Overflow);
}
