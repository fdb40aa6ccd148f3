// The dispatcher report of a large invoice on a loaded database: the statements, the
// first preview page and the whole PDF, each timed through the window's own code.

#include "Entry.h"
#include "LibraryApplication.h"

#include "framework/kit/FormFactory.h"
#include "reportengine/Generator.h"
#include "reportengine/PageModel.h"
#include "reports/U_VUzuzeRuv.h"

#include <libpq-fe.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Sorts a copy and takes the element at index size/2, so for the five runs below it is the third
// smallest; the vector must not be empty.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double seconds(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e9; }

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is set before QApplication is built, so the window can be created and
    // laid out with no display; qputenv replaces any value already in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_dispatcher CONNINFO INVOICE\n");
        return 2;
    }
    PGconn *conn = PQconnectdb(argv[1]);
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(conn));
        return 1;
    }
    PQclear(PQexec(conn, "call pkg_tarvo.set_empresa(1)"));
    plugin::LibraryApplication::load();
    // dbSync returns null on success and a message on failure; the message is printed and the
    // program exits with 1.
    if (const char *failure = plugin::dbSync(conn)) {
        std::fprintf(stderr, "%s\n", failure);
        return 1;
    }

    QTemporaryDir dir;
    std::vector<double> queries, firstPage, pdf;
    int pages = 0;
    for (int run = 0; run < 5; ++run) {
        // A fresh window for each of the five runs, released through the framework's releaser when
        // the iteration ends.
        std::unique_ptr<TF_VUzuzeRuv, framework::FormReleaser<TF_VUzuzeRuv>> window(
            framework::createForm<TF_VUzuzeRuv>(nullptr));
        window->FormShow(window.get());
        window->selectCompany(1);
        window->EdtInvoice->setText(QString::fromLatin1(argv[2]));
        window->CheckBox1->setChecked(true);

        // The timer is not restarted before the first page, so firstPage includes the time of
        // PrepareReport.
        QElapsedTimer t;
        t.start();
        window->PrepareReport();
        queries.push_back(seconds(t));
        // What the preview does: lay out until the first page is complete.
        reportengine::Generator generator(window->Relatorio);
        generator.start();
        // The loop ends at the first complete page or when step reports nothing more to lay out,
        // so a report with no pages still ends.
        while (generator.model()->pageCount() == 0 && generator.step()) {
        }
        firstPage.push_back(seconds(t));

        // Restarted, so the PDF time leaves out the statements and the first page.
        t.restart();
        window->SaveAsPdf(dir.filePath(QStringLiteral("big.pdf")));
        pdf.push_back(seconds(t));
        // The page count comes from a separate full run outside the timing; only the last run's
        // count is printed.
        pages = reportengine::Generator(window->Relatorio).run()->pageCount();
    }
    // The library is left and unloaded before the connection it used is closed.
    plugin::libExit();
    plugin::LibraryApplication::unload();
    PQfinish(conn);

    QTextStream out(stdout);
    out << "pages=" << pages << "\n"
        << "queries_seconds=" << median(queries) << "\n"
        << "first_preview_page_seconds=" << median(firstPage) << "\n"
        << "pdf_seconds=" << median(pdf) << "\n";
    return 0;
}
