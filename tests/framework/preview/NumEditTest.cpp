/*
 * Tests TNumEdit, a numeric line edit with "," as the decimal separator and "." for thousands. A
 * parameterised table covers single keystrokes with their expected text, caret and beep. Further
 * tests cover how decimalValue parses text, how set values are formatted, and what happens as the
 * focus enters and leaves. Window builds a shown, active window with the edit focused and a second
 * line edit to move the focus to.
 */
#include "framework/preview/NumEdit.h"
#include "support/QtPrinters.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window with the edit and a second control to move the focus to.
struct Window
{
    QWidget window;
    TNumEdit *edit = new TNumEdit(&window);
    QLineEdit *other = new QLineEdit(&window);
    Window()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
    }
};

struct TypingCase
{
    const char *text;
    int caret;      // -1: the whole text selected
    int decimals;
    char key;       // '\b' for Backspace
    const char *expected;
    int expectedCaret; // -1: not checked
    bool beeps;
};

// Lets GoogleTest print a failing case as its text, caret and key.
void PrintTo(const TypingCase &c, std::ostream *os)
{
    *os << '"' << c.text << "\" at " << c.caret << " + '" << c.key << "'";
}

class Typing : public ::testing::TestWithParam<TypingCase> {};

// Each case sets the decimals, the text and a caret or selection, then presses one key. It expects
// the text, optionally the caret, and exactly one beeped signal or none.
TEST_P(Typing, FollowsTheControlsRules)
{
    const TypingCase &c = GetParam();
    Window w;
    w.edit->setDecimals(c.decimals);
    w.edit->setText(QString::fromUtf8(c.text));
    if (c.caret < 0)
        w.edit->selectAll();
    else
        w.edit->setCursorPosition(c.caret);
    QSignalSpy beeps(w.edit, &TNumEdit::beeped);
    if (c.key == '\b')
        QTest::keyClick(w.edit, Qt::Key_Backspace);
    else
        QTest::keyClick(w.edit, c.key);
    EXPECT_EQ(w.edit->text(), QString::fromUtf8(c.expected));
    if (c.expectedCaret >= 0) {
        EXPECT_EQ(w.edit->cursorPosition(), c.expectedCaret);
    }
    EXPECT_EQ(beeps.count(), c.beeps ? 1 : 0);
}

// Traced: "12,34" with the caret at 3 plus '5' puts 5 at position 3, shifts 3 right and drops 4,
// giving "12,53" with the caret at 4. The '-' cases move the caret by one as the sign appears or
// goes.
INSTANTIATE_TEST_SUITE_P(
    Table, Typing,
    ::testing::Values(
        TypingCase{"12", 2, 2, '5', "125", 3, false},
        TypingCase{"12", 2, 2, 'a', "12", 2, true},                 // only digits, sign, separators
        TypingCase{"12", 2, 2, '.', "12,", 3, false},               // "." and "," both mean the separator
        TypingCase{"12", 2, 0, ',', "12", 2, true},                 // no decimals, no separator
        TypingCase{"12345", 2, 2, ',', "12,34", 3, false},          // digits behind it cut to the decimals
        TypingCase{"12,34", 0, 2, ',', "12,34", 3, false},          // jumps behind the existing separator
        TypingCase{"12,34", -1, 2, ',', ",", 1, false},             // whole text selected: replaced
        TypingCase{"12,3", 4, 2, '5', "12,35", 5, false},
        TypingCase{"12,34", 5, 2, '5', "12,34", 5, true},           // decimals complete at the end
        TypingCase{"12,34", 3, 2, '5', "12,53", 4, false},          // the new digit takes the last one's place
        TypingCase{"12,34", 5, 2, '\b', "12,3", 4, false},
        TypingCase{"12,34", 2, 2, '-', "-12,34", 3, false},         // "-" toggles the sign
        TypingCase{"-12,34", 3, 2, '-', "12,34", 2, false},
        TypingCase{"0,00", 1, 2, '-', "0,00", 1, false},            // zero has no sign
        TypingCase{"12", -1, 2, '-', "-", 1, false},                // whole text selected: replaced
        TypingCase{"-12", 0, 2, '5', "-12", 0, true},               // nothing before the minus sign
        TypingCase{"-12", 0, 2, '-', "12", 0, false}));

TEST(NumEdit, ValueReadsDigitsAndTheFirstSeparatorOnly)
{
    TNumEdit edit;
    edit.setObjectName(QStringLiteral("NumEdit1"));
    // Dots are skipped, the first comma starts the decimals and later commas are skipped, so
    // "12,34,56" reads 12.3456. Other characters are ignored, so "abc7" gives 7, yet text equal to
    // the object name reads 0.
    const std::pair<const char *, const char *> cases[] = {
        {"1.234,56", "1234.56"}, {"-0,5", "-0.5"}, {"-", "0"}, {"12,34,56", "12.3456"},
        {"abc7", "7"},           {"NumEdit1", "0"}, {"", "0"}};
    for (const auto &[text, value] : cases) {
        edit.setText(QString::fromUtf8(text));
        EXPECT_EQ(edit.decimalValue(), common::Decimal::fromString(value)) << text;
    }
    edit.setDecimals(3);
    // setValue writes the text without thousands separators, padded to the decimals. formattedText
    // adds the separators unless setShowSeparator(false) is set, and lowering the decimals
    // rewrites the text.
    edit.setValue(-1234.5);
    EXPECT_EQ(edit.text(), QStringLiteral("-1234,500"));
    EXPECT_EQ(edit.formattedText(), QStringLiteral("-1.234,500"));
    edit.setShowSeparator(false);
    EXPECT_EQ(edit.formattedText(), QStringLiteral("-1234,500"));
    edit.setDecimals(1);
    EXPECT_EQ(edit.text(), QStringLiteral("-1234,5"));
}

TEST(NumEdit, EnteringResetsAndSelectsTheTextAndLeavingChecksTheRange)
{
    Window w;
    w.other->setFocus();
    w.edit->setText(QStringLiteral("1.234,5"));
    QSignalSpy entered(w.edit, &TNumEdit::entered);
    QSignalSpy exited(w.edit, &TNumEdit::exited);
    // Entering by Tab emits entered once, rewrites "1.234,5" without the thousands dot and with
    // two decimals, and selects all of it.
    w.edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(w.edit->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(w.edit->selectedText(), w.edit->text());

    w.edit->setMinValue(1);
    w.edit->setMaxValue(10);
    QSignalSpy outOfRange(w.edit, &TNumEdit::OnOutOfRange);
    // 1234,5 lies outside 1 to 10, so leaving is refused. The edit takes the focus back, which
    // QTRY_VERIFY waits for; OnOutOfRange fires once, exited does not, and the text is selected
    // again.
    w.other->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(w.edit->hasFocus()); // the exit is refused
    EXPECT_EQ(outOfRange.count(), 1);
    EXPECT_EQ(exited.count(), 0);
    EXPECT_EQ(w.edit->selectedText(), w.edit->text());

    // An in-range value lets the focus go and emits exited.
    w.edit->setValue(7);
    w.other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(exited.count(), 1);
    EXPECT_FALSE(w.edit->hasFocus());
    // Not focused: the value is shown formatted.
    EXPECT_EQ(w.edit->formattedText(), QStringLiteral("7,00"));
}

} // namespace
