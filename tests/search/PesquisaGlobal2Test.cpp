/*
 * Drives TF_PesquisaGlobal2 over a five-row query (rowid R1 to R5, descricao Item 1 to 5, ordem 5
 * down to 1) through Search2Fixture's runDriven, and checks the QVariant that Open returns from
 * the result field. Each test passes a lambda that works the shown dialog with keys and clicks,
 * and most end by checking that no error reached the fixture's errors list.
 */
#include "Search2Fixture.h"

#include "db/Query.h"

#include <QComboBox>
#include <QRadioButton>
#include <QToolButton>

namespace {

// A row-address column first, then a description and an order.
const QString kItems = QStringLiteral(
    "select 'R' || g as rowid, 'Item ' || g as descricao, 6 - g as ordem from generate_series(1, 5) g");

class PesquisaGlobal2Test : public Search2Fixture
{
protected:
    TF_PesquisaGlobal2 &dialog() { return *F_PesquisaGlobal2; }

    // Forwards Open's five arguments and the driver to runDriven and returns Open's result.
    QVariant openDriven(const QString &sql, int resultField, int defaultField, int defaultOperator,
                        TF_PesquisaGlobal2::pgStyle style, const std::function<void(TF_PesquisaGlobal2 &)> &drive)
    {
        return runDriven(
            dialog(), [&] { return dialog().Open(sql, resultField, defaultField, defaultOperator, style); }, drive);
    }
};

TEST_F(PesquisaGlobal2Test, OneFoundRowStaysShownAndTheRowAddressIsAnOrdinaryColumn)
{
    const QVariant result =
        openDriven(kItems, 1, 1, 4, TF_PesquisaGlobal2::pgWordSearch, [](TF_PesquisaGlobal2 &f) {
            EXPECT_EQ(f.focusWidget(), f.Word_Search);
            EXPECT_FALSE(f.DBGrid1->isColumnHidden(0));
            EXPECT_EQ(f.ComboBox1->count(), 3);
            EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("rowid"));
            EXPECT_EQ(f.ComboBox2->currentText(), QStringLiteral("="));
            // The lowercase word r3 is expected to find the row R3 under the default operator =.
            typeWord(f.Word_Search, QStringLiteral("r3"));
            press(f, Qt::Key_Return); // searches, then the focus goes to the grid
            ASSERT_TRUE(f.isVisible());
            EXPECT_EQ(f.DataSource1.rowCount(), 1);
            EXPECT_EQ(f.focusWidget(), f.DBGrid1);
            press(f, Qt::Key_Return); // OK
        });
    EXPECT_EQ(result, QVariant(QStringLiteral("R3")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PesquisaGlobal2Test, ContainsIsTheFirstOperatorAndSearchesReplaceEachOther)
{
    const QVariant result =
        openDriven(kItems, 3, 2, 1, TF_PesquisaGlobal2::pgWordSearch, [](TF_PesquisaGlobal2 &f) {
            EXPECT_EQ(f.ComboBox2->itemText(0), QStringLiteral("Contendo"));
            EXPECT_EQ(f.ComboBox2->currentText(), QStringLiteral("Contendo"));
            typeWord(f.Word_Search, QStringLiteral("item"));
            QTest::mouseClick(f.B_Pesquisa, Qt::LeftButton);
            EXPECT_EQ(f.DataSource1.rowCount(), 5);
            // The quoted text is taken as the word itself and finds nothing; M 2 then finds only
            // Item 2, and exactly one WHERE line shows that each search replaced the one before.
            typeWord(f.Word_Search, QStringLiteral("x' or '1'='1"));
            press(f, Qt::Key_F3);
            EXPECT_EQ(f.DataSource1.rowCount(), 0);
            typeWord(f.Word_Search, QStringLiteral("M 2"));
            press(f, Qt::Key_Return);
            EXPECT_EQ(f.DataSource1.rowCount(), 1);
            int conditions = 0;
            for (const QString &line : f.sqlText())
                conditions += line.startsWith(QStringLiteral("WHERE ")) ? 1 : 0;
            EXPECT_EQ(conditions, 1);
            // A sort keeps the condition.
            typeWord(f.Word_Search, QStringLiteral("item"));
            press(f, Qt::Key_Return);
            // Sorting on title 2 puts ordem 1 (Item 5) first, so the final Return gives result
            // field 3 the value 1.
            clickTitle(f.DBGrid1, 2);
            EXPECT_EQ(columnTexts(f.DataSource1, 2), (QStringList{"1", "2", "3", "4", "5"}));
            press(f, Qt::Key_Return);
        });
    EXPECT_EQ(result.toLongLong(), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PesquisaGlobal2Test, PlainPickListFocusesTheGrid)
{
    const QVariant result =
        openDriven(kItems, 2, 1, 1, TF_PesquisaGlobal2::pgSingle, [](TF_PesquisaGlobal2 &f) {
            // pgSingle hides the search panel and button, so F3 leaves the statement as it was;
            // Down then moves to the second row, and Return gives Item 2 from result field 2.
            EXPECT_TRUE(f.Panel1->isHidden());
            EXPECT_TRUE(f.B_Pesquisa->isHidden());
            EXPECT_EQ(f.focusWidget(), f.DBGrid1);
            const QStringList before = f.sqlText();
            press(f, Qt::Key_F3);
            EXPECT_EQ(f.sqlText(), before);
            press(f, Qt::Key_Down);
            press(f, Qt::Key_Return);
        });
    EXPECT_EQ(result, QVariant(QStringLiteral("Item 2")));
}

TEST_F(PesquisaGlobal2Test, WaysOutWithoutOkReturnNull)
{
    const std::function<void(TF_PesquisaGlobal2 &)> leave[] = {
        [](TF_PesquisaGlobal2 &f) { QTest::keyClick(f.Word_Search, Qt::Key_Escape); },
        [](TF_PesquisaGlobal2 &f) { QTest::keyClick(f.DBGrid1, Qt::Key_Escape); },
        [](TF_PesquisaGlobal2 &f) { QTest::mouseClick(f.B_Cancela, Qt::LeftButton); },
        [](TF_PesquisaGlobal2 &f) { f.close(); },
    };
    // Each of the four ways out ends with a null result, and after all of them the dialog holds no
    // Query.
    for (const auto &way : leave)
        EXPECT_TRUE(openDriven(kItems, 1, 1, 1, TF_PesquisaGlobal2::pgWordSearch, way).isNull());
    EXPECT_EQ(dialog().Query, nullptr);
}

} // namespace
