/*
 * Drives the TF_PesquisaGlobal5 search dialog against a live database. Each test calls openDriven
 * with an argument list that starts with the statement, plus a lambda that runs on the shown
 * dialog inside its modal loop and must close it. The test then checks the value that the open
 * call returned, along with fixture state such as errors, driven, dialog() and the host
 * connection. In the lists, the second number picks the result field. The third preselects
 * ComboBox1 by field number. The fourth preselects ComboBox2 counted from one, so 1 is index 0 and
 * 0 leaves the box empty.
 */
#include "SearchFixture.h"

#include "db/Query.h"
#include "search/GridText.h"

#include <QRadioButton>
#include <QToolButton>

#include <libpq-fe.h>

namespace {

// The dispatcher report's invoice statement, company 1: invoices 24001 to 24004.
const QString kInvoices = QStringLiteral(
    "SELECT /*RB# 365*/ i.numero_invoice \"Número Invoice\", i.Id_Ordem_Venda \"Ordem de Venda\", "
    "o.descricao \"Contrato\"  FROM tarvo_ven.invoice i,       tarvo_ven.ordem_venda o WHERE "
    "i.Id_Ordem_Venda = o.Id_Ordem_Venda  AND o.codigo_empresa = 1");

// Names for the word search: a null, a quote, an accented upper-case word.
const QString kNames = QStringLiteral(
    "select * from (values (1, 'O''Brien'), (2, null), (3, 'ÁGUA'), (4, 'Smith'), (5, 'Sá')) v(id, nome)");

using SearchDialogTest = SearchFixture;

TEST_F(SearchDialogTest, OneRowClosesAtOnceWithItsValue)
{
    const QVariant result = openDriven({kInvoices}, [](TF_PesquisaGlobal5 &f) {
        // The focus starts in the word box, so keyClicks can type into it without a setFocus
        // first.
        ASSERT_EQ(f.focusWidget(), f.Word_Search);
        QTest::keyClicks(f.Word_Search, QStringLiteral("24002"));
        press(f, Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    // driven turns true only if the dialog was visible when the timer fired, so this proves the
    // lambda ran rather than the dialog closing on its own.
    EXPECT_TRUE(driven);
    EXPECT_EQ(result, QVariant(QStringLiteral("24002")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(SearchDialogTest, NoRowsLeaveAnEmptyGridAndConfirmingReturnsNull)
{
    const QVariant result = openDriven({kInvoices}, [](TF_PesquisaGlobal5 &f) {
        // No invoice number among 24001 to 24004 matches 99, so the search leaves zero rows.
        typeWord(f, QStringLiteral("99"));
        press(f, Qt::Key_Return);
        ASSERT_TRUE(f.isVisible());
        EXPECT_EQ(f.DataSource1.rowCount(), 0);
        EXPECT_EQ(f.focusWidget(), f.DBGrid1); // only a search without two rows moves it
        press(f, Qt::Key_Return);                // OK from the grid
    });
    // Confirming from an empty grid has no current row to read, so the open call returns a null
    // value.
    EXPECT_TRUE(result.isNull());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(SearchDialogTest, ManyRowsKeepTheFocusInTheWordBoxOnTheFirstRow)
{
    QVariant secondRow;
    const QVariant result = openDriven({kInvoices}, [&](TF_PesquisaGlobal5 &f) {
        // Away from the first row, so that the search has to bring it back.
        f.DBGrid1->setCurrentIndex(f.DataSource1.index(2, 0));
        typeWord(f, QStringLiteral("240"));
        press(f, Qt::Key_Return);
        ASSERT_TRUE(f.isVisible());
        // The word 240 matches all four invoices, and with more than one row the dialog stays
        // open.
        EXPECT_EQ(f.DataSource1.rowCount(), 4);
        EXPECT_EQ(f.DBGrid1->currentRow(), 0);
        EXPECT_EQ(f.focusWidget(), f.Word_Search);
        // F3 searches as well, from any control.
        f.DBGrid1->setFocus();
        QTest::keyClick(f.DBGrid1, Qt::Key_Down);
        EXPECT_EQ(f.DBGrid1->currentRow(), 1);
        press(f, Qt::Key_F3);
        EXPECT_EQ(f.DBGrid1->currentRow(), 0);
        press(f, Qt::Key_Down);
        // The value is read from the model before OK, so the expectation compares against what the
        // dialog itself shows on row 1.
        secondRow = f.DataSource1.value(1, 0);
        press(f, Qt::Key_Return); // OK takes the current row
    });
    EXPECT_FALSE(result.isNull());
    EXPECT_EQ(result, secondRow);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString(); // the silent abort says nothing
}

TEST_F(SearchDialogTest, EmptyWordWithIniciadoFindsEveryNonNullRow)
{
    // Field 2 is nome and the fourth value 1 selects the first operator, with the word left empty.
    const QVariant result = openDriven({kNames, 1, 2, 1}, [](TF_PesquisaGlobal5 &f) {
        typeWord(f, QString());
        EXPECT_FALSE(f.B_Localiza->isEnabled());
        press(f, Qt::Key_Return); // searches although the button is disabled
        // Four of the five names are found because id 2 has a null nome, which no LIKE condition
        // matches.
        EXPECT_EQ(f.DataSource1.fetchUpTo(100), 4);
        // kNames has no WHERE of its own, so the one WHERE line is the search condition that was
        // added.
        EXPECT_EQ(linesStartingWith(f.sqlText(), QStringLiteral("WHERE ")), 1);
        press(f, Qt::Key_Escape);
    });
    EXPECT_TRUE(result.isNull());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(SearchDialogTest, TheWordIsAValueNeverStatementText)
{
    const struct
    {
        const char *name;
        QString sql;
        int defaultField;
        // A pointer to member picks which letter-case radio button each case checks on the dialog.
        QRadioButton *TF_PesquisaGlobal5::*letterCase;
        QString word;
        QVariant expected; // null: the dialog stays open with an empty grid
    } cases[] = {
        {"blanks around the word are trimmed", kInvoices, 1, &TF_PesquisaGlobal5::RadioMaiuscula, "  24003 ", "24003"},
        {"a single quote is searched literally", kNames, 2, &TF_PesquisaGlobal5::RadioMaiuscula, "o'b", 1},
        {"quotes cannot close the value", kNames, 2, &TF_PesquisaGlobal5::RadioIdentico, "x' or '1'='1", {}},
        {"a typed percent keeps its pattern meaning", kNames, 2, &TF_PesquisaGlobal5::RadioMaiuscula, "%MIT", 4},
        {"only a-z change: the accented letter stays lower case", kNames, 2, &TF_PesquisaGlobal5::RadioMaiuscula,
         "água", {}},
        {"the upper-case accented word is found", kNames, 2, &TF_PesquisaGlobal5::RadioMaiuscula, "ÁGUA", 3},
        {"lower case meets lower case", kNames, 2, &TF_PesquisaGlobal5::RadioMinuscula, "SMI", 4},
        {"identical is case-sensitive", kNames, 2, &TF_PesquisaGlobal5::RadioIdentico, "smi", {}},
        {"a number column is searched as text", kInvoices, 2, &TF_PesquisaGlobal5::RadioMaiuscula, "103", "24003"},
    };
    // Each case opens the dialog afresh. For example, with RadioMaiuscula the word água becomes
    // áGUA, because only a to z are raised, and it misses ÁGUA.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        int rowsLeft = -1;
        const QVariant result = openDriven({c.sql, 1, c.defaultField, 1}, [&](TF_PesquisaGlobal5 &f) {
            (f.*c.letterCase)->setChecked(true);
            typeWord(f, c.word);
            press(f, Qt::Key_Return);
            // A case that finds exactly one row has already closed the dialog, so rowsLeft stays
            // -1 there and is only read when the grid is still shown.
            if (f.isVisible()) {
                rowsLeft = f.DataSource1.rowCount();
                press(f, Qt::Key_Escape);
            }
        });
        if (c.expected.isNull()) {
            EXPECT_EQ(rowsLeft, 0);
            EXPECT_TRUE(result.isNull());
        } else {
            EXPECT_EQ(result.toString(), c.expected.toString());
        }
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        // errors is cleared per case so that a message is reported under the SCOPED_TRACE of the
        // case that caused it.
        errors.clear();
    }
}

TEST_F(SearchDialogTest, RowIdColumnIsHiddenYetReturned)
{
    const QString sql = QStringLiteral("select 'R' || i.id_invoice rowid, i.numero_invoice \"Número Invoice\", "
                                       "i.data_emissao \"Emissão\" from tarvo_ven.invoice i "
                                       "where i.codigo_empresa_faturamento = 1");
    // The third value 2 names field 2; since field 1 is the hidden rowid, this must land on the
    // Número Invoice entry.
    const QVariant result = openDriven({sql, 1, 2, 1, pgWordSearch, QStringLiteral("Número Invoice")},
                                       [](TF_PesquisaGlobal5 &f) {
        EXPECT_TRUE(f.DBGrid1->isColumnHidden(0));
        EXPECT_FALSE(f.DBGrid1->isColumnHidden(1));
        // Only the two visible columns are offered for searching; the rowid column is left out of
        // ComboBox1.
        EXPECT_EQ(f.ComboBox1->count(), 2);
        EXPECT_EQ(f.ComboBox1->findText(QStringLiteral("rowid")), -1);
        // The preselection counted the ROWID entry.
        EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("Número Invoice"));
        // Still hidden after a reopening by a title click.
        clickTitle(f, 2);
        EXPECT_TRUE(f.DBGrid1->isColumnHidden(0));
        clickTitle(f, 1);
        // Sorting by invoice number ascending puts 24001 first, and OK then returns that row's
        // rowid R1 from the hidden column.
        EXPECT_EQ(f.DataSource1.index(0, 1).data().toString(), QStringLiteral("24001"));
        QTest::mouseClick(f.B_OK, Qt::LeftButton);
    });
    EXPECT_EQ(result, QVariant(QStringLiteral("R1")));
}

TEST_F(SearchDialogTest, SearchesReplaceTheirConditionAndTheTitleSortKeepsIt)
{
    const QString sql = QStringLiteral(
        "select * from (values ('b-1', 3), ('a-2', 1), ('b-3', 2), ('c-4', 0), ('B-5', 5)) v(codigo, ordem)");
    const QVariant result = openDriven({sql, 2, 1, 1}, [](TF_PesquisaGlobal5 &f) {
        typeWord(f, QStringLiteral("b"));
        // The first search is on b; the second, on b-, must replace its condition rather than add
        // another.
        press(f, Qt::Key_Return);
        typeWord(f, QStringLiteral("b-"));
        press(f, Qt::Key_Return);
        ASSERT_TRUE(f.isVisible());
        const QStringList searched = f.sqlText();
        EXPECT_EQ(linesStartingWith(searched, QStringLiteral("WHERE ")), 1);
        EXPECT_EQ(linesStartingWith(searched, search::WhereMarker), 1);
        // The three codes starting with b- in either case are b-1, b-3 and B-5, whose ordem values
        // are 3, 2 and 5.
        EXPECT_EQ(f.DataSource1.rowCount(), 3);

        clickTitle(f, 1);
        EXPECT_EQ(columnTexts(f, 1), (QStringList{"2", "3", "5"})); // ascending, condition kept
        const QStringList sorted = f.sqlText();
        // Everything before the ORDER BY marker is unchanged, so the sort kept the search
        // condition in place.
        EXPECT_EQ(sorted.mid(0, sorted.indexOf(search::OrderByMarker)),
                  searched.mid(0, searched.indexOf(search::OrderByMarker)));
        clickTitle(f, 1); // the same title again: the same order
        EXPECT_EQ(f.sqlText(), sorted);
        EXPECT_EQ(columnTexts(f, 1), (QStringList{"2", "3", "5"}));

        // A search after the sort keeps the order.
        typeWord(f, QStringLiteral("-"));
        f.ComboBox2->setCurrentText(QStringLiteral("Contendo"));
        press(f, Qt::Key_Return);
        // Contendo with - matches all five codes, and they still come in ordem order: 3, 1, 2, 0
        // and 5 sorted give 0 to 5.
        EXPECT_EQ(columnTexts(f, 1), (QStringList{"0", "1", "2", "3", "5"}));
        press(f, Qt::Key_Escape);
    });
    EXPECT_TRUE(result.isNull());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(SearchDialogTest, EveryWayOutWithoutOkReturnsNull)
{
    const struct
    {
        const char *name;
        std::function<void(TF_PesquisaGlobal5 &)> leave;
    } cases[] = {
        {"Cancela button", [](TF_PesquisaGlobal5 &f) { QTest::mouseClick(f.B_Cancela, Qt::LeftButton); }},
        {"Esc in the word box", [](TF_PesquisaGlobal5 &f) { QTest::keyClick(f.Word_Search, Qt::Key_Escape); }},
        {"Esc in the grid", [](TF_PesquisaGlobal5 &f) { QTest::keyClick(f.DBGrid1, Qt::Key_Escape); }},
        {"Esc in the operator box", [](TF_PesquisaGlobal5 &f) { QTest::keyClick(f.ComboBox2, Qt::Key_Escape); }},
        {"closing the window", [](TF_PesquisaGlobal5 &f) { f.close(); }},
    };
    for (const auto &c : cases) {
        // Each way out gets its own dialog run, so one case's leftover state cannot turn another
        // into a confirmation.
        const QVariant result = openDriven({kInvoices}, c.leave);
        EXPECT_TRUE(result.isNull()) << c.name;
    }
    // Enter elsewhere than in the word box confirms.
    const QVariant confirmed = openDriven({kInvoices, 1, 1, 1, pgWordSearch, QStringLiteral("Número Invoice")},
                                          [](TF_PesquisaGlobal5 &f) { QTest::keyClick(f.ComboBox2, Qt::Key_Return); });
    // Result field 1 on the untouched first row gives invoice 24001.
    EXPECT_EQ(confirmed, QVariant(QStringLiteral("24001")));
}

TEST_F(SearchDialogTest, PlainPickListShowsNoSearch)
{
    const QVariant result = openDriven({kInvoices, 2, 1, 1, pgSingle, QStringLiteral("Ordem de Venda")},
                                       [](TF_PesquisaGlobal5 &f) {
        // In pgSingle mode the search panel and the B_Localiza button are hidden, and the grid
        // takes the focus.
        EXPECT_TRUE(f.Panel1->isHidden());
        EXPECT_TRUE(f.B_Localiza->isHidden());
        EXPECT_EQ(f.focusWidget(), f.DBGrid1);
        const QStringList before = f.sqlText();
        press(f, Qt::Key_F3); // no search in this mode
        EXPECT_EQ(f.sqlText(), before);
        press(f, Qt::Key_Down);
        press(f, Qt::Key_Return);
    });
    // Field 2 is Ordem de Venda, and Down moved to the second row before Return confirmed it.
    EXPECT_EQ(search::gridText(result), QStringLiteral("102"));
    EXPECT_EQ(dialog().Tag, 0);
}

TEST_F(SearchDialogTest, QueryAndItsTransactionEndWhenOpenReturns)
{
    const QString big = QStringLiteral("select g as n from generate_series(1, 100000) g");
    PGTransactionStatusType during = PQTRANS_UNKNOWN;
    int rowsRead = 0;
    bool moreToRead = false;
    openDriven({big}, [&](TF_PesquisaGlobal5 &f) {
        // While the dialog is open, the rows are read through a cursor, which keeps the host
        // connection inside a transaction block.
        during = PQtransactionStatus(host->get());
        rowsRead = f.DataSource1.rowCount();
        moreToRead = f.DataSource1.canFetchMore({});
        QApplication::processEvents(); // the view lays its rows out
        f.DBGrid1->scrollToBottom();   // and asks for the next batch at the bottom
        QApplication::processEvents();
        // Scrolling to the bottom fetches at least one more batch, but far from all 100000 rows.
        EXPECT_GT(f.DataSource1.rowCount(), rowsRead);
        EXPECT_LT(f.DataSource1.rowCount(), 1000);
        press(f, Qt::Key_Escape);
    });
    EXPECT_EQ(during, PQTRANS_INTRANS); // the cursor's block while the dialog is open
    EXPECT_EQ(rowsRead, dialog().DataSource1.batchSize());
    EXPECT_TRUE(moreToRead);
    // Once Open returns, the transaction is over, the Query is released and no cursor is left open
    // on the database.
    EXPECT_EQ(PQtransactionStatus(host->get()), PQTRANS_IDLE);
    EXPECT_EQ(dialog().Query, nullptr);
    EXPECT_EQ(DataModule_Library->Database1.openCursorCount(), 0);
}

TEST_F(SearchDialogTest, FailedFirstOpenLeavesBeforeTheWindowShows)
{
    // The bad column fails on the first read, so Open throws db::Error before the modal loop
    // starts and the lambda never runs.
    EXPECT_THROW(openDriven({QStringLiteral("select no_such_column from tarvo_ven.invoice")},
                            [](TF_PesquisaGlobal5 &f) { f.done(QDialog::Rejected); }),
                 db::Error);
    EXPECT_FALSE(driven);
    QApplication::processEvents(); // the pending drive finds no dialog to act on
    EXPECT_FALSE(dialog().isVisible());
    // The failed open leaves no transaction behind on the host connection.
    EXPECT_EQ(PQtransactionStatus(host->get()), PQTRANS_IDLE);
}

TEST_F(SearchDialogTest, FailedSearchLeavesTheDialogOpenWithAnEmptyGrid)
{
    // The first rows read fine; a search on the ratio reads them all and meets row 500.
    const QString ratios =
        QStringLiteral("select n, 1000 / (n - 500) as \"Razão\" from generate_series(1, 1000) n");
    // Field 2 is Razão; the fourth value 3 selects the third operator.
    const QVariant result = openDriven({ratios, 1, 2, 3}, [this](TF_PesquisaGlobal5 &f) {
        f.RadioIdentico->setChecked(true);
        typeWord(f, QStringLiteral("abc"));
        press(f, Qt::Key_Return);
        ASSERT_TRUE(f.isVisible());
        // The failure is reported once through the error routing, and the dialog stays open.
        EXPECT_EQ(errors.size(), 1);
        // After the failure the grid has no columns, the Query is closed, the wait cursor is gone
        // and the transaction has ended.
        EXPECT_EQ(f.DataSource1.columnCount(), 0);
        EXPECT_FALSE(f.Query->isActive());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // The numeric column is compared as text, through a CAST inside the WHERE line.
        EXPECT_EQ(linesStartingWith(f.sqlText(), QStringLiteral("WHERE CAST(\"Razão\" AS text) LIKE ")), 1);
        EXPECT_EQ(PQtransactionStatus(host->get()), PQTRANS_IDLE);
        // The next search recovers.
        f.ComboBox1->setCurrentIndex(0);
        f.ComboBox2->setCurrentIndex(3);
        typeWord(f, QStringLiteral("7"));
        // A search for 7 on column n runs on a fresh statement after the failure and closes the
        // dialog with that single row's value.
        press(f, Qt::Key_Return);
    });
    EXPECT_EQ(result.toLongLong(), 7);
}

TEST_F(SearchDialogTest, WordCaseAndOperatorStayForTheNextCall)
{
    // The word, the letter case and the operator chosen here are expected to carry over to the
    // next calls.
    openDriven({kInvoices}, [](TF_PesquisaGlobal5 &f) {
        typeWord(f, QStringLiteral("24"));
        f.RadioMinuscula->setChecked(true);
        f.ComboBox2->setCurrentIndex(2);
        press(f, Qt::Key_Escape);
    });
    // The fourth value 3 selects index 2, the same Contendo chosen in the first call; the index 5
    // set here is overwritten by the next call's preselection.
    openDriven({kInvoices, 1, 1, 3, pgSingle}, [](TF_PesquisaGlobal5 &f) {
        EXPECT_EQ(f.ComboBox2->currentText(), QStringLiteral("Contendo"));
        f.ComboBox2->setCurrentIndex(5);
        press(f, Qt::Key_Escape);
    });
    openDriven({kInvoices, 1, 1, 1}, [](TF_PesquisaGlobal5 &f) {
        EXPECT_EQ(f.Word_Search->text(), QStringLiteral("24"));
        // The kept word comes back selected, so typing replaces it instead of appending to it.
        EXPECT_EQ(f.Word_Search->selectedText(), QStringLiteral("24"));
        // Unlike the empty word at the top of the file, a kept word leaves B_Localiza enabled.
        EXPECT_TRUE(f.B_Localiza->isEnabled());
        EXPECT_TRUE(f.RadioMinuscula->isChecked());
        EXPECT_EQ(f.ComboBox2->currentText(), QStringLiteral("Iniciado")); // preselected anew
        press(f, Qt::Key_Escape);
    });
    // Preselections outside the lists leave the boxes empty.
    openDriven({kInvoices, 1, 9, 0}, [](TF_PesquisaGlobal5 &f) {
        EXPECT_EQ(f.ComboBox1->currentIndex(), -1);
        EXPECT_EQ(f.ComboBox2->currentIndex(), -1);
        press(f, Qt::Key_Escape);
    });
}

// Each statement puts a colon, quote, backslash, slice or nesting inside a literal, quoted name,
// dollar quote or comment, and must still open and return its value unchanged.
TEST_F(SearchDialogTest, StatementsOfUnusualShapeOpen)
{
    const struct
    {
        const char *sql;
        int resultField;
        QVariant expected;
    } cases[] = {
        {R"(select E'it\'s :x 2' as nr)", 1, "it's :x 2"},
        {R"(select E'it\'s' as a, '10:30' as nr)", 2, "10:30"},
        {"select ((array['a','b','c'])[1:2])::text as nr", 1, "{a,b}"},
        {"select (array[10,20,30])[2:] as a, (array[10,20,30])[:1]::text as nr", 2, "{10}"},
        {R"(select 'C:\' || E'\\' as nr)", 1, R"(C:\\)"},
        {"select $$ :no 'x $$ as nr", 1, " :no 'x "},
        {"select $q1$ :no $q1$ as nr", 1, " :no "},
        {"select /* :no /* nested :no */ */ 5 as nr", 1, 5},
        {"select 'x' as nr -- :no", 1, "x"},
        {"select 1 as \"a:b\", '2:3' as nr", 2, "2:3"},
        {"with t(v) as (values ('x:y')) select v::varchar as nr from t", 1, "x:y"},
    };
    for (const auto &c : cases) {
        // The pgSingle mode with Return confirms the first row, read from the field given by
        // resultField.
        const QVariant result = openDriven({QString::fromUtf8(c.sql), c.resultField, 1, 1, pgSingle},
                                           [](TF_PesquisaGlobal5 &f) { press(f, Qt::Key_Return); });
        EXPECT_EQ(result.toString(), c.expected.toString()) << c.sql;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
