/*
 * Tests TF_PesquisaGlobal through Search2Fixture. prepare sets the statement, WordSearch and
 * ResultField on the one shared dialog, and openDriven calls Open and drives the shown dialog.
 * kNames takes the word only through the :WordSearch parameter. That lets the tests check that
 * searches and title sorts rewrite the statement without ever writing the word into it.
 */
#include "Search2Fixture.h"

#include "db/Query.h"

#include <QRadioButton>
#include <QToolButton>

namespace {

// Names with codes; the word reaches the statement only through :WordSearch.
const QString kNames =
    QStringLiteral("select nome, codigo from (values ('Alface', 3), ('Batata', 1), ('Cenoura', 2), ('Abacate', 5), "
                   "(null, 4)) v(nome, codigo) where upper(nome) like :WordSearch");

class PesquisaGlobalTest : public Search2Fixture
{
protected:
    // The dialog is the process-wide F_PesquisaGlobal, so its settings and last confirmed row
    // persist between openDriven calls within a test.
    TF_PesquisaGlobal &dialog() { return *F_PesquisaGlobal; }

    QVariant openDriven(const std::function<void(TF_PesquisaGlobal &)> &drive)
    {
        return runDriven(dialog(), [this] { return dialog().Open(); }, drive);
    }

    // resultField counts from one: with 2, GetResults and the returned value come from the second
    // column.
    void prepare(const QString &sql, bool wordSearch, int resultField = 1)
    {
        dialog().Query().setSql(sql);
        dialog().WordSearch = wordSearch;
        dialog().ResultField = resultField;
    }

    // The count ignores case, so ORDER BY and order by are counted alike.
    static int count(const QString &text, const QString &what) { return int(text.count(what, Qt::CaseInsensitive)); }
};

TEST_F(PesquisaGlobalTest, OneTitleClickedThreeTimesSortsAscendingDescendingAscending)
{
    prepare(kNames, true);
    openDriven([&](TF_PesquisaGlobal &f) {
        EXPECT_EQ(f.DataSource1.rowCount(), 4); // the first opening: every name not null
        const QStringList expected[] = {{"1", "2", "3", "5"}, {"5", "3", "2", "1"}, {"1", "2", "3", "5"}};
        for (const QStringList &codes : expected) {
            // Column 1 is codigo, so each click flips the sort on the same title.
            clickTitle(f.DBGrid1, 1);
            EXPECT_EQ(columnTexts(f.DataSource1, 1), codes);
            const QString text = f.Query().sql().join(u'\n');
            // Each sort replaces the previous ORDER BY rather than adding another, and keeps the
            // single WHERE.
            EXPECT_EQ(count(text, QStringLiteral("order by")), 1) << text.toStdString();
            EXPECT_EQ(count(text, QStringLiteral("where")), 1) << text.toStdString();
        }
        press(f, Qt::Key_Escape);
    });
    EXPECT_TRUE(driven);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PesquisaGlobalTest, TheWordKeepsItsValueAcrossAResort)
{
    prepare(kNames, true);
    openDriven([&](TF_PesquisaGlobal &f) {
        f.RadioButton2->setChecked(true); // "Iniciado por"
        typeWord(f.Word_Search, QStringLiteral("a"));
        press(f, Qt::Key_Return); // searches, then the focus goes to the grid
        EXPECT_EQ(f.focusWidget(), f.DBGrid1);
        // Starting with A after upper-casing matches only Alface and Abacate.
        EXPECT_EQ(columnTexts(f.DataSource1, 0), (QStringList{"Alface", "Abacate"}));
        clickTitle(f.DBGrid1, 1);
        clickTitle(f.DBGrid1, 1);
        // Two clicks give descending codigo, so Abacate at 5 comes before Alface at 3.
        EXPECT_EQ(columnTexts(f.DataSource1, 0), (QStringList{"Abacate", "Alface"}));
        // The word was never written into the statement.
        EXPECT_FALSE(f.Query().sql().join(u'\n').contains(QStringLiteral("'A%'")));
        press(f, Qt::Key_Escape);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PesquisaGlobalTest, AStatementWithoutWhereOrOrderByIsOrderedAfterItsLastLine)
{
    prepare(QStringLiteral("select g as n, 'Item ' || g as descricao\nfrom generate_series(1, 3) g"), false);
    openDriven([&](TF_PesquisaGlobal &f) {
        EXPECT_TRUE(f.Panel1->isHidden());
        EXPECT_EQ(f.focusWidget(), f.DBGrid1);
        clickTitle(f.DBGrid1, 0);
        // With no WHERE or ORDER BY to split on, the clause is appended on a new line after the
        // whole statement.
        EXPECT_EQ(f.Query().sql(),
                  QStringList{"select g as n, 'Item ' || g as descricao\nfrom generate_series(1, 3) g\n"
                              " order by \"n\" ASC /* ORDER ASC */"});
        clickTitle(f.DBGrid1, 0);
        // A second click on the same title turns the sort descending.
        EXPECT_EQ(columnTexts(f.DataSource1, 0), (QStringList{"3", "2", "1"}));
        press(f, Qt::Key_Escape);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PesquisaGlobalTest, GetResultsKeepsTheLastConfirmedRowAfterACancel)
{
    prepare(QStringLiteral("select g as codigo, 'Item ' || g as descricao, g * 10 as valor "
                           "from generate_series(1, 3) g order by g"),
            false, 2);
    const QVariant confirmed = openDriven([](TF_PesquisaGlobal &f) {
        press(f, Qt::Key_Down);
        press(f, Qt::Key_Return);
    });
    // ResultField 2 is descricao, and Down moved to the second row, so Item 2 is returned.
    EXPECT_EQ(confirmed, QVariant(QStringLiteral("Item 2")));
    const QVariant cancelled = openDriven([](TF_PesquisaGlobal &f) {
        press(f, Qt::Key_Down);
        press(f, Qt::Key_Down);
        press(f, Qt::Key_Escape);
    });
    EXPECT_TRUE(cancelled.isNull());
    // The cancelled run returned null, yet GetResults still holds the confirmed row: codigo 2,
    // Item 2 and valor 20.
    EXPECT_EQ(dialog().GetResults(1).toLongLong(), 2);
    EXPECT_EQ(dialog().GetResults(2), QVariant(QStringLiteral("Item 2")));
    EXPECT_EQ(dialog().GetResults(3).toLongLong(), 20);
    EXPECT_FALSE(dialog().Query().isActive());
}

TEST_F(PesquisaGlobalTest, AFailingResortSaysSoAndRestoresTheStatement)
{
    // The textual split meets "order by" inside a literal: the re-sorted text is broken.
    const QString sql = QStringLiteral("select 'order by' as txt, g as n from generate_series(1, 3) g");
    prepare(sql, false);
    MessageAnswerer answers;
    openDriven([&](TF_PesquisaGlobal &f) {
        clickTitle(f.DBGrid1, 1);
        EXPECT_EQ(answers.texts, QStringList{"Erro no filtro!"});
        // After the failed sort, the original statement is back and its three rows are shown
        // again.
        EXPECT_EQ(f.Query().sql(), QStringList{sql});
        EXPECT_EQ(f.DataSource1.rowCount(), 3);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        press(f, Qt::Key_Escape);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString(); // it ends silently
}

TEST_F(PesquisaGlobalTest, MatchModesBuildTheParameterFromTheWord)
{
    const struct
    {
        QRadioButton *TF_PesquisaGlobal::*mode;
        QString word;
        QStringList names;
    } cases[] = {
        {&TF_PesquisaGlobal::RadioButton1, "ta", {"Batata"}},
        {&TF_PesquisaGlobal::RadioButton2, " ab ", {"Abacate"}},
        {&TF_PesquisaGlobal::RadioButton3, "A", {"Batata", "Cenoura"}},
        {&TF_PesquisaGlobal::RadioButton1, "o'b", {}},
    };
    // prepare runs before each case because the shared dialog keeps state from the previous run.
    for (const auto &c : cases) {
        prepare(kNames, true);
        openDriven([&](TF_PesquisaGlobal &f) {
            EXPECT_TRUE(f.Word_Search->text().isEmpty()); // emptied on every show
            (f.*c.mode)->setChecked(true);
            typeWord(f.Word_Search, c.word);
            QTest::mouseClick(f.B_Pesquisa, Qt::LeftButton);
            // The lowercase ta still finds Batata, so the word is upper-cased to meet upper(nome).
            // The blanks around ab are trimmed before matching. The quote in o'b stays part of the
            // value.
            EXPECT_EQ(columnTexts(f.DataSource1, 0), c.names) << c.word.toStdString();
            f.Word_Search->setFocus();
            press(f, Qt::Key_Escape); // nothing in the search panel
            EXPECT_TRUE(f.isVisible());
            f.DBGrid1->setFocus();
            press(f, Qt::Key_Escape);
        });
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PesquisaGlobalTest, WithoutWordSearchThereIsNoSearch)
{
    prepare(QStringLiteral("select g as n from generate_series(1, 3) g"), false);
    const QVariant result = openDriven([](TF_PesquisaGlobal &f) {
        // With WordSearch off, the Pesquisar1 action is disabled and F3 leaves the statement as it
        // was.
        EXPECT_FALSE(f.Pesquisar1->isEnabled());
        const QStringList before = f.Query().sql();
        press(f, Qt::Key_F3);
        EXPECT_EQ(f.Query().sql(), before);
        // Double-clicking the third row confirms it, and result field 1 gives 3.
        QTest::mouseDClick(f.DBGrid1->viewport(), Qt::LeftButton, {}, cellCentre(f.DBGrid1, 2, 0));
    });
    EXPECT_EQ(result.toLongLong(), 3);
    // A statement without the parameter while WordSearch is on is the caller's error.
    prepare(QStringLiteral("select g as n from generate_series(1, 3) g"), true);
    openDriven([](TF_PesquisaGlobal &f) { QTest::mouseClick(f.B_Cancela, Qt::LeftButton); });
    // The search on a statement without :WordSearch records exactly one routed error, and the
    // dialog can still be cancelled.
    EXPECT_EQ(errors.size(), 1);
}

} // namespace
