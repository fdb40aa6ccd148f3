/*
 * Checks the word search of TF_PesquisaGlobal2 against a fixed VALUES query that has one column of
 * each type the grid formats. Each case picks a column, an operator, a case mode and a word, runs
 * the search, and compares the set of ids found and whether the status line showed a refusal. All
 * cases run in one dialog, and the whole table is rerun under three session settings, so the
 * results must not depend on date style or locale. A last test compares search::floatText with the
 * server's own text for a range of float8 values.
 */
#include "Search2Fixture.h"

#include "search/GridText.h"

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include <charconv>
#include <set>

namespace {

// One column of each type the grid formats. Row 4 is all nulls; the times of row 1
// have a fraction of a second that the grid does not show.
const QString kTyped = QStringLiteral(
    "select * from (values"
    " (1, 1234.50::numeric(12,2), 1.5::float8, date '2024-04-03', timestamp '2024-04-03 10:30:15.250', 'Agua'),"
    " (2, 7.25, 0.1, date '2024-03-04', timestamp '2024-03-04 08:00:00', 'agua'),"
    " (3, -0.50, 1e20, date '2025-01-02', timestamp '2025-01-02 23:59:59', 'O''Brien'),"
    " (4, null, null, null, null, null)"
    ") v(id, valor, fator, \"Emissão\", momento, nome)");

// The enum order gives the number printed as mode in a failure line: Upper 0, Lower 1, AsTyped 2.
enum class Mode { Upper, Lower, AsTyped };

// found is the set of id values the grid must hold after the search; refused says whether the
// status line must show a message, which only the cases ending in true expect.
struct Case
{
    const char *column;
    const char *op;
    Mode mode;
    const char *word;
    std::set<long long> found;
    bool refused = false;
};

// Worked example: valor = 1234,5 finds row 1 when typed as is or in Upper mode, but in Lower mode
// the word is compared with the shown text 1234,50 and finds nothing. Row 4's null columns are
// never found by a comparison; only id, which is not null there, lets Iniciado with an empty word
// find all four rows.
const Case kCases[] = {
    // Integers.
    {"id", "=", Mode::AsTyped, "2", {2}},
    {"id", ">=", Mode::AsTyped, "2", {2, 3, 4}},
    {"id", "<>", Mode::AsTyped, "2", {1, 3, 4}},
    {"id", "=", Mode::AsTyped, "2,0", {2}},
    {"id", "<", Mode::AsTyped, "2,5", {1, 2}},
    {"id", "=", Mode::AsTyped, "dois", {}, true},
    {"id", "Contendo", Mode::Upper, "1", {1}},
    {"id", "Iniciado", Mode::AsTyped, "", {1, 2, 3, 4}},
    // Numbers with a scale: the grid shows 1234,50 and -0,50.
    {"valor", "Contendo", Mode::Upper, "1234,5", {1}},
    {"valor", "=", Mode::AsTyped, "1234,50", {1}},
    {"valor", "=", Mode::AsTyped, "1234,5", {1}},
    {"valor", "=", Mode::Upper, "1234,50", {1}},
    {"valor", "=", Mode::Lower, "1234,5", {}}, // compared as the grid's text
    {"valor", "<", Mode::AsTyped, "0", {3}},
    {"valor", ">", Mode::AsTyped, "7,25", {1}},
    {"valor", "<=", Mode::AsTyped, "-0,5", {3}},
    {"valor", "Finalizado", Mode::AsTyped, ",50", {1, 3}},
    {"valor", "Iniciado", Mode::Lower, "-0,", {3}},
    {"valor", "=", Mode::AsTyped, "1.234,50", {}, true},
    {"valor", "=", Mode::AsTyped, "1234.50", {}, true},
    // Floating point: 1,5, 0,1 and 1e+20.
    {"fator", "Contendo", Mode::Upper, "1,5", {1}},
    {"fator", "=", Mode::AsTyped, "0,1", {2}},
    {"fator", "=", Mode::AsTyped, "1e+20", {3}},
    {"fator", "Iniciado", Mode::Lower, "1e+2", {3}},
    {"fator", ">", Mode::AsTyped, "1", {1, 3}},
    {"fator", ">=", Mode::AsTyped, "x", {}, true},
    // Dates, day first whatever the session's date order.
    {"Emissão", "=", Mode::AsTyped, "03/04/2024", {1}},
    {"Emissão", ">", Mode::AsTyped, "01/04/2024", {1, 3}},
    {"Emissão", "<", Mode::AsTyped, "3/4/2024", {2}},
    {"Emissão", "<>", Mode::AsTyped, "04/03/2024", {1, 3}},
    {"Emissão", "=", Mode::Upper, "03/04/2024", {1}},
    {"Emissão", "Iniciado", Mode::Upper, "03/04", {1}},
    {"Emissão", "Contendo", Mode::AsTyped, "/2024", {1, 2}},
    {"Emissão", "=", Mode::AsTyped, "2024-04-03", {}, true},
    {"Emissão", "=", Mode::AsTyped, "31/02/2024", {}, true},
    // Times, to the second the grid shows.
    {"momento", "=", Mode::AsTyped, "03/04/2024 10:30:15", {1}},
    {"momento", ">=", Mode::AsTyped, "04/03/2024 08:00", {1, 2, 3}},
    {"momento", ">", Mode::AsTyped, "04/03/2024 08:00", {1, 3}},
    {"momento", "<", Mode::AsTyped, "03/04/2024", {2}},
    {"momento", "Contendo", Mode::Upper, "10:30:15", {1}},
    {"momento", "Iniciado", Mode::AsTyped, "02/01/2025 23", {3}},
    {"momento", "=", Mode::AsTyped, "03/04/2024 25:00", {}, true},
    // Texts.
    {"nome", "Contendo", Mode::Upper, "brien", {3}},
    {"nome", "=", Mode::AsTyped, "agua", {2}},
    {"nome", "<>", Mode::AsTyped, "agua", {1, 3}},
    {"nome", "=", Mode::Upper, "agua", {1, 2}},
    {"nome", "Finalizado", Mode::Lower, "UA", {1, 2}},
    {"nome", "Iniciado", Mode::AsTyped, "o'", {}},
    {"nome", "Iniciado", Mode::AsTyped, "O'", {3}},
};

// How the host left the session before the dialog opened.
struct Session
{
    // name labels the failures of a session; setUp is run through host before that session's
    // cases.
    const char *name;
    const char *setUp;
};

// Sessions run in this order and their settings persist: the second resets datestyle,
// intervalstyle, lc_numeric and lc_time, so the third changes only datestyle away from the
// defaults.
const Session kSessions[] = {
    {"set up as the ERP host does", "call tarvo.set_nls_parameters()"},
    {"at the server's defaults",
     "set datestyle to default; set intervalstyle to default; set lc_numeric to default; set lc_time to default"},
    {"month first with SQL output", "set datestyle = 'SQL, MDY'"},
};

class GridTextSearchTest : public Search2Fixture
{
protected:
    // Runs every case in one dialog; returns one line per case that went wrong.
    QStringList runCases()
    {
        QStringList wrong;
        TF_PesquisaGlobal2 &f = *F_PesquisaGlobal2;
        // Opens with result field 1, default field 1 and operator 1, then drives the shown dialog
        // through every case and closes it with done(Rejected).
        runDriven(
            f, [&] { return f.Open(kTyped, 1, 1, 1, TF_PesquisaGlobal2::pgWordSearch); },
            std::function<void(TF_PesquisaGlobal2 &)>([&](TF_PesquisaGlobal2 &dialog) {
                auto *status = dialog.findChild<QLabel *>(QStringLiteral("StatusLine"));
                for (const Case &c : kCases) {
                    // A text missing from a combo makes findText return -1, which leaves no item
                    // current.
                    dialog.ComboBox1->setCurrentIndex(dialog.ComboBox1->findText(QString::fromUtf8(c.column)));
                    dialog.ComboBox2->setCurrentIndex(dialog.ComboBox2->findText(QString::fromUtf8(c.op)));
                    QRadioButton *mode = c.mode == Mode::Upper   ? dialog.RadioMaiuscula
                                         : c.mode == Mode::Lower ? dialog.RadioMinuscula
                                                                 : dialog.RadioIdentico;
                    QTest::mouseClick(mode, Qt::LeftButton);
                    typeWord(dialog.Word_Search, QString::fromUtf8(c.word));
                    QTest::mouseClick(dialog.B_Pesquisa, Qt::LeftButton);

                    std::set<long long> found;
                    // Collects column 0, the id, of every row now in the grid, so row order and
                    // duplicates do not matter.
                    for (int r = 0; r < dialog.DataSource1.rowCount(); ++r)
                        found.insert(dialog.DataSource1.value(r, 0).toLongLong());
                    // A missing status label counts as no refusal.
                    const bool refused = status && status->isVisible() && !status->text().isEmpty();
                    if (found != c.found || refused != c.refused) {
                        QStringList ids;
                        for (long long id : found)
                            ids.append(QString::number(id));
                        // For example, a failing id = 2 case that found row 1 gives: id = "2"
                        // (mode 2): found {1}.
                        wrong.append(QStringLiteral("%1 %2 \"%3\" (mode %4): found {%5}%6")
                                         .arg(c.column, c.op, c.word)
                                         .arg(int(c.mode))
                                         .arg(ids.join(u','), refused ? QStringLiteral(", refused") : QString()));
                    }
                }
                dialog.done(QDialog::Rejected);
            }));
        return wrong;
    }
};

TEST_F(GridTextSearchTest, ComparesWhatTheGridShowsInEverySession)
{
    for (const Session &session : kSessions) {
        // The session is changed on the host connection, and then the whole table is rerun in a
        // new dialog.
        host->exec(QString::fromUtf8(session.setUp));
        const QStringList wrong = runCases();
        EXPECT_TRUE(wrong.isEmpty()) << session.name << ":\n" << wrong.join(u'\n').toStdString();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(GridTextSearchTest, RefusalSaysWhyAndTheNextSearchClearsIt)
{
    TF_PesquisaGlobal2 &f = *F_PesquisaGlobal2;
    runDriven(
        f, [&] { return f.Open(kTyped, 1, 4, 4, TF_PesquisaGlobal2::pgWordSearch); },
        std::function<void(TF_PesquisaGlobal2 &)>([&](TF_PesquisaGlobal2 &dialog) {
            auto *status = dialog.findChild<QLabel *>(QStringLiteral("StatusLine"));
            ASSERT_NE(status, nullptr);
            EXPECT_FALSE(status->isVisible());
            QTest::mouseClick(dialog.RadioIdentico, Qt::LeftButton);
            ASSERT_EQ(dialog.ComboBox1->currentText(), QStringLiteral("Emissão"));
            // An ISO date is refused: no rows, and the visible status quotes the word and names
            // the day-first pattern; the next valid search finds row 1 and hides the status again.
            typeWord(dialog.Word_Search, QStringLiteral("2024-04-03"));
            QTest::mouseClick(dialog.B_Pesquisa, Qt::LeftButton);
            EXPECT_EQ(dialog.DataSource1.rowCount(), 0);
            EXPECT_TRUE(status->isVisible());
            EXPECT_TRUE(status->text().contains(QStringLiteral("\"2024-04-03\""))) << status->text().toStdString();
            EXPECT_TRUE(status->text().contains(QStringLiteral("dd/mm/aaaa"))) << status->text().toStdString();
            typeWord(dialog.Word_Search, QStringLiteral("03/04/2024"));
            QTest::mouseClick(dialog.B_Pesquisa, Qt::LeftButton);
            EXPECT_EQ(dialog.DataSource1.rowCount(), 1);
            EXPECT_FALSE(status->isVisible());
            dialog.done(QDialog::Rejected);
        }));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The grid writes a double as the server does, so that what it shows is what a pattern
// on the server's text finds.
TEST_F(GridTextSearchTest, FloatsReadAsTheServerWritesThem)
{
    // Twenty-two values, including the extremes, the smallest denormal and the three special
    // values; the count at the end checks that all were read.
    const QString values = QStringLiteral(
        "0.1, 1.5, -0.5, 0, 1e20, 1e15, 1e14, 123456789012345, 1234567890123456, 0.0001, 0.00001, 1.0/3, -2.0/3,"
        " 1e-300, 1.7976931348623157e308, 5e-324, 100, 1e6, 12.5e-3, 'Infinity', '-Infinity', 'NaN'");
    host->exec(QStringLiteral("create temporary table floats as select v::float8 as v from unnest(array[%1]::float8[]) v")
                   .arg(values));
    int checked = 0;
    for (int i = 0;; ++i) {
        // Rows are read one at a time by offset until the scalar comes back empty; no order is
        // needed, since each row is checked on its own.
        const QString server = host->scalar(QStringLiteral("select v::text from floats offset %1 limit 1").arg(i));
        if (server.isEmpty())
            break;
        const QByteArray text = server.toLatin1();
        double value = 0;
        // from_chars also reads Infinity, -Infinity and NaN; its result is not checked, so a text
        // it could not parse would leave value at 0.
        std::from_chars(text.constData(), text.constData() + text.size(), value);
        // The expected text is the server's with the point turned into a comma, e.g. 0.1 gives 0,1
        // and 1e+20 stays as it is.
        EXPECT_EQ(search::floatText(value), QString(server).replace(u'.', u',')) << server.toStdString();
        ++checked;
    }
    EXPECT_EQ(checked, 22);
}

} // namespace
