/*
 * Tests the string-level SQL helpers behind the search dialog. comparison turns an operator name
 * and a typed word into a placeholder text and a bound value, and columnComparison reworks that
 * value for the column's type and letter case, reading numbers and dates in the form the grid
 * shows. conditionLine wraps a comparison into one WHERE line for one column. searchStatement,
 * withCondition and withOrdering build and rewrite the statement as a list of lines, anchored on
 * the WhereMarker and OrderByMarker lines that lastLineContaining finds. Each test walks a table
 * of cases and streams the operator and word, or a case name, into any failure message.
 */
#include "search/SearchSql.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace search;

namespace {

// Placeholder every comparison binds the word to: a colon followed by WordParam.
const QString kParam = u':' + WordParam;
// Expected text of every pattern comparison. ESCAPE '' leaves LIKE with no escape character, so a
// backslash in the word stays a plain character and % and _ stay wildcards, as the "5_0%" and
// "C:\\DADOS\\" rows show.
const QString kLike = QStringLiteral("LIKE ") + kParam + QStringLiteral(" ESCAPE ''");

// The three named operators become LIKE, with % placed on the open side of the trimmed word:
// Iniciado "ABC" gives "ABC%", Finalizado "%ABC" and Contendo "%ABC%". The symbolic operators pass
// through as text and bind the trimmed word unchanged.
TEST(SearchSql, ComparisonPerOperator)
{
    const struct
    {
        QString op;
        QString word;
        QString text;
        QVariant value;
    } cases[] = {
        {"Iniciado", "ABC", kLike, "ABC%"},
        {"Finalizado", "ABC", kLike, "%ABC"},
        {"Contendo", "ABC", kLike, "%ABC%"},
        {"=", "ABC", "= " + kParam, "ABC"},
        {"<", "10", "< " + kParam, "10"},
        {"<=", "10", "<= " + kParam, "10"},
        {">", "10", "> " + kParam, "10"},
        {">=", "10", ">= " + kParam, "10"},
        {"<>", "10", "<> " + kParam, "10"},
        // Trimmed of blanks on both sides, tabs included.
        {"Iniciado", "  24003 \t", kLike, "24003%"},
        // An empty word begins every text; compared with "=", it is a null.
        {"Iniciado", "", kLike, "%"},
        {"=", "   ", "= " + kParam, QVariant()},
        // Quotes, pattern characters and SQL are values, never statement text.
        {"Contendo", "O'BRIEN", kLike, "%O'BRIEN%"},
        {"Iniciado", "5_0%", kLike, "5_0%%"},
        {"=", "x' or '1'='1", "= " + kParam, "x' or '1'='1"},
        {"Iniciado", "C:\\DADOS\\", kLike, "C:\\DADOS\\%"},
    };
    // isNull is checked apart from equality, so a null value and an empty one are told apart even
    // where QVariant equality alone would not.
    for (const auto &c : cases) {
        const Comparison got = comparison(c.op, c.word);
        EXPECT_EQ(got.text, c.text) << c.op.toStdString() << " " << c.word.toStdString();
        EXPECT_EQ(got.value, c.value) << c.op.toStdString() << " " << c.word.toStdString();
        EXPECT_EQ(got.value.isNull(), c.value.isNull()) << c.op.toStdString() << " " << c.word.toStdString();
        // pattern must be set exactly for the rows whose expected text is the LIKE form.
        EXPECT_EQ(got.pattern, c.text == kLike);
    }
}

// Operator names match exactly, letter case included. "iniciado" is refused like the empty name, a
// bare keyword and an injected expression, and each must throw std::invalid_argument instead of
// reaching statement text.
TEST(SearchSql, UnknownOperatorIsRefused)
{
    for (const QString op : {"", "LIKE", "= 1 or 1 =", "iniciado"})
        EXPECT_THROW(comparison(op, QStringLiteral("A")), std::invalid_argument) << op.toStdString();
}

// In these cases only unaccented letters change case. "água Doce" under Upper gives "áGUA DOCE",
// ç, ã and ß stay as typed, and AsTyped returns the word untouched, digits included.
TEST(SearchSql, FoldCaseTouchesOnlyPlainLetters)
{
    const struct
    {
        QString word;
        LetterCase how;
        QString expected;
    } cases[] = {
        {"água Doce", LetterCase::Upper, "áGUA DOCE"},
        {"ÁGUA Doce", LetterCase::Lower, "Água doce"},
        {"ação ß", LetterCase::Upper, "AçãO ß"},
        {"MiXeD 12", LetterCase::AsTyped, "MiXeD 12"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(foldCase(c.word, c.how), c.expected) << c.word.toStdString();
}

TEST(SearchSql, ConditionLinePerCaseAndType)
{
    const Comparison like = comparison(QStringLiteral("Iniciado"), QStringLiteral("A"));
    const Comparison equal = comparison(QStringLiteral("="), QStringLiteral("A"));
    // Same comparison as equal, but carrying a refusal message; conditionLine must then write a
    // line that matches no row.
    Comparison refused = equal;
    refused.refusal = QStringLiteral("not a date");
    // Expected column forms: text is cast to text, decimals also swap '.' for ',' so a word typed
    // with a comma matches, dates and times go through to_char in day/month/year order, and
    // booleans become 'True' or 'False' through CASE. Upper or Lower wraps the whole expression.
    const struct
    {
        QString field;
        db::FieldType type;
        LetterCase how;
        Comparison comparison;
        QString expected;
    } cases[] = {
        // Every column is compared as the text the grid shows...
        {"Número Invoice", db::FieldType::Text, LetterCase::Upper, like,
         "WHERE Upper(CAST(\"Número Invoice\" AS text)) " + kLike},
        {"nome", db::FieldType::Text, LetterCase::Lower, equal, "WHERE Lower(CAST(\"nome\" AS text)) = " + kParam},
        {"nome", db::FieldType::Text, LetterCase::AsTyped, like, "WHERE CAST(\"nome\" AS text) " + kLike},
        {"Ordem", db::FieldType::Decimal, LetterCase::Upper, like,
         "WHERE Upper(replace(CAST(\"Ordem\" AS text), '.', ',')) " + kLike},
        {"Ordem", db::FieldType::Integer, LetterCase::AsTyped, like, "WHERE CAST(\"Ordem\" AS text) " + kLike},
        {"Emissão", db::FieldType::Date, LetterCase::Upper, like,
         "WHERE Upper(to_char(\"Emissão\", 'DD/MM/YYYY')) " + kLike},
        {"Hora", db::FieldType::DateTime, LetterCase::AsTyped, like,
         "WHERE to_char(\"Hora\", 'DD/MM/YYYY HH24:MI:SS') " + kLike},
        {"Pago", db::FieldType::Boolean, LetterCase::AsTyped, equal,
         "WHERE CASE WHEN \"Pago\" THEN 'True' WHEN NOT \"Pago\" THEN 'False' END = " + kParam},
        // ...except numbers, dates and times under an operator, as typed: their own type,
        // times to the second the grid shows.
        {"Ordem", db::FieldType::Decimal, LetterCase::AsTyped, equal, "WHERE \"Ordem\" = " + kParam},
        {"Hora", db::FieldType::DateTime, LetterCase::AsTyped, equal,
         "WHERE date_trunc('second', \"Hora\") = " + kParam},
        // The name is the result's own, quotes doubled.
        {"a\"b", db::FieldType::Text, LetterCase::AsTyped, equal, "WHERE CAST(\"a\"\"b\" AS text) = " + kParam},
        // A word the column cannot read finds nothing, without asking the server to read it.
        {"Emissão", db::FieldType::Date, LetterCase::AsTyped, refused, "WHERE FALSE"},
    };
    // Each row's field name goes into its failure message.
    for (const auto &c : cases)
        EXPECT_EQ(conditionLine(c.field, c.type, c.how, c.comparison), c.expected) << c.field.toStdString();
}

// Under an operator, as typed, a numeric word uses the comma as decimal separator and is bound as
// Decimal with a dot: "1234,50" gives "1234.50". A thousands dot, a dot used as separator, or
// stray letters are refused. Integer and Float columns bind as Decimal too, so ",5" on an Integer
// column gives ".5". Dates read day/month/year with or without leading zeros ("3/4/2024" is 3
// April 2024), impossible or ISO dates are refused, and a date-only word on a DateTime column
// becomes midnight.
TEST(SearchSql, ColumnComparisonReadsTheGridsForm)
{
    using db::FieldType;
    using db::ParamType;
    // Per row: operator, word, column type, letter case, expected bound value, expected parameter
    // type, and whether a refusal message is expected.
    const struct
    {
        const char *op;
        const char *word;
        FieldType type;
        LetterCase how;
        QVariant value;
        ParamType bound;
        bool refused;
    } cases[] = {
        {"=", "1234,50", FieldType::Decimal, LetterCase::AsTyped, "1234.50", ParamType::Decimal, false},
        {"<", "-1,5e3", FieldType::Float, LetterCase::AsTyped, "-1.5e3", ParamType::Decimal, false},
        {">", ",5", FieldType::Integer, LetterCase::AsTyped, ".5", ParamType::Decimal, false},
        {"=", " 42 ", FieldType::Integer, LetterCase::AsTyped, "42", ParamType::Decimal, false},
        {"=", "1.234,50", FieldType::Decimal, LetterCase::AsTyped, QVariant(), ParamType::Decimal, true},
        {"=", "1234.50", FieldType::Decimal, LetterCase::AsTyped, QVariant(), ParamType::Decimal, true},
        {"=", "12a", FieldType::Integer, LetterCase::AsTyped, QVariant(), ParamType::Decimal, true},
        {"=", "03/04/2024", FieldType::Date, LetterCase::AsTyped, QDate(2024, 4, 3), ParamType::Date, false},
        {"=", "3/4/2024", FieldType::Date, LetterCase::AsTyped, QDate(2024, 4, 3), ParamType::Date, false},
        {"=", "31/02/2024", FieldType::Date, LetterCase::AsTyped, QVariant(), ParamType::Date, true},
        {"=", "2024-04-03", FieldType::Date, LetterCase::AsTyped, QVariant(), ParamType::Date, true},
        {">=", "03/04/2024 10:30", FieldType::DateTime, LetterCase::AsTyped,
         QDateTime(QDate(2024, 4, 3), QTime(10, 30)), ParamType::DateTime, false},
        {"<", "03/04/2024", FieldType::DateTime, LetterCase::AsTyped, QDateTime(QDate(2024, 4, 3), QTime(0, 0)),
         ParamType::DateTime, false},
        // Case functions and patterns compare text; so does a text column.
        {"=", "1234,50", FieldType::Decimal, LetterCase::Upper, "1234,50", ParamType::Text, false},
        {"=", "abc", FieldType::Date, LetterCase::Lower, "abc", ParamType::Text, false},
        {"Contendo", "1234,5", FieldType::Decimal, LetterCase::AsTyped, "%1234,5%", ParamType::Text, false},
        {"=", "x'y", FieldType::Text, LetterCase::AsTyped, "x'y", ParamType::Text, false},
        {"=", "True", FieldType::Boolean, LetterCase::AsTyped, "True", ParamType::Text, false},
        // An empty word is a null: no row, nothing refused.
        {"=", "  ", FieldType::Integer, LetterCase::AsTyped, QVariant(), ParamType::Text, false},
    };
    for (const auto &c : cases) {
        const Comparison got = columnComparison(c.op, c.word, c.type, c.how);
        // Operator and word joined for the failure messages.
        const std::string name = std::string(c.op) + " " + c.word;
        EXPECT_EQ(got.value, c.value) << name;
        EXPECT_EQ(got.value.isNull(), c.value.isNull()) << name;
        EXPECT_EQ(got.type, c.bound) << name;
        // The refusal text is printed with the failure so a wrong refusal shows its reason.
        EXPECT_EQ(!got.refusal.isEmpty(), c.refused) << name << ": " << got.refusal.toStdString();
    }
}

// The caller's SQL becomes a subquery aliased pesquisa, followed by the two marker lines. An order
// field is trimmed and double-quoted as a sixth line; a blank one adds nothing.
TEST(SearchSql, StatementShape)
{
    // Holds a quote and a newline, yet stays one list element exactly as given.
    const QString sql = QStringLiteral("select 1 \"x\"\nfrom t");
    EXPECT_EQ(searchStatement(sql), (QStringList{"SELECT * FROM (", sql, ") pesquisa", WhereMarker, OrderByMarker}));
    // "  Número Invoice " is trimmed to "Número Invoice" before it is quoted.
    EXPECT_EQ(searchStatement(sql, QStringLiteral("  Número Invoice ")).last(),
              QStringLiteral("ORDER BY \"Número Invoice\""));
    // The caller's name is used as written, quotes and all.
    EXPECT_EQ(searchStatement(sql, QStringLiteral("a\"b")).last(), QStringLiteral("ORDER BY \"a\"b\""));
    // Only blanks count as no ordering: five lines, no ORDER BY.
    EXPECT_EQ(searchStatement(sql, QStringLiteral("   ")).size(), 5);
}

// withCondition writes one condition line right after the last WhereMarker, replacing whatever
// stood between the markers. withOrdering writes its line after the last OrderByMarker, replacing
// what followed it. With no markers, each appends its own marker and then its line, and a
// condition with only an OrderByMarker present goes in front of it.
TEST(SearchSql, RewritingTheLines)
{
    // Five lines: the three of the wrapped statement, then WhereMarker and OrderByMarker.
    const QStringList base = searchStatement(QStringLiteral("select 1 a"));
    const QString c1 = QStringLiteral("WHERE \"a\" = :p1");
    const QString c2 = QStringLiteral("WHERE \"a\" = :p2");
    const QString byA = QStringLiteral("ORDER BY \"a\"");
    const QString byB = QStringLiteral("ORDER BY \"b\"");
    // The wrapped statement alone, which no rewrite may touch.
    const QStringList head = base.mid(0, 3);

    // Results are computed while the table is built, so every rewrite has already run when the
    // loop compares them.
    const struct
    {
        const char *name;
        QStringList result;
        QStringList expected;
    } cases[] = {
        {"a condition goes between the markers", withCondition(base, c1), head + QStringList{WhereMarker, c1, OrderByMarker}},
        {"a second search replaces the first", withCondition(withCondition(base, c1), c2),
         head + QStringList{WhereMarker, c2, OrderByMarker}},
        {"a search keeps the ordering", withCondition(withOrdering(base, "a"), c1),
         head + QStringList{WhereMarker, c1, OrderByMarker, byA}},
        {"an ordering keeps the condition", withOrdering(withCondition(base, c1), "a"),
         head + QStringList{WhereMarker, c1, OrderByMarker, byA}},
        {"a second ordering replaces the first", withOrdering(withOrdering(base, "a"), "b"),
         head + QStringList{WhereMarker, OrderByMarker, byB}},
        {"the same title twice changes nothing", withOrdering(withOrdering(base, "a"), "a"), withOrdering(base, "a")},
        {"the initial ordering is replaced", withOrdering(searchStatement("select 1 a", "b"), "a"),
         head + QStringList{WhereMarker, OrderByMarker, byA}},
        {"without markers the condition is appended", withCondition({"select 1"}, c1), {"select 1", WhereMarker, c1}},
        {"without a WHERE marker it goes before the ordering", withCondition({"select 1", OrderByMarker, byA}, c1),
         {"select 1", WhereMarker, c1, OrderByMarker, byA}},
        {"without markers the ordering is appended", withOrdering({"select 1"}, "a"), {"select 1", OrderByMarker, byA}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.result, c.expected) << c.name;
}

// lastLineContaining gives the index of the last line holding the text, or -1 when none does.
TEST(SearchSql, MarkersAreFoundByTheirLastLine)
{
    // A caller's statement may hold a marker text itself; the dialog's own lines come later.
    const QStringList lines = searchStatement(QStringLiteral("select 1 a /* Clausula WHERE */"));
    // The caller's line at index 1 holds the WHERE marker text too, but index 3, the dialog's own
    // marker, wins.
    EXPECT_EQ(lastLineContaining(lines, WhereMarker), 3);
    EXPECT_EQ(lastLineContaining(lines, OrderByMarker), 4);
    EXPECT_EQ(lastLineContaining({QStringLiteral("select 1")}, WhereMarker), -1);
    // The condition goes after the dialog's marker, so the caller's line stays as it was.
    EXPECT_EQ(withCondition(lines, QStringLiteral("WHERE x")).at(1), lines.at(1));
}

// "rowid" matches in any letter case, but only as the whole name: "row_id" and "rowid2" do not.
TEST(SearchSql, RowIdFieldsByName)
{
    EXPECT_TRUE(isRowIdField(QStringLiteral("rowid")));
    EXPECT_TRUE(isRowIdField(QStringLiteral("ROWID")));
    EXPECT_TRUE(isRowIdField(QStringLiteral("RowId")));
    EXPECT_FALSE(isRowIdField(QStringLiteral("row_id")));
    EXPECT_FALSE(isRowIdField(QStringLiteral("rowid2")));
}

} // namespace
