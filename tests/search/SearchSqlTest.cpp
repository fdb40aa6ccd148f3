#include "search/SearchSql.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace search;

namespace {

const QString kParam = u':' + WordParam;
const QString kLike = QStringLiteral("LIKE ") + kParam + QStringLiteral(" ESCAPE ''");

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
    for (const auto &c : cases) {
        const Comparison got = comparison(c.op, c.word);
        EXPECT_EQ(got.text, c.text) << c.op.toStdString() << " " << c.word.toStdString();
        EXPECT_EQ(got.value, c.value) << c.op.toStdString() << " " << c.word.toStdString();
        EXPECT_EQ(got.value.isNull(), c.value.isNull()) << c.op.toStdString() << " " << c.word.toStdString();
        EXPECT_EQ(got.pattern, c.text == kLike);
    }
}

TEST(SearchSql, UnknownOperatorIsRefused)
{
    for (const QString op : {"", "LIKE", "= 1 or 1 =", "iniciado"})
        EXPECT_THROW(comparison(op, QStringLiteral("A")), std::invalid_argument) << op.toStdString();
}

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
    const struct
    {
        QString field;
        db::FieldType type;
        LetterCase how;
        Comparison comparison;
        QString expected;
    } cases[] = {
        {"Número Invoice", db::FieldType::Text, LetterCase::Upper, like, "WHERE Upper(\"Número Invoice\") " + kLike},
        {"nome", db::FieldType::Text, LetterCase::Lower, equal, "WHERE Lower(\"nome\") = " + kParam},
        {"nome", db::FieldType::Text, LetterCase::AsTyped, like, "WHERE \"nome\" " + kLike},
        // Numbers and dates become text for a case function or a pattern...
        {"Ordem", db::FieldType::Decimal, LetterCase::Upper, like,
         "WHERE Upper(CAST(\"Ordem\" AS text)) " + kLike},
        {"Ordem", db::FieldType::Integer, LetterCase::AsTyped, like, "WHERE CAST(\"Ordem\" AS text) " + kLike},
        {"Emissão", db::FieldType::Date, LetterCase::Upper, like,
         "WHERE Upper(to_char(\"Emissão\", 'DD/MM/YYYY')) " + kLike},
        {"Hora", db::FieldType::DateTime, LetterCase::AsTyped, like,
         "WHERE to_char(\"Hora\", 'DD/MM/YYYY HH24:MI:SS') " + kLike},
        // ...and keep their type against an operator of their own.
        {"Ordem", db::FieldType::Decimal, LetterCase::AsTyped, equal, "WHERE \"Ordem\" = " + kParam},
        // The name is the result's own, quotes doubled.
        {"a\"b", db::FieldType::Text, LetterCase::AsTyped, equal, "WHERE \"a\"\"b\" = " + kParam},
    };
    for (const auto &c : cases)
        EXPECT_EQ(conditionLine(c.field, c.type, c.how, c.comparison), c.expected) << c.field.toStdString();
}

TEST(SearchSql, StatementShape)
{
    const QString sql = QStringLiteral("select 1 \"x\"\nfrom t");
    EXPECT_EQ(searchStatement(sql), (QStringList{"SELECT * FROM (", sql, ") pesquisa", WhereMarker, OrderByMarker}));
    EXPECT_EQ(searchStatement(sql, QStringLiteral("  Número Invoice ")).last(),
              QStringLiteral("ORDER BY \"Número Invoice\""));
    EXPECT_EQ(searchStatement(sql, QStringLiteral("a\"b")).last(), QStringLiteral("ORDER BY \"a\"\"b\""));
    EXPECT_EQ(searchStatement(sql, QStringLiteral("   ")).size(), 5);
}

TEST(SearchSql, RewritingTheLines)
{
    const QStringList base = searchStatement(QStringLiteral("select 1 a"));
    const QString c1 = QStringLiteral("WHERE \"a\" = :p1");
    const QString c2 = QStringLiteral("WHERE \"a\" = :p2");
    const QString byA = QStringLiteral("ORDER BY \"a\"");
    const QString byB = QStringLiteral("ORDER BY \"b\"");
    const QStringList head = base.mid(0, 3);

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

TEST(SearchSql, MarkersAreFoundByTheirLastLine)
{
    // A caller's statement may hold a marker text itself; the dialog's own lines come later.
    const QStringList lines = searchStatement(QStringLiteral("select 1 a /* Clausula WHERE */"));
    EXPECT_EQ(lastLineContaining(lines, WhereMarker), 3);
    EXPECT_EQ(lastLineContaining(lines, OrderByMarker), 4);
    EXPECT_EQ(lastLineContaining({QStringLiteral("select 1")}, WhereMarker), -1);
    EXPECT_EQ(withCondition(lines, QStringLiteral("WHERE x")).at(1), lines.at(1));
}

TEST(SearchSql, RowIdFieldsByName)
{
    EXPECT_TRUE(isRowIdField(QStringLiteral("rowid")));
    EXPECT_TRUE(isRowIdField(QStringLiteral("ROWID")));
    EXPECT_TRUE(isRowIdField(QStringLiteral("RowId")));
    EXPECT_FALSE(isRowIdField(QStringLiteral("row_id")));
    EXPECT_FALSE(isRowIdField(QStringLiteral("rowid2")));
}

} // namespace
