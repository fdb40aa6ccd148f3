/*
 * Checks the forms' keyboard handling with simulated key presses. Enter moves the focus on from
 * line edits and across grid columns, but types a line break in multi-line editors. Esc and Alt
 * accelerators click the consult window's toolbar buttons, and opening a window sets library-wide
 * globals. The fixture creates a form, places the Controls widgets on it, shows it and waits until
 * it is active so key clicks reach the focused widget; every form it creates is released in
 * TearDown.
 */
#include "framework/FrameworkFixture.h"

#include "framework/forms/C_Consult_Form5.h"
#include "framework/forms/C_Print_Form5.h"
#include "framework/kit/FormFactory.h"
#include "framework/forms/FormGrid.h"
#include "framework/kit/ToolbarButton.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTest>
#include <QTextEdit>

namespace {

// The controls the Enter rule cares about, placed on any form.
struct Controls
{
    QLineEdit *first;
    QLineEdit *second;
    framework::FormGrid *grid;
    QPlainTextEdit *memo;
    QTextEdit *rich;

    // Every widget is a child of form, which deletes it; Controls only keeps pointers. The grid
    // gets an empty 2-row, 3-column model owned by the grid, giving the Enter rule cells to move
    // through.
    explicit Controls(QWidget *form)
    {
        first = new QLineEdit(form);
        first->setGeometry(10, 50, 100, 21);
        second = new QLineEdit(form);
        second->setGeometry(10, 75, 100, 21);
        grid = new framework::FormGrid(form);
        grid->setGeometry(120, 50, 200, 80);
        auto *model = new QStandardItemModel(2, 3, grid);
        grid->setModel(model);
        memo = new QPlainTextEdit(form);
        memo->setGeometry(10, 100, 100, 40);
        rich = new QTextEdit(form);
        rich->setGeometry(10, 145, 100, 40);
    }
};

// Consult window that counts calls to its exit and search handlers while still running the base
// behaviour of each.
class ExitCounting : public TF_Consult_Form5
{
public:
    using TF_Consult_Form5::TF_Consult_Form5;
    int exits = 0;
    int searches = 0;
    void B_SairClick(QObject *Sender) override
    {
        ++exits;
        TF_Consult_Form5::B_SairClick(Sender);
    }
    void B_LocalizaClick(QObject *Sender) override
    {
        TF_Consult_Form5::B_LocalizaClick(Sender);
        ++searches;
    }
};

class KeyboardTest : public fwtest::FrameworkFixture
{
protected:
    template <typename Form>
    Form *open()
    {
        auto *form = framework::createForm<Form>();
        forms.emplace_back(form);
        controls = std::make_unique<Controls>(form);
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        return form;
    }

    void TearDown() override
    {
        // Controls holds only pointers, so it is dropped before the forms that own its widgets are
        // released.
        controls.reset();
        for (auto *form : forms)
            framework::releaseForm(form);
        forms.clear();
        fwtest::FrameworkFixture::TearDown();
    }

    std::vector<framework::FormBase *> forms;
    std::unique_ptr<Controls> controls;
};

// Both families share the rule: the single window and the report form.
template <typename Form>
void checkEnterRule(KeyboardTest &, Form *form, Controls &c)
{
    c.first->setFocus();
    c.first->setText(QStringLiteral("abc"));
    QTest::keyClick(c.first, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), c.second);
    EXPECT_EQ(c.first->text(), QStringLiteral("abc")); // no character, no line break

    // In the grid, Enter moves to the next column of the same row and wraps after the model's
    // third column, so column 2 goes to 0. The focus stays in the grid throughout.
    const struct
    {
        int from;
        int to;
    } columns[] = {{0, 1}, {1, 2}, {2, 0}};
    for (const auto &step : columns) {
        c.grid->setFocus();
        c.grid->setCurrentIndex(c.grid->model()->index(1, step.from));
        QTest::keyClick(c.grid, Qt::Key_Return);
        EXPECT_EQ(c.grid->currentIndex().column(), step.to) << "from column " << step.from;
        EXPECT_EQ(c.grid->currentIndex().row(), 1);
        EXPECT_EQ(form->focusWidget(), c.grid);
    }

    // Both multi-line editors keep Enter as text: typing ab, Enter, cd leaves the focus where it
    // was and gives "ab\ncd".
    for (QWidget *memo : {static_cast<QWidget *>(c.memo), static_cast<QWidget *>(c.rich)}) {
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("ab"));
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("cd"));
        EXPECT_EQ(form->focusWidget(), memo);
    }
    EXPECT_EQ(c.memo->toPlainText(), QStringLiteral("ab\ncd"));
    EXPECT_EQ(c.rich->toPlainText(), QStringLiteral("ab\ncd"));
}

TEST_F(KeyboardTest, EnterMovesOnInSingleWindows)
{
    auto *form = open<ExitCounting>();
    checkEnterRule(*this, form, *controls);
}

TEST_F(KeyboardTest, EnterMovesOnInReportForms)
{
    auto *form = open<TF_Print_Form5>();
    checkEnterRule(*this, form, *controls);
}

TEST_F(KeyboardTest, EnterFromTheLastControlWrapsToTheFirst)
{
    auto *form = open<ExitCounting>();
    // With rich disabled and memo and grid hidden, second is the last control Enter can reach, so
    // Enter there must return to first.
    controls->rich->setEnabled(false);
    controls->memo->hide();
    controls->grid->hide();
    controls->second->setFocus();
    QTest::keyClick(controls->second, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), controls->first); // hidden and disabled ones skipped
}

TEST_F(KeyboardTest, EscClosesThroughTheExitButton)
{
    auto *form = open<ExitCounting>();
    controls->first->setFocus();
    QTest::keyClick(controls->first, Qt::Key_Escape);
    EXPECT_EQ(form->exits, 1);
    EXPECT_FALSE(form->isVisible());

    // A rebound exit button gets the same path.
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    // A replaced exit handler bypasses the B_SairClick override. Esc calls the new handler once
    // with B_Sair as sender, while exits stays 1 and the form stays open.
    int rebound = 0;
    form->B_Sair->setOnClick([&](QObject *sender) {
        EXPECT_EQ(sender, form->B_Sair);
        ++rebound;
    });
    controls->grid->setFocus();
    QTest::keyClick(controls->grid, Qt::Key_Escape);
    EXPECT_EQ(rebound, 1);
    EXPECT_EQ(form->exits, 1);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(KeyboardTest, EscDoesNotCloseTheReportForm)
{
    auto *form = open<TF_Print_Form5>();
    controls->first->setFocus();
    QTest::keyClick(controls->first, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(KeyboardTest, AltAcceleratorsClickVisibleButtonsOnly)
{
    auto *form = open<ExitCounting>();
    int details = 0, charts = 0;
    form->b_detalhe->setOnClick([&](QObject *) { ++details; });
    form->b_grafico->setOnClick([&](QObject *) { ++charts; });
    controls->first->setFocus();
    QTest::keyClick(controls->first, Qt::Key_L, Qt::AltModifier);
    QTest::keyClick(controls->first, Qt::Key_D, Qt::AltModifier);
    QTest::keyClick(controls->first, Qt::Key_G, Qt::AltModifier); // b_grafico is hidden
    EXPECT_EQ(form->searches, 1);
    EXPECT_EQ(details, 1);
    EXPECT_EQ(charts, 0);
    EXPECT_NE(form->focusWidget(), controls->first); // the search took the focus away
    // The search moved the focus off first, so Alt+S goes to the form itself and still closes it
    // through the exit handler.
    QTest::keyClick(form, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(form->exits, 1);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(KeyboardTest, SingleWindowsKeepTheLibraryWideNames)
{
    // The global is cleared first so the check proves this open set it. Releasing the form empties
    // NomeFormAtivo. forms is emptied so TearDown does not release the form twice.
    FormularioCriado = false;
    auto *form = open<ExitCounting>();
    EXPECT_TRUE(FormularioCriado);
    EXPECT_EQ(NomeFormAtivo, QStringLiteral("F_Consult_Form5"));
    framework::releaseForm(form);
    forms.clear();
    EXPECT_EQ(NomeFormAtivo, QString());
}

} // namespace
