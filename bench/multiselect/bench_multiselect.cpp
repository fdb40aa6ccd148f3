// The multi-selection search dialog over 100,000 rows: the time a tick, "Selecionar
// Todos", "Inverter Seleção" and "Desmarcar Todos" take from the click to the repainted
// grid, first with only the first batch read, then with every row read; how many rows
// marking all reads; the time from OK to the returned list of 100,000 entries, with the
// rows read before and with only the first batch read.

#include "library/U_Datamodule_Library.h"
#include "search/C_PesquisaGlobal5Report.h"
#include "search/SearchGrid.h"

#include <libpq-fe.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Used by the statement, by fetchUpTo and by the last row checked, so all three agree.
constexpr int kRows = 100000;
// Seven repeats, so each median is the fourth smallest.
constexpr int kRepeats = 7;

// The leading sel column is always 0, so every row starts unticked; %1 becomes kRows through arg.
const QString kStatement = QStringLiteral(
    "select 0 as sel, g as \"Código\", 'Item ' || g as \"Descrição\", (g * 1.5)::numeric(14,2) as \"Valor\", "
    "date '2024-01-01' + g % 365 as \"Data\" from generate_series(1, %1) g")
                               .arg(kRows);

using Columns = search::MultiSelectTableModel;

// Takes the element at index size/2 of a sorted copy; the vector must not be empty.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The worst run, printed beside the median; the vector must not be empty.
double maximum(const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); }

// The overload is chosen by the argument's type, which is why counts are passed as long.
void print(const char *key, double value) { std::printf("%s=%.6f\n", key, value); }
void print(const char *key, long value) { std::printf("%s=%ld\n", key, value); }

// Seconds from a user action to the grid repainted after it.
double timed(TF_PesquisaGlobal5Report &f, const std::function<void()> &action)
{
    // The time covers the click, the work it queued and a synchronous repaint of the viewport, so
    // the cost of painting is counted.
    QElapsedTimer t;
    t.start();
    action();
    QApplication::processEvents();
    f.cxGrid1->viewport()->repaint();
    return t.nsecsElapsed() / 1e9;
}

void click(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton); }

// A real click on the check box of a row the grid shows.
void tickShownRow(TF_PesquisaGlobal5Report &f, int offset)
{
    search::SearchGrid *grid = f.cxGrid1;
    // rowAt returns -1 when no row is at the top; max clamps it to 0. With the view scrolled so
    // that row 99990 is at the top and offset 2, the click lands on row 99992.
    const int top = grid->rowAt(0);
    const int row = std::max(0, top) + offset;
    // The centre of the check box cell, in viewport coordinates, is where the click is sent.
    const QPoint at = grid->visualRect(f.cxGrid1DBTableView1.index(row, Columns::SelectionColumn)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_multiselect CONNINFO\n");
        return 2;
    }
    // Set only when unset, and before QApplication reads it.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);

    PGconn *session = PQconnectdb(argv[1]);
    if (PQstatus(session) != CONNECTION_OK) {
        std::fprintf(stderr, "cannot connect: %s\n", PQerrorMessage(session));
        return 1;
    }
    // The data module gets the session connection before the form that uses it is built.
    DataModule_Library = new TDataModule_Library;
    DataModule_Library->Database1.attachHandle(session);
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
    TF_PesquisaGlobal5Report &f = *F_PesquisaGlobal5Report;

    std::vector<double> selectAllFirst, invertFirst, tick, selectAll, invert, deselectAll;
    long rowsAfterOpen = 0, rowsAfterSelectAll = 0, rowsAfterInvert = 0, ticksCorrect = 1;
    double readAll = 0;
    QElapsedTimer confirm;

    // Open does not return until the dialog closes, so the measurements run from this single-shot
    // timer, which fires inside the dialog's event loop.
    auto drive = std::make_unique<QTimer>();
    drive->setSingleShot(true);
    QObject::connect(drive.get(), &QTimer::timeout, &f, [&] {
        // Delivers the queued calls posted to the form, so the first search is done before
        // anything is timed.
        QCoreApplication::sendPostedEvents(&f, QEvent::MetaCall); // the first search
        f.cxGrid1->setFocus();

        // Only the first batch read: the marks of the other rows follow without reading them.
        rowsAfterOpen = f.DataSource1.rowCount();
        // Select-all and invert alternate, so each click finds the opposite state of the one
        // before it.
        for (int i = 0; i < kRepeats; ++i) {
            selectAllFirst.push_back(timed(f, [&] { click(f.b_SelecionarTodos); }));
            invertFirst.push_back(timed(f, [&] { click(f.b_InverterSelecao); }));
        }
        // One more select-all and inversion, untimed, so the rows read after each can be recorded.
        click(f.b_SelecionarTodos);
        rowsAfterSelectAll = f.DataSource1.rowCount();
        click(f.b_InverterSelecao);
        rowsAfterInvert = f.DataSource1.rowCount();

        // Every row read, the view at the bottom.
        QElapsedTimer t;
        t.start();
        // Reading every row, with the events it queues, is timed as readAll.
        f.DataSource1.fetchUpTo(kRows);
        QApplication::processEvents();
        readAll = t.nsecsElapsed() / 1e9;
        f.cxGrid1->scrollToBottom();
        QApplication::processEvents();

        for (int i = 0; i < kRepeats; ++i) {
            // The offset i % 3 ticks the first, second and third shown rows in turn.
            tick.push_back(timed(f, [&] { tickShownRow(f, i % 3); }));
            selectAll.push_back(timed(f, [&] { click(f.b_SelecionarTodos); }));
            invert.push_back(timed(f, [&] { click(f.b_InverterSelecao); }));
            deselectAll.push_back(timed(f, [&] { click(f.b_DesmarcarTodos); }));
        }
        // Select-all followed by two inversions must leave every row ticked. The first, middle and
        // last rows are checked, and &= keeps ticksCorrect at 0 once any check fails.
        click(f.b_SelecionarTodos);
        click(f.b_InverterSelecao);
        click(f.b_InverterSelecao);
        for (int row : {0, kRows / 2, kRows - 1})
            ticksCorrect &= f.cxGrid1DBTableView1.isTicked(row) ? 1 : 0;

        // Started just before OK and read after Open returns, so it spans building the returned
        // list.
        confirm.start();
        click(f.B_OK);
    });
    drive->start(0);

    f.parametrosPesquisa.Sql = kStatement;
    f.parametrosPesquisa.utilizaMultiplasSelecao = true;
    f.parametrosPesquisa.ResultField = 1;
    f.parametrosPesquisa.DefaultField = 1;
    // No list comes back as an empty optional, printed below as -1.
    const std::optional<QStringList> chosen = f.Open();
    const double confirmSeconds = confirm.nsecsElapsed() / 1e9;
    // Read right after the dialog closes; 1 is printed if the session has no open transaction.
    const bool idleAfter = PQtransactionStatus(session) == PQTRANS_IDLE;

    // Marking all at once and confirming: the rows are read only now, to be returned.
    QElapsedTimer confirmUnread;
    // The new timer replaces the first, destroying it and its connection, so the second Open runs
    // only the second lambda.
    drive = std::make_unique<QTimer>();
    drive->setSingleShot(true);
    QObject::connect(drive.get(), &QTimer::timeout, &f, [&] {
        QCoreApplication::sendPostedEvents(&f, QEvent::MetaCall);
        // Select-all is clicked right after the first search, so most rows are still unread when
        // OK is pressed.
        click(f.b_SelecionarTodos);
        confirmUnread.start();
        click(f.B_OK);
    });
    drive->start(0);
    // The same parameters are set again for the second Open.
    f.parametrosPesquisa.Sql = kStatement;
    f.parametrosPesquisa.utilizaMultiplasSelecao = true;
    f.parametrosPesquisa.ResultField = 1;
    f.parametrosPesquisa.DefaultField = 1;
    const std::optional<QStringList> all = f.Open();
    const double confirmUnreadSeconds = confirmUnread.nsecsElapsed() / 1e9;

    print("rows_in_statement", long(kRows));
    print("rows_read_at_open", rowsAfterOpen);
    print("select_all_first_batch_seconds", median(selectAllFirst));
    print("invert_first_batch_seconds", median(invertFirst));
    print("rows_read_after_select_all", rowsAfterSelectAll);
    print("rows_read_after_invert", rowsAfterInvert);
    print("read_all_rows_seconds", readAll);
    print("tick_seconds", median(tick));
    print("tick_max_seconds", maximum(tick));
    print("select_all_seconds", median(selectAll));
    print("select_all_max_seconds", maximum(selectAll));
    print("invert_seconds", median(invert));
    print("invert_max_seconds", maximum(invert));
    print("deselect_all_seconds", median(deselectAll));
    print("deselect_all_max_seconds", maximum(deselectAll));
    print("marks_after_select_all_and_two_inversions_ok", ticksCorrect);
    print("confirm_seconds", confirmSeconds);
    print("returned_entries", long(chosen ? chosen->size() : -1));
    print("confirm_rows_unread_seconds", confirmUnreadSeconds);
    print("returned_entries_rows_unread", long(all ? all->size() : -1));
    print("transaction_idle_after_open", long(idleAfter ? 1 : 0));

    // Torn down in order: the timer, the form, the data module, then the connection they used.
    drive.reset();
    delete F_PesquisaGlobal5Report;
    F_PesquisaGlobal5Report = nullptr;
    delete DataModule_Library;
    DataModule_Library = nullptr;
    PQfinish(session);
    return 0;
}
