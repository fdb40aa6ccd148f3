/*
 * Tests sortedByTitle, which takes statement lines joined by statementText and a clicked column
 * name and returns the text with a single ORDER BY on that column. The cases show the text split
 * at its where and order by in any letter case, those keywords rewritten in lower case, and any
 * earlier ordering dropped. The new ordering quotes the name, doubling inner quotes, and ends with
 * a comment naming the direction. On the next click of the same title that comment turns ASC into
 * DESC, while another title starts again at ASC.
 */
#include "search/TitleSortSql.h"

#include <gtest/gtest.h>

namespace {

// Per row: a case name, the statement lines, the clicked field, and the text expected back.
TEST(TitleSortSql, SplitsTheStatementAndWritesOneOrdering)
{
    const struct
    {
        const char *name;
        QStringList lines;
        QString field;
        QString expected;
    } cases[] = {
        {"no where, no order by: the ordering follows the last line",
         {"select g as n", "from generate_series(1, 3) g"},
         "n",
         "select g as n\nfrom generate_series(1, 3) g\n order by \"n\" ASC /* ORDER ASC */"},
        {"the condition stays",
         {"select * from t where upper(a) like :WordSearch"},
         "a",
         "select * from t where upper(a) like :WordSearch order by \"a\" ASC /* ORDER ASC */"},
        {"an old ordering is replaced",
         {"select * from t order by b desc"},
         "a",
         "select * from t order by \"a\" ASC /* ORDER ASC */"},
        {"both, in any letter case",
         {"select * from t", "WHERE a > 1", "ORDER BY b"},
         "a",
         "select * from t\n where a > 1 order by \"a\" ASC /* ORDER ASC */"},
        {"the ascending ordering written before turns descending",
         {"select * from t where a > 1 order by \"a\" ASC /* ORDER ASC */"},
         "a",
         "select * from t where a > 1 order by \"a\" DESC /* ORDER DESC */"},
        {"another title starts ascending",
         {"select * from t order by \"a\" ASC /* ORDER ASC */"},
         "b",
         "select * from t order by \"b\" ASC /* ORDER ASC */"},
        {"ordered by exactly the column: no ordering left", {"select * from t order by \"a\""}, "a", "select * from t"},
        {"quotes inside the name are doubled",
         {"select 1 as \"Nome \"\"x\"\"\""},
         "Nome \"x\"",
         "select 1 as \"Nome \"\"x\"\"\"\n order by \"Nome \"\"x\"\"\" ASC /* ORDER ASC */"},
    };
    // Each row runs one click on a fresh statement.
    for (const auto &c : cases)
        EXPECT_EQ(search::sortedByTitle(search::statementText(c.lines), c.field), c.expected) << c.name;
}

// Each result feeds the next click. Three clicks must give ASC, DESC, ASC, and the text must keep
// exactly one order by, one where and the untouched head of the statement.
TEST(TitleSortSql, ThreeClicksOnOneTitleToggleWithOneOrdering)
{
    // Carries the dialog's word parameter, which must survive every rewrite.
    QString text = QStringLiteral("select nome from clientes where upper(nome) like :WordSearch");
    const char *directions[] = {"ASC", "DESC", "ASC"};
    for (const char *direction : directions) {
        text = search::sortedByTitle(search::statementText({text}), QStringLiteral("nome"));
        EXPECT_TRUE(text.endsWith(QStringLiteral(" order by \"nome\" %1 /* ORDER %1 */").arg(direction)))
            << text.toStdString();
        // Counts the lower-case keyword, which is the form sortedByTitle writes.
        EXPECT_EQ(text.count(QStringLiteral("order by")), 1) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("where")), 1) << text.toStdString();
        EXPECT_TRUE(text.startsWith(QStringLiteral("select nome from clientes where upper(nome)")))
            << text.toStdString();
    }
}

} // namespace
