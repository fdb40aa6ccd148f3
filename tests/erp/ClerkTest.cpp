// The plug-in used by a clerk's login against the ERP stand-in: the library's own
// connection enables the role with the password without the password reaching the
// server's log, and the report and search flows work in a clerk's host session.

#include "Entry.h"
#include "LibraryApplication.h"

#include "db/Query.h"
#include "framework/kit/FormFactory.h"
#include "library/ExceptionRouting.h"
#include "library/RoleProof.h"
#include "library/U_Datamodule_Library.h"
#include "reportengine/Generator.h"
#include "reportengine/PageModel.h"
#include "reports/U_VUzuzeRuv.h"
#include "search/C_PesquisaGlobal5.h"
#include "support/TestDatabase.h"

#include <libpq-fe.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The login role the tests create and run the plug-in as.
const QString kClerk = QStringLiteral("erp_test_plugin_clerk");
// Stored by define_senha_papel and later used to answer the role challenge. The first test checks
// it never appears in the server log.
const QString kPassword = QStringLiteral("Papel-ção 2026");

class ClerkTest : public ::testing::Test
{
protected:
    static QString ownerConnInfo()
    {
        // Runs once per process: it creates the database and the clerk role, grants the role,
        // links it to companies 1 and 2, and sets the password. The exception handler lets the
        // block go on when the role already exists.
        static const QString info = [] {
            const QString conninfo = testsupport::freshDatabase(QStringLiteral("erp_clerk_tests"));
            testsupport::Connection owner(conninfo);
            owner.exec(QStringLiteral("do $$ begin create role %1 login; exception when duplicate_object "
                                      "or unique_violation then null; end $$;"
                                      "grant tarvo_clerk to %1;"
                                      "insert into tarvo.usuario_empresa (usuario, codigo_empresa) values ('%1', 1), ('%1', 2)")
                           .arg(kClerk));
            owner.exec(QStringLiteral("call tarvo.define_senha_papel('%1')").arg(kPassword));
            return conninfo;
        }();
        return info;
    }
    // Swaps "user=edp" for the clerk's user name. If the owner's connection string lacks that
    // exact text, the string comes back unchanged.
    static QString clerkConnInfo() { return ownerConnInfo().replace(QStringLiteral("user=edp"), QStringLiteral("user=") + kClerk); }

    void SetUp() override
    {
        ownerConnInfo();
        plugin::LibraryApplication::load();
        ASSERT_NE(DataModule_Library, nullptr);
    }

    // Clears the password variable so that each test sets its own.
    void TearDown() override
    {
        plugin::libExit();
        plugin::LibraryApplication::unload();
        library::setExceptionHandler({});
        qunsetenv("EDP_ROLE_PASSWORD");
    }

    // The server log from now on (the test cluster writes it beside its data).
    struct LogTail
    {
        QString path = QString::fromLocal8Bit(qgetenv("EDP_PG_DIR")) + QStringLiteral("/server.log");
        // The log size is captured at construction, so read() returns only lines written
        // afterwards. A missing file or failed seek makes read() return an empty string and the
        // counts 0.
        qint64 start = QFile(path).size();
        QString read() const
        {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly) || !f.seek(start))
                return QString();
            return QString::fromUtf8(f.readAll());
        }
    };
};

TEST_F(ClerkTest, OwnConnectionEnablesTheRoleAndThePasswordNeverReachesTheLog)
{
    testsupport::Connection owner(ownerConnInfo());
    // Makes the server log every statement the clerk's sessions send, which is what the log checks
    // below inspect.
    owner.exec(QStringLiteral("alter role %1 in database erp_clerk_tests set log_statement = 'all'").arg(kClerk));
    const LogTail log;
    db::Database &database = DataModule_Library->Database1;
    // Splits on single spaces, so a value containing a space would break into separate parameters.
    database.setParams(clerkConnInfo().split(u' '));
    db::Query q(database);
    q.setSql(QStringLiteral("select current_user, session_user"));

    qputenv("EDP_ROLE_PASSWORD", "wrong password");
    EXPECT_THROW(q.open(), std::exception);
    EXPECT_FALSE(database.isConnected());

    qputenv("EDP_ROLE_PASSWORD", kPassword.toUtf8());
    ASSERT_NO_THROW(q.open());
    // Enabling the role changes current_user, while session_user stays the login role.
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("tarvo_user"));
    EXPECT_EQ(q.value(1).toString(), kClerk);
    database.close();
    owner.exec(QStringLiteral("alter role %1 in database erp_clerk_tests reset log_statement").arg(kClerk));

    const QString written = log.read();
    // Logging was on: both attempts are there, each with its proof as the parameter.
    EXPECT_EQ(written.count(QRegularExpression(QStringLiteral("execute [^:]*: CALL tarvo.habilita_papel\\(\\$1\\)"))), 2)
        << written.toStdString();
    EXPECT_EQ(written.count(QRegularExpression(QStringLiteral("parameters: \\$1 = '[0-9a-f]{64}'"))), 2)
        << written.toStdString();
    EXPECT_FALSE(written.contains(kPassword));
    EXPECT_FALSE(written.contains(QStringLiteral("wrong password")));
}

TEST_F(ClerkTest, ReportAndSearchFlowsInAClerksSession)
{
    testsupport::Connection host(clerkConnInfo());
    // The ERP host enables the role in its session as the library does on its own.
    PGresult *challenge = PQexec(host.get(), "select sal, desafio from tarvo.desafio_papel()");
    ASSERT_EQ(PQresultStatus(challenge), PGRES_TUPLES_OK);
    const QString proof = library::RoleProof::answer(kPassword, QString::fromUtf8(PQgetvalue(challenge, 0, 0)),
                                                     QString::fromUtf8(PQgetvalue(challenge, 0, 1)));
    PQclear(challenge);
    host.exec(QStringLiteral("call tarvo.habilita_papel('%1')").arg(proof));
    host.exec(QStringLiteral("call pkg_tarvo.set_empresa(1);"
                             "insert into tarvo.tarvo_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '3', 1)"));
    ASSERT_EQ(plugin::dbSync(host.get()), nullptr);
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 3);
    QStringList errors;
    library::setExceptionHandler([&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &e) {
            errors.append(QString::fromUtf8(e.what()));
        }
    });

    std::unique_ptr<TF_VUzuzeRuv, framework::FormReleaser<TF_VUzuzeRuv>> window(
        framework::createForm<TF_VUzuzeRuv>(nullptr));
    window->show();
    QApplication::processEvents();
    // Two entries, matching the two companies linked to the clerk in ownerConnInfo().
    EXPECT_EQ(window->DBLookupComboBox1->count(), 2); // the clerk's companies only

    // Search: the dialog over the company's invoices, then a word that finds one.
    int rowsShown = -1;
    QTimer poll;
    poll.setInterval(20);
    // The checks after b_invoiceClick expect the dialog to have run and closed within that call.
    // The timer does the dialog's part: it waits until the dialog shows, records its row count,
    // then searches 24003.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!F_PesquisaGlobal5 || !F_PesquisaGlobal5->isVisible())
            return;
        poll.stop();
        rowsShown = F_PesquisaGlobal5->Query->fetchedRowCount();
        F_PesquisaGlobal5->Word_Search->setText(QStringLiteral("24003"));
        F_PesquisaGlobal5->B_LocalizaClick(); // one row found: confirmed
    });
    poll.start();
    window->b_invoiceClick(window->b_invoice);
    EXPECT_EQ(rowsShown, 4);
    EXPECT_EQ(window->EdtInvoice->text(), QStringLiteral("24003"));

    // Report: the invoice with the date update of its first container (a package write).
    window->EdtInvoice->setText(QStringLiteral("24001"));
    window->PrepareReport();
    const auto pages = reportengine::Generator(window->Relatorio).run();
    EXPECT_GE(pages->pageCount(), 1);
    ASSERT_FALSE(window->Q_Invoice.eof());
    EXPECT_EQ(window->Q_Invoice.value(QStringLiteral("ID_INVOICE")).toInt(), 1);
    EXPECT_EQ(window->dateUpdates(), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    window.reset();

    // The error form's translation and the accounting list work for the clerk too.
    db::Query q(DataModule_Library->Database1);
    // The translated message must not repeat the raw constraint name.
    q.setSql(QStringLiteral("select pkg_erro.mensagem_erro('violates check constraint \"ck_container_situacao\"')"));
    q.open();
    EXPECT_FALSE(q.value(0).toString().contains(QStringLiteral("ck_container_situacao")));
    q.setSql(QStringLiteral("CALL pkg_inconsistencia_contabil.grava_inconsistencia()"));
    q.execSql();
    q.setSql(QStringLiteral("select count(*) from tarvo_fis.inconsistencia_contabilizacao"));
    q.open();
    EXPECT_EQ(q.value(0).toInt(), 4);
    q.setSql(QStringLiteral("DELETE FROM tarvo_fis.inconsistencia_contabilizacao"));
    // The delete reports the same 4 rows and empties the table for later tests in this database.
    EXPECT_EQ(q.execSql(), 4);
}

} // namespace
