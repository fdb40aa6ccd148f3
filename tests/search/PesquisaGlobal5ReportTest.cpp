/*
 * Tests TF_PesquisaGlobal5Report, which is configured by writing its parametrosPesquisa record
 * before each Open and returns std::optional<QStringList>. The tests expect no value when the
 * dialog is cancelled or cannot open, and otherwise the result column's value for each chosen row.
 * In multi-selection mode the first query column holds the ticked state at
 * Columns::SelectionColumn; a column named ativo adds a panel whose two checkboxes append an AND
 * condition to the statement. Several tests also check through libpq that the host session is left
 * with no open transaction.
 */
#include "Search2Fixture.h"

#include "db/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

#include <libpq-fe.h>

namespace {

using Columns = search::MultiSelectTableModel;
using Result = std::optional<QStringList>;

// Multi-selection shape: the selection column first.
QString selectable(const QString &columns, int rows, const QString &sel = QStringLiteral("0"))
{
    // Example: selectable("g as codigo", 3) gives select 0 as sel, g as codigo from
    // generate_series(1, 3) g; the first arg call fills %1 and %2, the second fills %3.
    return QStringLiteral("select %1 as sel, %2 from generate_series(1, %3) g").arg(sel, columns).arg(rows);
}

// Four rows, the even ones inactive; the flag column last.
const QString kWithFlag =
    QStringLiteral("select g as codigo, 'Item ' || g as nome, case when g % 2 = 0 then 0 else 1 end as ativo "
                   "from generate_series(1, 4) g");

class PesquisaGlobal5ReportTest : public Search2Fixture
{
protected:
    TF_PesquisaGlobal5Report &dialog() { return *F_PesquisaGlobal5Report; }

    // Hands Open and the driver to the fixture's runDriven and returns its result.
    Result openDriven(const std::function<void(TF_PesquisaGlobal5Report &)> &drive)
    {
        return runDriven(dialog(), [this] { return dialog().Open(); }, drive);
    }

    // The record as a caller fills it; DefaultField 2 (its default) needs two data columns.
    void fill(const QString &sql, bool multi, int resultField = 1, int defaultField = 2)
    {
        // Only these four fields are set; DefaultOperator, nomeCampoAtivo and Style keep whatever
        // the last Open or reset left in them.
        TParametrosPesquisa &p = dialog().parametrosPesquisa;
        p.Sql = sql;
        p.utilizaMultiplasSelecao = multi;
        p.ResultField = resultField;
        p.DefaultField = defaultField;
    }

    static void clickCell(TF_PesquisaGlobal5Report &f, int row, int column)
    {
        // Clicks the viewport at the cell's centre, so the click goes through the grid's mouse
        // handling as a user's would.
        QTest::mouseClick(f.cxGrid1->viewport(), Qt::LeftButton, {}, cellCentre(f.cxGrid1, row, column));
    }

    static QList<int> ticked(TF_PesquisaGlobal5Report &f)
    {
        // Rows whose selection cell reports Qt::Checked, in ascending row order.
        QList<int> rows;
        for (int r = 0; r < f.cxGrid1DBTableView1.rowCount(); ++r)
            if (f.cxGrid1DBTableView1.index(r, Columns::SelectionColumn).data(Qt::CheckStateRole) == Qt::Checked)
                rows.append(r);
        return rows;
    }

    static QList<int> shownColumns(TF_PesquisaGlobal5Report &f)
    {
        // Walks all Columns::ColumnCount grid columns, not only those the query returned.
        QList<int> shown;
        for (int c = 0; c < Columns::ColumnCount; ++c)
            if (!f.cxGrid1->isColumnHidden(c))
                shown.append(c);
        return shown;
    }

    static QColor textColour(TF_PesquisaGlobal5Report &f, int row)
    {
        // Foreground colour of column 1, the first data column, in the given row.
        return f.cxGrid1DBTableView1.index(row, 1).data(Qt::ForegroundRole).value<QBrush>().color();
    }
};

TEST_F(PesquisaGlobal5ReportTest, TwoOfThreeRowsTickedGiveTwoEntriesInRowOrder)
{
    fill(selectable(QStringLiteral("g as codigo, 'Item ' || g as descricao"), 3), true);
    const Result result = openDriven([&](TF_PesquisaGlobal5Report &f) {
        EXPECT_FALSE(f.pnlMultiplasSelecao->isHidden());
        EXPECT_FALSE(f.cxGrid1->isColumnHidden(Columns::SelectionColumn));
        EXPECT_EQ(f.cxGrid1DBTableView1.headerData(0, Qt::Horizontal).toString(), QString());
        EXPECT_EQ(f.ComboBox1->count(), 2); // neither the selection nor a flag column
        EXPECT_TRUE(f.pnlAtivo->isHidden());
        // Row 2 is ticked with the mouse and row 0 with Space on the current cell, so both ways of
        // marking are covered; Return then gives column 1's values 1 and 3 in row order.
        clickCell(f, 2, Columns::SelectionColumn);
        f.cxGrid1->setFocus();
        f.cxGrid1->setCurrentIndex(f.cxGrid1DBTableView1.index(0, Columns::SelectionColumn));
        press(f, Qt::Key_Space);
        EXPECT_EQ(ticked(f), (QList<int>{0, 2}));
        press(f, Qt::Key_Return);
    });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, (QStringList{"1", "3"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PesquisaGlobal5ReportTest, ATickedRowWithANullValueIsStillReturned)
{
    // Searched on the code: an empty word would leave out rows whose searched column is null.
    fill(selectable(QStringLiteral("g as codigo, case when g = 2 then null else 'Item ' || g end as descricao"), 3),
         true, 2, 1);
    const Result result = openDriven([](TF_PesquisaGlobal5Report &f) {
        QTest::mouseClick(f.b_SelecionarTodos, Qt::LeftButton);
        QTest::mouseClick(f.B_OK, Qt::LeftButton);
    });
    ASSERT_TRUE(result.has_value());
    // The null descricao of row 2 comes back as an empty string in its place.
    EXPECT_EQ(*result, (QStringList{"Item 1", "", "Item 3"}));
}

TEST_F(PesquisaGlobal5ReportTest, SelectionButtonsMarkEveryRowAndInvertingTwiceGivesTheMarksBack)
{
    // Row 1 comes ticked from the statement itself.
    fill(selectable(QStringLiteral("g as codigo"), 4, QStringLiteral("case when g = 2 then 1 else 0 end")), true, 1, 1);
    const Result result = openDriven([&](TF_PesquisaGlobal5Report &f) {
        EXPECT_EQ(ticked(f), QList<int>{1});
        // Ticking row 3 and moving to row 2 gives marks {1, 3}; inverting gives {0, 2}, inverting
        // again restores {1, 3}, and the current row stays 2 throughout.
        clickCell(f, 3, Columns::SelectionColumn);
        clickCell(f, 2, 1); // the current row, away from the first
        const QList<int> before = ticked(f);
        EXPECT_EQ(before, (QList<int>{1, 3}));
        QTest::mouseClick(f.b_InverterSelecao, Qt::LeftButton);
        EXPECT_EQ(ticked(f), (QList<int>{0, 2}));
        QTest::mouseClick(f.b_InverterSelecao, Qt::LeftButton);
        EXPECT_EQ(ticked(f), before);
        EXPECT_EQ(f.cxGrid1->currentRow(), 2);
        QTest::mouseClick(f.b_SelecionarTodos, Qt::LeftButton);
        EXPECT_EQ(ticked(f), (QList<int>{0, 1, 2, 3}));
        QTest::mouseClick(f.b_DesmarcarTodos, Qt::LeftButton);
        EXPECT_TRUE(ticked(f).isEmpty());
        // Ticking row 0 and then inverting leaves rows 1 to 3 marked, so the result is 2, 3 and 4.
        clickCell(f, 0, Columns::SelectionColumn);
        QTest::mouseClick(f.b_InverterSelecao, Qt::LeftButton);
        press(f, Qt::Key_Return);
    });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, (QStringList{"2", "3", "4"}));
    // The marks were never written anywhere: the session has nothing to commit.
    EXPECT_EQ(PQtransactionStatus(host->get()), PQTRANS_IDLE);
}

TEST_F(PesquisaGlobal5ReportTest, DoubleClickTicksTheRowAndConfirms)
{
    fill(selectable(QStringLiteral("g as codigo"), 3), true, 1, 1);
    const Result result = openDriven([](TF_PesquisaGlobal5Report &f) {
        clickCell(f, 0, Columns::SelectionColumn);
        // Row 0 is already ticked; the double-click on row 1 ticks that row and confirms, giving 1
        // and 2.
        QTest::mouseDClick(f.cxGrid1->viewport(), Qt::LeftButton, {}, cellCentre(f.cxGrid1, 1, 1));
    });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, (QStringList{"1", "2"}));
}

TEST_F(PesquisaGlobal5ReportTest, ASecondCallWithMoreColumnsShowsThemAll)
{
    // Not multi: the selection column stays hidden, so the three query columns show as grid
    // columns 1 to 3. Down moves to row 1, and result field 2 (b) gives 2 * 2 = 4.
    fill(QStringLiteral("select g as a, g * 2 as b, g * 3 as c from generate_series(1, 3) g"), false, 2);
    const Result first = openDriven([&](TF_PesquisaGlobal5Report &f) {
        EXPECT_EQ(shownColumns(f), (QList<int>{1, 2, 3}));
        EXPECT_TRUE(f.pnlMultiplasSelecao->isHidden());
        f.cxGrid1->setFocus();
        press(f, Qt::Key_Down);
        press(f, Qt::Key_Return);
    });
    EXPECT_EQ(first, QStringList{"4"});
    // The second call's five columns must all show, the fifth titled e, and result field 5 of the
    // first row gives e1.
    fill(QStringLiteral("select g as a, g as b, g as c, g as d, 'e' || g as e from generate_series(1, 3) g"), false, 5);
    const Result second = openDriven([&](TF_PesquisaGlobal5Report &f) {
        EXPECT_EQ(shownColumns(f), (QList<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(f.cxGrid1DBTableView1.headerData(5, Qt::Horizontal).toString(), QStringLiteral("e"));
        EXPECT_EQ(f.cxGrid1DBTableView1.index(0, 5).data().toString(), QStringLiteral("e1"));
        QTest::mouseClick(f.B_OK, Qt::LeftButton);
    });
    EXPECT_EQ(second, QStringList{"e1"});
}

TEST_F(PesquisaGlobal5ReportTest, TheFlagFilterChoosesRowsAndColoursThem)
{
    fill(kWithFlag, false, 1);
    // Its texts list receives the message checked below.
    MessageAnswerer answers;
    const Result result = openDriven([&](TF_PesquisaGlobal5Report &f) {
        EXPECT_FALSE(f.pnlAtivo->isHidden());
        EXPECT_EQ(f.ComboBox1->count(), 2); // the flag column is no search column
        EXPECT_EQ(shownColumns(f), (QList<int>{1, 2}));
        // kWithFlag marks rows 1 and 3 as active; at first only they show, in black.
        EXPECT_EQ(columnTexts(f.cxGrid1DBTableView1, 1), (QStringList{"1", "3"})); // "Ativos" only
        EXPECT_EQ(textColour(f, 0), QColor(Qt::black));
        QTest::mouseClick(f.chkInativos, Qt::LeftButton);
        EXPECT_EQ(columnTexts(f.cxGrid1DBTableView1, 1), (QStringList{"1", "2", "3", "4"}));
        // Leaving only Inativos checked shows rows 2 and 4 in red, and the appended condition
        // becomes AND "ativo" = 0.
        QTest::mouseClick(f.chkAtivos, Qt::LeftButton);
        EXPECT_EQ(columnTexts(f.cxGrid1DBTableView1, 1), (QStringList{"2", "4"}));
        EXPECT_EQ(textColour(f, 0), QColor(Qt::red));
        EXPECT_EQ(f.sqlText().last(), QStringLiteral(" AND \"ativo\" = 0 "));
        // Both unchecked: the message, and the grid keeps its rows.
        QTest::mouseClick(f.chkInativos, Qt::LeftButton);
        EXPECT_EQ(answers.texts, QStringList{"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"});
        EXPECT_EQ(columnTexts(f.cxGrid1DBTableView1, 1), (QStringList{"2", "4"}));
        // The selected row is white on dark blue.
        EXPECT_EQ(f.cxGrid1->palette().color(QPalette::Highlight), QColor(10, 36, 106));
        EXPECT_EQ(f.cxGrid1->palette().color(QPalette::HighlightedText), QColor(Qt::white));
        press(f, Qt::Key_Escape);
    });
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PesquisaGlobal5ReportTest, WithoutAFlagColumnEveryRowIsBlack)
{
    fill(QStringLiteral("select g as codigo, 'Item ' || g as nome from generate_series(1, 3) g"), false);
    openDriven([&](TF_PesquisaGlobal5Report &f) {
        EXPECT_TRUE(f.pnlAtivo->isHidden());
        EXPECT_FALSE(f.sqlText().join(u'\n').contains(QStringLiteral(" AND ")));
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(textColour(f, r), QColor(Qt::black)) << r;
        press(f, Qt::Key_Escape);
    });
}

TEST_F(PesquisaGlobal5ReportTest, AtivoOnlyInTheConditionAsksForAColumnThatIsNotThere)
{
    // The word ATIVO appears only in a string literal, yet the panel shows and AND "ATIVO" = 1 is
    // appended; the column does not exist, so the query fails with one routed error naming it, no
    // rows, and the session left idle.
    fill(QStringLiteral("select g as codigo, 'Item ' || g as nome from generate_series(1, 3) g "
                        "where 'ATIVO' <> ''"),
         false);
    const Result result = openDriven([&](TF_PesquisaGlobal5Report &f) {
        EXPECT_FALSE(f.pnlAtivo->isHidden());
        EXPECT_EQ(f.sqlText().last(), QStringLiteral(" AND \"ATIVO\" = 1 "));
        EXPECT_EQ(f.cxGrid1DBTableView1.rowCount(), 0);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.first().contains(QStringLiteral("ATIVO"))) << errors.first().toStdString();
        press(f, Qt::Key_Escape);
    });
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(PQtransactionStatus(host->get()), PQTRANS_IDLE);
}

TEST_F(PesquisaGlobal5ReportTest, AOneRowResultClosesAtOnce)
{
    const struct
    {
        const char *name;
        QString sql;
        bool multi;
    } cases[] = {
        {"single mode", QStringLiteral("select 'only' as nome"), false},
        {"multi-selection, not ticked", QStringLiteral("select 0 as sel, 'only' as nome"), true},
        {"one row left by the flag filter", kWithFlag + QStringLiteral(" where g > 2"), false},
    };
    // Each case yields a single row: one value, one unticked row in multi mode, or row 3 alone
    // after g > 2 and the active-only filter. The dialog returns that row without ever running the
    // driver, so driven stays false.
    for (const auto &c : cases) {
        fill(c.sql, c.multi, 1, 1);
        const Result result = openDriven([](TF_PesquisaGlobal5Report &f) { press(f, Qt::Key_Escape); });
        EXPECT_FALSE(driven) << c.name;
        ASSERT_TRUE(result.has_value()) << c.name;
        EXPECT_EQ(result->size(), 1) << c.name;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PesquisaGlobal5ReportTest, CancelResetsTheParameters)
{
    // Every field set here differs from the value that Escape must restore, so each check below
    // shows a reset.
    TParametrosPesquisa &p = dialog().parametrosPesquisa;
    p.Sql = kWithFlag;
    p.ResultField = 2;
    p.DefaultField = 1;
    p.DefaultOperator = 1;
    p.nomeCampoAtivo = QStringLiteral("ATIVO");
    p.utilizaMultiplasSelecao = true;
    const Result cancelled = openDriven([](TF_PesquisaGlobal5Report &f) { press(f, Qt::Key_Escape); });
    EXPECT_FALSE(cancelled.has_value());
    EXPECT_EQ(p.Sql, QString());
    EXPECT_EQ(p.ResultField, QVariant(1));
    EXPECT_EQ(p.DefaultField, QVariant(2));
    EXPECT_EQ(p.DefaultOperator, QVariant(3));
    EXPECT_EQ(p.nomeCampoAtivo, QString());
    EXPECT_EQ(p.Style, pgWordSearch);
    EXPECT_FALSE(p.utilizaMultiplasSelecao);
    // Not filled again: an empty statement, which fails without a message.
    const Result unfilled = openDriven([](TF_PesquisaGlobal5Report &f) { press(f, Qt::Key_Escape); });
    EXPECT_FALSE(unfilled.has_value());
    EXPECT_FALSE(driven);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(PQtransactionStatus(host->get()), PQTRANS_IDLE);
}

TEST_F(PesquisaGlobal5ReportTest, ConfirmingAnEmptyResultGivesAnEmptyList)
{
    // Covers an empty multi-selection statement and an empty plain one; with no rows, Select all
    // has nothing to mark, and OK still gives a value, the empty list.
    for (const bool multi : {false, true}) {
        fill(multi ? selectable(QStringLiteral("g as codigo"), 0) : QStringLiteral("select 1 as codigo where false"),
             multi, 1, 1);
        const Result result = openDriven([](TF_PesquisaGlobal5Report &f) {
            EXPECT_EQ(f.cxGrid1DBTableView1.rowCount(), 0);
            QTest::mouseClick(f.b_SelecionarTodos, Qt::LeftButton); // nothing to mark
            QTest::mouseClick(f.B_OK, Qt::LeftButton);
        });
        ASSERT_TRUE(result.has_value()) << multi;
        EXPECT_TRUE(result->isEmpty()) << multi;
    }
}

TEST_F(PesquisaGlobal5ReportTest, AFailureWhileCollectingGivesTheListSoFarWithoutAMessage)
{
    const struct
    {
        const char *name;
        QString sql;
        int resultField;
    } cases[] = {
        {"a column the result does not have", selectable(QStringLiteral("g as codigo"), 3), 7},
        {"no selection column to read the marks from",
         QStringLiteral("select g as codigo from generate_series(1, 3) g"), 1},
    };
    // Result field 7 is past the query's columns, and the second statement has no sel column
    // although multi-selection is on. Both give the rows gathered before the failure (here none),
    // reset Sql, route no error and leave no open transaction.
    for (const auto &c : cases) {
        fill(c.sql, true, c.resultField, 1);
        const Result result =
            openDriven([](TF_PesquisaGlobal5Report &f) { QTest::mouseClick(f.B_OK, Qt::LeftButton); });
        ASSERT_TRUE(result.has_value()) << c.name;
        EXPECT_TRUE(result->isEmpty()) << c.name;
        EXPECT_EQ(dialog().parametrosPesquisa.Sql, QString()) << c.name;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(PQtransactionStatus(host->get()), PQTRANS_IDLE);
}

TEST_F(PesquisaGlobal5ReportTest, MoreColumnsThanTheGridBindsGiveNoList)
{
    // Eleven data columns, alone or after sel, are more than the grid binds: Open gives no value
    // and the driver never runs. fill's defaults of result field 1 and default field 2 apply.
    const QString eleven = QStringLiteral("select 1 a, 2 b, 3 c, 4 d, 5 e, 6 f, 7 g, 8 h, 9 i, 10 j, 11 k");
    const struct
    {
        QString sql;
        bool multi;
    } cases[] = {
        {eleven, false},
        {QStringLiteral("select 0 as sel, 1 a, 2 b, 3 c, 4 d, 5 e, 6 f, 7 g, 8 h, 9 i, 10 j, 11 k"), true},
    };
    for (const auto &c : cases) {
        fill(c.sql, c.multi);
        const Result result = openDriven([](TF_PesquisaGlobal5Report &f) { press(f, Qt::Key_Escape); });
        EXPECT_FALSE(result.has_value()) << c.multi;
        EXPECT_FALSE(driven) << c.multi;
    }
    EXPECT_EQ(PQtransactionStatus(host->get()), PQTRANS_IDLE);
}

TEST_F(PesquisaGlobal5ReportTest, TheWordIsBoundAndSearchesAreReplaced)
{
    fill(kWithFlag, false, 2);
    const Result result = openDriven([&](TF_PesquisaGlobal5Report &f) {
        // Default field 2 from fill makes nome the search column, and the operator shown is
        // Contendo.
        EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("nome"));
        EXPECT_EQ(f.ComboBox2->currentText(), QStringLiteral("Contendo"));
        // The injection-like word is bound as a value and finds nothing, which leaves focus on the
        // grid; item then finds the two active rows, and focus stays in the word.
        typeWord(f.Word_Search, QStringLiteral("x' or '1'='1"));
        press(f, Qt::Key_Return);
        EXPECT_EQ(f.cxGrid1DBTableView1.rowCount(), 0);
        EXPECT_EQ(f.focusWidget(), f.cxGrid1);
        typeWord(f.Word_Search, QStringLiteral("item"));
        press(f, Qt::Key_F3);
        EXPECT_EQ(f.cxGrid1DBTableView1.rowCount(), 2);
        EXPECT_EQ(f.focusWidget(), f.Word_Search); // two rows: the search ended silently
        int conditions = 0;
        for (const QString &line : f.sqlText())
            conditions += line.startsWith(QStringLiteral("WHERE ")) ? 1 : 0;
        EXPECT_EQ(conditions, 1);
        // Among the active rows only Item 3 contains 3, so the single match is taken at once and
        // the dialog closes with it.
        typeWord(f.Word_Search, QStringLiteral("3"));
        press(f, Qt::Key_Return); // one row: chosen at once
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(result, QStringList{"Item 3"});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
