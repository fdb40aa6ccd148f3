/*
 * Tests framework::sortSqlByField, which rewrites a query's SQL lines to end in an ORDER BY on one
 * quoted field name. It also tests the grid title click that a consult window binds to this
 * rewrite. The table test checks each rewrite and that rewriting the result again changes nothing.
 * The window tests run real queries on the library's database, reopen them through FormQueryModel
 * and read back the fetched rows.
 */
#include "framework/FrameworkFixture.h"

#include "db/Query.h"
#include "framework/forms/C_Consult_Form5.h"
#include "framework/kit/FormFactory.h"
#include "framework/forms/FormGrid.h"
#include "framework/forms/FormQueryModel.h"
#include "framework/forms/FormSortSql.h"

#include <QGuiApplication>

namespace {

// The WHERE and ORDER BY marker lines exactly as they appear in rewritten text.
const QString W = QStringLiteral("/* Clausula WHERE */");
const QString O = QStringLiteral("/* Clausula ORDER BY */");

// Without an ORDER BY marker below the first line, both markers and the ordering are appended.
// Otherwise the last marker line becomes the bare marker and everything after it becomes the new
// ORDER BY, with every double quote in the name doubled.
TEST(SortSql, RewritesFromTheLastOrderByMarker)
{
    const struct
    {
        const char *what;
        QStringList before;
        QString field;
        QStringList after;
    } cases[] = {
        {"no marker: both markers and the ordering appended",
         {"select a, b", "  from t"}, "b",
         {"select a, b", "  from t", W, O, "ORDER BY \"b\""}},
        {"default ordering after the marker is replaced",
         {"select a from t", W, O, "order by a desc"}, "a",
         {"select a from t", W, O, "ORDER BY \"a\""}},
        {"the marker may share its line with other text",
         {"select a from t", "where 1 = 1 /* Clausula ORDER BY */ order by 2"}, "a",
         {"select a from t", O, "ORDER BY \"a\""}},
        {"the last of several markers counts",
         {"select a from (select a from t", O, "order by a) x", O, "order by 1"}, "a",
         {"select a from (select a from t", O, "order by a) x", O, "ORDER BY \"a\""}},
        {"a marker on the first line counts as none",
         {"/* Clausula ORDER BY */ select a from t"}, "a",
         {"/* Clausula ORDER BY */ select a from t", W, O, "ORDER BY \"a\""}},
        {"a quote inside the name is doubled",
         {"select 1 as \"x\"\"y\""}, "x\"y",
         {"select 1 as \"x\"\"y\"", W, O, "ORDER BY \"x\"\"y\""}},
        {"the marker is case-sensitive",
         {"select a from t", "/* clausula order by */"}, "a",
         {"select a from t", "/* clausula order by */", W, O, "ORDER BY \"a\""}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(framework::sortSqlByField(c.before, c.field), c.after) << c.what;
        // A second click gives the same text: the WHERE marker stays once.
        EXPECT_EQ(framework::sortSqlByField(c.after, c.field), c.after) << c.what;
    }
}

class SortingWindow : public TF_Consult_Form5
{
public:
    // The window's own query feeds a FormQueryModel shown in a grid, and title clicks are bound to
    // sorting. The grid and model are children the window deletes.
    explicit SortingWindow(QWidget *parent = nullptr)
        : TF_Consult_Form5(parent), query(DataModule_Library->Database1)
    {
        grid = new framework::FormGrid(this);
        model = new framework::FormQueryModel(&query, {}, grid);
        grid->setModel(model);
        bindTitleClick(grid);
    }
    db::Query query;
    framework::FormGrid *grid;
    framework::FormQueryModel *model;
};

class TitleSortTest : public fwtest::FrameworkFixture
{};

// Reads one field of every fetched row as text, in result order.
QStringList column(db::Query &q, int field)
{
    QStringList values;
    for (int row = 0; row < q.fetchedRowCount(); ++row)
        values << q.valueAt(row, field).toString();
    return values;
}

TEST_F(TitleSortTest, TitleClickReordersByTheResultsFieldName)
{
    std::unique_ptr<SortingWindow, framework::FormReleaser<SortingWindow>> window(
        framework::createForm<SortingWindow>());
    // The query starts ordered by n descending, after the marker. The second column's alias
    // contains double quotes, which the ORDER BY must double again.
    window->query.setSql(QStringList{
        QStringLiteral("select v.n, v.t as \"Nome \"\"x\"\"\""),
        QStringLiteral("  from (values (1, 'c'), (2, 'a'), (3, 'b')) v(n, t)"),
        O, QStringLiteral("order by v.n desc")});
    window->model->reopen();
    EXPECT_EQ(column(window->query, 0), (QStringList{"3", "2", "1"}));

    // Title 1 sorts by that column's result name, so t comes back as a, b, c, and the model still
    // shows all three rows after the reopen.
    emit window->grid->titleClicked(1);
    EXPECT_EQ(window->query.sql().last(), QStringLiteral("ORDER BY \"Nome \"\"x\"\"\""));
    EXPECT_EQ(column(window->query, 1), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(window->model->rowCount(), 3);

    emit window->grid->titleClicked(0); // upper-case in the text, lower-case in the result
    EXPECT_EQ(window->query.sql().last(), QStringLiteral("ORDER BY \"n\""));
    EXPECT_EQ(column(window->query, 0), (QStringList{"1", "2", "3"}));
    // Two rewrites in a row leave a single ORDER BY marker.
    EXPECT_EQ(window->query.sql().count(O), 1);
}

TEST_F(TitleSortTest, AFailingReopenReachesTheErrorWindowAndRestoresTheCursor)
{
    std::unique_ptr<SortingWindow, framework::FormReleaser<SortingWindow>> window(
        framework::createForm<SortingWindow>());
    // No marker and an ordering of its own: the appended ORDER BY makes the text invalid.
    window->query.setSql(QStringLiteral("select 1 as a order by 1"));
    window->model->reopen();
    QString shown;
    // The watcher keeps the error window's technical message, which must contain the database's
    // syntax error, then closes the window with SpeedButton1.
    fwtest::ModalWatcher watcher([&](QWidget *modal) {
        auto *erro = qobject_cast<TF_Erro *>(modal);
        ASSERT_NE(erro, nullptr);
        shown = erro->technicalMessage();
        erro->SpeedButton1->click();
    });
    emit window->grid->titleClicked(0);
    EXPECT_TRUE(watcher.ran());
    EXPECT_TRUE(shown.contains(QStringLiteral("syntax error"))) << shown.toStdString();
    // After the failed reopen, no override cursor is left set and the model has no rows.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(window->model->rowCount(), 0);
}

} // namespace
