/*
 * Tests mapping::jsonValue, which turns one value into the JSON text for a field type. It gives an
 * empty optional when there is nothing to write and throws JsonBodyError for a value that does not
 * fit the type. The first test runs through accepted conversions for each type from the kinds of
 * values a row can hold. The second runs through refusals and checks that the message shows the
 * value.
 */
#include "common/Decimal.h"
#include "mapping/JsonBody.h"
#include "mapping/JsonBodyError.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

namespace {

using T = TJSONTipoCampo;

QVariant dec(const char *text) { return QVariant::fromValue(common::Decimal::fromString(text)); }
QVariant text(const char *t) { return QVariant(QString::fromUtf8(t)); }

struct ValueCase
{
    T type;
    QVariant value;
    const char *json; // nullptr: no value to write
};

TEST(JsonValue, WritesEachTypeFromTheValuesARowCanHold)
{
    // local has no zone, so it is written without an offset; the QTimeZone cases below show how an
    // offset or UTC is written.
    const QDate date(2024, 3, 5);
    const QDateTime local(date, QTime(14, 7, 9));
    const ValueCase cases[] = {
        // text
        {T::tpString, text("abc"), "\"abc\""},
        {T::tpString, text(""), "\"\""},
        {T::tpString, text("Conceição \"A\\B\"\n\t\x01"), "\"Conceição \\\"A\\\\B\\\"\\n\\t\\u0001\""},
        {T::tpString, QVariant(qlonglong(42)), "\"42\""},
        {T::tpString, dec("12345678901234.56"), "\"12345678901234.56\""},
        {T::tpString, QVariant(0.1), "\"0.1\""},
        {T::tpString, QVariant(true), "\"true\""},
        {T::tpString, QVariant(date), "\"05/03/2024\""},
        {T::tpString, QVariant(local), "\"05/03/2024 14:07:09\""},
        // integer
        {T::tpInteger, QVariant(qlonglong(-7)), "-7"},
        {T::tpInteger, QVariant(int(3)), "3"},
        {T::tpInteger, dec("12.000"), "12"},
        {T::tpInteger, dec("123456789012345678901234567890"), "123456789012345678901234567890"},
        {T::tpInteger, text(" 15 "), "15"},
        {T::tpInteger, QVariant(2.0), "2"},
        {T::tpInteger, text("  "), nullptr},
        // numeric keeps the digits it was given
        {T::tpNumeric, dec("12345678901234.56"), "12345678901234.56"},
        {T::tpNumeric, dec("12.50"), "12.50"},
        {T::tpNumeric, dec("-0.001"), "-0.001"},
        {T::tpNumeric, QVariant(qlonglong(9007199254740993)), "9007199254740993"},
        {T::tpNumeric, text("0.3"), "0.3"},
        {T::tpNumeric, QVariant(0.1), "0.1"},
        // money: two places, half away from zero
        {T::tpMoney, dec("12345678901234.56"), "12345678901234.56"},
        {T::tpMoney, dec("12.5"), "12.50"},
        {T::tpMoney, dec("2.345"), "2.35"},
        {T::tpMoney, dec("-2.345"), "-2.35"},
        {T::tpMoney, QVariant(qlonglong(100)), "100.00"},
        {T::tpMoney, text("7.1"), "7.10"},
        {T::tpMoney, QVariant(0.1), "0.10"},
        {T::tpMoney, text(""), nullptr},
        // boolean
        {T::tpBoolean, QVariant(true), "true"},
        {T::tpBoolean, QVariant(false), "false"},
        {T::tpBoolean, QVariant(qlonglong(1)), "true"},
        {T::tpBoolean, QVariant(qlonglong(0)), "false"},
        {T::tpBoolean, dec("1.0"), "true"},
        {T::tpBoolean, text("S"), "true"},
        {T::tpBoolean, text("n"), "false"},
        {T::tpBoolean, text("1"), "true"},
        {T::tpBoolean, text("0"), "false"},
        {T::tpBoolean, text("True"), "true"},
        {T::tpBoolean, text("FALSE"), "false"},
        {T::tpBoolean, text("Sim"), "true"},
        {T::tpBoolean, text("Não"), "false"},
        {T::tpBoolean, text(""), nullptr},
        // date
        {T::tpDate, QVariant(date), "\"2024-03-05\""},
        {T::tpDate, QVariant(local), "\"2024-03-05\""},
        {T::tpDate, text("2024-03-05"), "\"2024-03-05\""},
        {T::tpDate, text("5/3/2024"), "\"2024-03-05\""},
        {T::tpDate, QVariant(QDate()), nullptr},
        // date and time
        {T::tpDateTime, QVariant(local), "\"2024-03-05T14:07:09\""},
        {T::tpDateTime, QVariant(QDateTime(date, QTime(14, 7, 9, 250))), "\"2024-03-05T14:07:09.250\""},
        {T::tpDateTime, QVariant(QDateTime(date, QTime(14, 7, 9), QTimeZone(-3 * 3600))),
         "\"2024-03-05T14:07:09-03:00\""},
        {T::tpDateTime, QVariant(QDateTime(date, QTime(14, 7, 9), QTimeZone(-3 * 3600)).toUTC()),
         "\"2024-03-05T17:07:09Z\""},
        {T::tpDateTime, QVariant(date), "\"2024-03-05T00:00:00\""},
        {T::tpDateTime, text("05/03/2024 14:07:09"), "\"2024-03-05T14:07:09\""},
        {T::tpDateTime, text("2024-03-05T14:07:09"), "\"2024-03-05T14:07:09\""},
        // null of any type
        {T::tpString, QVariant(), nullptr},
        {T::tpMoney, QVariant(QMetaType::fromType<common::Decimal>()), nullptr},
        {T::tpString, QVariant(QMetaType::fromType<QString>()), nullptr},
    };
    for (const ValueCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " value " << c.value.toString().toStdString());
        std::optional<QByteArray> json;
        // An unexpected throw stops the whole test here rather than only this case.
        ASSERT_NO_THROW(json = mapping::jsonValue(c.type, c.value));
        if (c.json) {
            ASSERT_TRUE(json.has_value());
            EXPECT_EQ(json->toStdString(), c.json);
        } else {
            // gtest evaluates the streamed message only when the check fails, so json is
            // dereferenced only when it holds a value.
            EXPECT_FALSE(json.has_value()) << json->toStdString();
        }
    }
}

struct RefusedCase
{
    T type;
    QVariant value;
    const char *named; // how the message shows the value
};

TEST(JsonValue, RefusesValuesThatAreNotOfTheType)
{
    // Refused: a fraction as an integer, a comma decimal and an exponent as numeric, NaN and
    // infinity, a bool as money, 2 as a boolean, 31 February, and a bare integer as a date. Text
    // values appear quoted in the message. The byte-array case names "", which any message
    // contains, so it only checks the throw.
    const RefusedCase cases[] = {
        {T::tpInteger, dec("12.5"), "12.5"},
        {T::tpInteger, text("doze"), "\"doze\""},
        {T::tpNumeric, text("1,5"), "\"1,5\""},
        {T::tpNumeric, text("1e5"), "\"1e5\""},
        {T::tpNumeric, QVariant(std::numeric_limits<double>::quiet_NaN()), "nan"},
        {T::tpMoney, QVariant(std::numeric_limits<double>::infinity()), "inf"},
        {T::tpMoney, QVariant(true), "true"},
        {T::tpBoolean, QVariant(qlonglong(2)), "2"},
        {T::tpBoolean, text("talvez"), "\"talvez\""},
        {T::tpDate, text("31/02/2024"), "\"31/02/2024\""},
        {T::tpDate, QVariant(qlonglong(20240305)), "20240305"},
        {T::tpDateTime, text("ontem"), "\"ontem\""},
        {T::tpString, QVariant(QByteArray("\x00\x01", 2)), ""},
    };
    for (const RefusedCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " value " << c.named);
        try {
            mapping::jsonValue(c.type, c.value);
            // ADD_FAILURE rather than FAIL, so the loop goes on to the remaining cases.
            ADD_FAILURE() << "accepted";
        } catch (const mapping::JsonBodyError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.named))) << e.what();
        }
    }
}

} // namespace
