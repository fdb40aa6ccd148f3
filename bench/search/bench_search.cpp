// The search dialog over a statement of a million rows: time to the first painted rows
// against psql returning the first 100 rows of the same statement; memory after
// scrolling 1,000 rows; a word search and a title sort against PostgreSQL's own time
// for the first rows of the rewritten statement (a second connection, same server).

#include "db/NamedParams.h"
#include "library/U_Datamodule_Library.h"
#include "search/C_PesquisaGlobal5.h"
#include "search/SearchGrid.h"

#include <libpq-fe.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

const QString kStatement = QStringLiteral(
    "select g as \"Número\", 'Item ' || g as \"Descrição\", (g * 1.5)::numeric(14,2) as \"Valor\", "
    "date '2024-01-01' + g % 365 as \"Data\" from generate_series(1, 1000000) g");
constexpr int kScrollRows = 1000;
constexpr int kRepeats = 7;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Median of the pairwise differences a[i] - b[i].
double medianExcess(const std::vector<double> &a, const std::vector<double> &b)
{
    std::vector<double> d;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        d.push_back(a[i] - b[i]);
    return median(d);
}

long rssKb()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void exec(PGconn *conn, const char *sql)
{
    PGresult *r = PQexec(conn, sql);
    const auto status = PQresultStatus(r);
    PQclear(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(std::string(PQerrorMessage(conn)) + " in: " + sql);
}

// PostgreSQL's own time for the first rows of a statement read through a cursor, as
// the dialog reads it (same batch), on a connection of its own.
double pgFirstRows(PGconn *conn, const QStringList &lines, const QVariant &word, int rows)
{
    const db::NamedParams parsed = db::NamedParams::parse(lines.join(u'\n'));
    const QByteArray declare = "DECLARE bench_c NO SCROLL CURSOR FOR " + parsed.text.toUtf8();
    const QByteArray value = word.toString().toUtf8();
    std::vector<const char *> values(size_t(parsed.names.size()), word.isNull() ? nullptr : value.constData());
    const QByteArray fetch = "FETCH FORWARD " + QByteArray::number(rows) + " FROM bench_c";
    QElapsedTimer t;
    t.start();
    exec(conn, "BEGIN");
    PGresult *r = PQexecParams(conn, declare.constData(), int(values.size()), nullptr, values.data(), nullptr,
                               nullptr, 0);
    const bool declared = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!declared)
        throw std::runtime_error(std::string(PQerrorMessage(conn)));
    exec(conn, fetch.constData());
    const double seconds = t.nsecsElapsed() / 1e9;
    exec(conn, "COMMIT");
    return seconds;
}

// Wall time of a psql process returning the first 100 rows (connection included, as
// psql always pays it).
double psqlSeconds(const QString &conninfo, const QString &sql)
{
    QElapsedTimer t;
    t.start();
    QProcess psql;
    psql.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-At"),
                                        QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), conninfo,
                                        QStringLiteral("-c"), sql, QStringLiteral("-o"), QStringLiteral("/dev/null")});
    if (!psql.waitForFinished(60000) || psql.exitCode() != 0)
        throw std::runtime_error("psql failed: " + psql.readAllStandardError().toStdString());
    return t.nsecsElapsed() / 1e9;
}

// Stamps the end of the first paint of the grid that shows rows.
class FirstPaint : public QObject
{
public:
    FirstPaint(TF_PesquisaGlobal5 &form, std::function<void()> then) : m_form(form), m_then(std::move(then))
    {
        form.DBGrid1->viewport()->installEventFilter(this);
    }
    QElapsedTimer clock;
    double seconds = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || seconds >= 0 || m_inside || m_form.DataSource1.rowCount() == 0)
            return false;
        m_inside = true;
        QCoreApplication::sendEvent(watched, event); // paint now, then stamp
        m_inside = false;
        seconds = clock.nsecsElapsed() / 1e9;
        QTimer::singleShot(0, &m_form, m_then);
        return true;
    }

private:
    TF_PesquisaGlobal5 &m_form;
    std::function<void()> m_then;
    bool m_inside = false;
};

void print(const char *key, double value) { std::printf("%s=%.4f\n", key, value); }
void print(const char *key, long value) { std::printf("%s=%ld\n", key, value); }

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_search CONNINFO\n");
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const QString conninfo = QString::fromLocal8Bit(argv[1]);

    PGconn *session = PQconnectdb(argv[1]);
    PGconn *server = PQconnectdb(argv[1]);
    if (PQstatus(session) != CONNECTION_OK || PQstatus(server) != CONNECTION_OK) {
        std::fprintf(stderr, "cannot connect: %s\n", PQerrorMessage(session));
        return 1;
    }
    DataModule_Library = new TDataModule_Library;
    DataModule_Library->Database1.attachHandle(session);
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    TF_PesquisaGlobal5 &f = *F_PesquisaGlobal5;
    const int batch = f.DataSource1.batchSize();

    // Baselines for the first rows.
    std::vector<double> psqlLimit, psqlCursor, pgCursor;
    const QString limited = kStatement + QStringLiteral(" limit 100");
    const QString cursor = QStringLiteral("begin; declare c no scroll cursor for %1; fetch forward 100 from c; commit;")
                               .arg(kStatement);
    for (int i = 0; i < kRepeats; ++i) {
        psqlLimit.push_back(psqlSeconds(conninfo, limited));
        psqlCursor.push_back(psqlSeconds(conninfo, cursor));
        pgCursor.push_back(pgFirstRows(server, search::searchStatement(kStatement), {}, batch));
    }

    // Widgets, fonts and the style are loaded once before anything is measured.
    QTimer::singleShot(0, &f, [&] { f.done(QDialog::Rejected); });
    f.Open(QStringLiteral("select 1 as \"x\""), 1, 1, 1, pgWordSearch, {});

    const long rssBefore = rssKb();
    long rssAfter = 0;
    int rowsSeen = 0;
    std::vector<double> search, searchPg, rare, rarePg, sort, sortPg;

    // Runs a search from the button and returns the seconds until control comes back.
    auto timedSearch = [&](const QString &column, const QString &op, const QString &word) {
        f.RadioMaiuscula->setChecked(true);
        f.ComboBox1->setCurrentText(column);
        f.ComboBox2->setCurrentText(op);
        f.Word_Search->setText(word);
        QElapsedTimer t;
        t.start();
        f.B_Localiza->click();
        return t.nsecsElapsed() / 1e9;
    };
    auto wordValue = [&](const QString &op, const QString &word) {
        return search::comparison(op, search::foldCase(word, search::LetterCase::Upper)).value;
    };

    FirstPaint firstPaint(f, [&] {
        while (f.DataSource1.rowCount() < kScrollRows && f.DataSource1.canFetchMore({})) {
            f.DBGrid1->scrollToBottom();
            QApplication::processEvents();
        }
        rowsSeen = f.DataSource1.rowCount();
        rssAfter = rssKb();

        // Each dialog step is timed beside PostgreSQL's time for the same rewritten
        // statement, alternating which goes first, so that load from elsewhere on the
        // machine falls on both alike.
        auto measure = [&](const std::function<double()> &step, const QString &op, const QString &word,
                           std::vector<double> &dialog, std::vector<double> &pg) {
            for (int i = 0; i < kRepeats; ++i) {
                if (i % 2 == 1)
                    pg.push_back(pgFirstRows(server, f.sqlText(), wordValue(op, word), batch));
                dialog.push_back(step());
                if (i % 2 == 0)
                    pg.push_back(pgFirstRows(server, f.sqlText(), wordValue(op, word), batch));
            }
        };
        // Few rows match, spread over the whole result: the server reads all of it.
        const QString rareOp = QStringLiteral("Contendo"), rareWord = QStringLiteral("item 12345");
        measure([&] { return timedSearch(QStringLiteral("Descrição"), rareOp, rareWord); }, rareOp, rareWord, rare,
                rarePg);
        // Many rows match early: a prefix of the description.
        const QString op = QStringLiteral("Iniciado"), word = QStringLiteral("item 9");
        measure([&] { return timedSearch(QStringLiteral("Descrição"), op, word); }, op, word, search, searchPg);
        // A title click on the 111,111 rows found: the server sorts them all first.
        measure(
            [&] {
                QElapsedTimer t;
                t.start();
                emit f.DBGrid1->horizontalHeader()->sectionClicked(2);
                return t.nsecsElapsed() / 1e9;
            },
            op, word, sort, sortPg);
        f.done(QDialog::Rejected);
    });
    firstPaint.clock.start();
    f.Open(kStatement, 1, 2, 1, pgWordSearch, {});
    const bool idleAfter = PQtransactionStatus(session) == PQTRANS_IDLE;

    print("rows_in_statement", 1000000L);
    print("first_batch_rows", long(batch));
    print("first_rows_seconds", firstPaint.seconds);
    print("psql_first_rows_seconds", median(psqlLimit));
    print("psql_cursor_first_rows_seconds", median(psqlCursor));
    print("pg_first_rows_seconds", median(pgCursor));
    print("first_rows_ratio_vs_psql", firstPaint.seconds / median(psqlLimit));
    print("first_rows_ratio_vs_psql_cursor", firstPaint.seconds / median(psqlCursor));
    print("rows_scrolled", long(rowsSeen));
    print("rss_before_kb", rssBefore);
    print("rss_after_scroll_kb", rssAfter);
    print("rss_growth_kb", rssAfter - rssBefore);
    print("search_seconds", median(search));
    print("search_pg_first_rows_seconds", median(searchPg));
    print("search_overhead_seconds", medianExcess(search, searchPg));
    print("sort_seconds", median(sort));
    print("sort_pg_first_rows_seconds", median(sortPg));
    print("sort_overhead_seconds", medianExcess(sort, sortPg));
    print("rare_search_seconds", median(rare));
    print("rare_search_pg_first_rows_seconds", median(rarePg));
    print("rare_search_overhead_seconds", medianExcess(rare, rarePg));
    print("transaction_idle_after_open", long(idleAfter ? 1 : 0));

    delete F_PesquisaGlobal5;
    F_PesquisaGlobal5 = nullptr;
    delete DataModule_Library;
    DataModule_Library = nullptr;
    PQfinish(server);
    PQfinish(session);
    return 0;
}
