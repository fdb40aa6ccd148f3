/*
 * Tests number and date formatting. A parameterised table runs each NumberFormat pattern on one
 * exact decimal under both the Brazilian and the English FormatLocale presets. Separate tests
 * cover how ValueFormatter treats nulls, decimals without a pattern, numeric strings and dates.
 * FormatLocale::numbersOf is checked to take its separators from a QLocale while keeping the
 * library's own short date format. Inputs are written as decimal strings and built with
 * fixture::dec, so cases such as 18 integer digits are not limited by a double's precision.
 */
#include "ReportFixture.h"

#include "reportengine/DateFormat.h"
#include "reportengine/NumberFormat.h"
#include "reportengine/ValueFormatter.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace reportengine;
using fixture::dec;

namespace {

// One row of the pattern table: the pattern, the input as a decimal string, and the text expected
// under each locale.
struct NumberCase
{
    const char *pattern;
    const char *value;
    const char *brazilian;
    const char *english;
};

class NumberPatterns : public ::testing::TestWithParam<NumberCase> {};

// The same NumberFormat is used under both locales, so '.' and ',' in a pattern stand for the
// locale's decimal point and group separator rather than literal characters: "#,0.000" gives
// "1.234.567,892" in Brazil and "1,234,567.892" in English.
TEST_P(NumberPatterns, FormatExactDecimalsWithTheLocaleSeparators)
{
    const NumberCase &c = GetParam();
    const NumberFormat format(QString::fromUtf8(c.pattern));
    EXPECT_EQ(format.format(dec(c.value), FormatLocale::brazilian()), QString::fromUtf8(c.brazilian));
    EXPECT_EQ(format.format(dec(c.value), FormatLocale::english()), QString::fromUtf8(c.english));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberPatterns,
    ::testing::Values(
        NumberCase{"#,0.000;(#,0.000)", "1234567.8915", "1.234.567,892", "1,234,567.892"},
        NumberCase{"#,0.000;(#,0.000)", "0", "0,000", "0.000"},
        NumberCase{"#,0.000;(#,0.000)", "-12.5", "(12,500)", "(12.500)"},
        NumberCase{"#,0.00;(#,0.00)", "-1234.5", "(1.234,50)", "(1,234.50)"},
        NumberCase{"#,0.00;(#,0.00)", "999.995", "1.000,00", "1,000.00"},
        NumberCase{"#,0.00;(#,0.00)", "-0.004", "0,00", "0.00"},      // rounds to zero: no parentheses
        NumberCase{"#,0.00;(#,0.00)", "0.1", "0,10", "0.10"},
        NumberCase{"#,0.00;(#,0.00)", "123456789012345678.25", "123.456.789.012.345.678,25",
                   "123,456,789,012,345,678.25"},                            // beyond a double's digits
        NumberCase{"#,##0.00", "-1234.5", "-1.234,50", "-1,234.50"},
        NumberCase{"#,##0.00", "12", "12,00", "12.00"},
        NumberCase{"#,##0.00", "0.005", "0,01", "0.01"},                   // half away from zero
        NumberCase{"#,##0.00", "-0.005", "-0,01", "-0.01"},
        NumberCase{"0.##", "2.5", "2,5", "2.5"},                            // optional decimals
        NumberCase{"#.##", "0.25", ",25", ".25"},
        NumberCase{"000", "7", "007", "007"},
        NumberCase{"#,0", "1234567", "1.234.567", "1,234,567"},
        NumberCase{"#,0.00 'kg'", "1500", "1.500,00 kg", "1,500.00 kg"},
        NumberCase{"#,0.00;(#,0.00);'zero'", "0", "zero", "zero"},
        NumberCase{"#,0.00;;'-'", "-3", "-3,00", "-3.00"}));

// Both an invalid QVariant and a null Decimal print as empty. A Decimal with no pattern prints
// 1234.50 as "1.234,5". A double or a numeric string is formatted when a pattern is given, but a
// string that is not a number, "MSCU 123", comes back unchanged.
TEST(ValueFormatter, NullsPrintBlankAndPlainNumbersInTheirShortestForm)
{
    ValueFormatter f(FormatLocale::brazilian());
    EXPECT_EQ(f.format(QVariant()), QString());
    EXPECT_EQ(f.format(QVariant(QMetaType::fromType<common::Decimal>())), QString());
    EXPECT_EQ(f.format(QVariant::fromValue(dec("1234.50"))), QStringLiteral("1.234,5"));
    EXPECT_EQ(f.format(QVariant(qlonglong(42))), QStringLiteral("42"));
    EXPECT_EQ(f.format(QVariant(0.1), QStringLiteral("#,0.000")), QStringLiteral("0,100"));
    EXPECT_EQ(f.format(QVariant(QStringLiteral("-1234.5")), QStringLiteral("#,0.00;(#,0.00)")),
              QStringLiteral("(1.234,50)"));
    EXPECT_EQ(f.format(QVariant(QStringLiteral("MSCU 123")), QStringLiteral("#,0.00")), QStringLiteral("MSCU 123"));
}

// Without a pattern, the scale's trailing zeros are dropped but grouping stays ("3230.000" gives
// "3.230"). Values written with no decimals are not grouped at all, so "10101" stays as it is.
TEST(ValueFormatter, NumbersWithoutAPatternDropTheZerosOfTheirScale)
{
    const struct
    {
        const char *value;
        const char *brazilian;
        const char *english;
    } cases[] = {
        {"420.000", "420", "420"},
        {"3230.000", "3.230", "3,230"},
        {"1234.50", "1.234,5", "1,234.5"},
        {"-1234567.125", "-1.234.567,125", "-1,234,567.125"},
        {"0.000", "0", "0"},
        {"-0.500", "-0,5", "-0.5"},
        {"10101", "10101", "10101"}, // no decimals in the column: a code, an order number
        {"5001", "5001", "5001"},
    };
    // One formatter per locale, so each case is checked against both separators on the same input.
    ValueFormatter br(FormatLocale::brazilian()), en(FormatLocale::english());
    for (const auto &c : cases) {
        EXPECT_EQ(br.format(QVariant::fromValue(dec(c.value))), QString::fromLatin1(c.brazilian)) << c.value;
        EXPECT_EQ(en.format(QVariant::fromValue(dec(c.value))), QString::fromLatin1(c.english)) << c.value;
    }
    // Patterned values keep their decimals.
    EXPECT_EQ(br.format(QVariant::fromValue(dec("420.000")), QStringLiteral("#,0.000")), QStringLiteral("420,000"));
}

// numbersOf copies the decimal and group separators from the QLocale. The short date format stays
// "dd/mm/yyyy" for Brazil, the United States and Germany alike.
TEST(FormatLocale, SeparatorsComeFromTheQtLocale)
{
    const struct
    {
        QLocale locale;
        QChar point, group;
    } cases[] = {{QLocale(QLocale::Portuguese, QLocale::Brazil), u',', u'.'},
                 {QLocale(QLocale::English, QLocale::UnitedStates), u'.', u','},
                 {QLocale(QLocale::German, QLocale::Germany), u',', u'.'}};
    for (const auto &c : cases) {
        const FormatLocale f = FormatLocale::numbersOf(c.locale);
        EXPECT_EQ(f.decimalSeparator, c.point) << c.locale.name().toStdString();
        EXPECT_EQ(f.groupSeparator, c.group) << c.locale.name().toStdString();
        EXPECT_TRUE(f.groupDigits);
        EXPECT_EQ(f.shortDateFormat, QStringLiteral("dd/mm/yyyy")); // the library's, whatever the locale
    }
    // The C locale is the one case here where digit grouping comes out switched off.
    EXPECT_FALSE(FormatLocale::numbersOf(QLocale::c()).groupDigits);
}

// In these patterns "mm" is the month, as the expected "05/03/2024" shows. A QDateTime at midnight
// prints as a date alone, while one with a time appends hh:mm:ss. "d/m/yy" drops the zero padding,
// and quoted text such as 'em' is printed literally.
TEST(ValueFormatter, DatesUseTheShortDateFormatOrTheirPattern)
{
    ValueFormatter f(FormatLocale::brazilian());
    EXPECT_EQ(f.format(QVariant(QDate(2024, 3, 5))), QStringLiteral("05/03/2024"));
    EXPECT_EQ(f.format(QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0)))), QStringLiteral("05/03/2024"));
    EXPECT_EQ(f.format(QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)))), QStringLiteral("05/03/2024 14:07:09"));
    EXPECT_EQ(f.format(QVariant(QDate(2024, 3, 5)), QStringLiteral("d/m/yy")), QStringLiteral("5/3/24"));
    EXPECT_EQ(DateFormat(QStringLiteral("dd/mm/yyyy hh:mm")).format(QDateTime(QDate(2024, 12, 31), QTime(23, 59))),
              QStringLiteral("31/12/2024 23:59"));
    EXPECT_EQ(DateFormat(QStringLiteral("'em' dd/mm")).format(QDate(2024, 1, 2)), QStringLiteral("em 02/01"));
}

} // namespace
