#include "framework/FrameworkFixture.h"

#include "db/Error.h"
#include "db/Query.h"
#include "framework/errors/ErroText.h"
#include "framework/errors/U_ProcessarContabilizacaoInconsistencia.h"
#include "library/SilentAbort.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

#include <stdexcept>

namespace {

// The exception a statement fails with on the host's session.
std::exception_ptr failureOf(const QString &sql)
{
    try {
        db::Query q(DataModule_Library->Database1);
        q.setSql(sql);
        q.open();
    } catch (...) {
        return std::current_exception();
    }
    ADD_FAILURE() << "the statement did not fail: " << sql.toStdString();
    return {};
}

std::exception_ptr raw(const char *message) { return std::make_exception_ptr(std::runtime_error(message)); }

class ErroTest : public fwtest::FrameworkFixture
{
protected:
    // Runs Translate; returns the memo's text if the message window showed (closed by OK).
    std::optional<QString> translate(std::exception_ptr error)
    {
        std::optional<QString> shown;
        fwtest::ModalWatcher watcher([&](QWidget *modal) {
            auto *erro = qobject_cast<TF_Erro *>(modal);
            ASSERT_NE(erro, nullptr) << modal->objectName().toStdString();
            shown = erro->Memo1->toPlainText();
            erro->SpeedButton1->click();
        });
        F_Erro->Translate(nullptr, error);
        EXPECT_FALSE(F_Erro->isVisible());
        return shown;
    }

    QString sessionRows()
    {
        return host->scalar(QStringLiteral(
            "select count(*) from tarvo_fis.inconsistencia_contabilizacao_dados where pid = pg_backend_pid()"));
    }
};

TEST_F(ErroTest, TheDatabaseTranslatesTheMessage)
{
    const auto shown = translate(failureOf(QStringLiteral("select 1/0")));
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(*shown, QStringLiteral("Divisão por zero em um cálculo."));
    EXPECT_EQ(F_Erro->technicalMessage(), QStringLiteral("division by zero"));
}

TEST_F(ErroTest, ANullTranslationLeavesTheMessageEmptyButShowsTheWindow)
{
    host->exec(QStringLiteral("begin; create or replace function pkg_erro.mensagem_erro(p_mensagem text) returns text "
                              "language sql as 'select null::text'"));
    const auto shown = translate(raw("anything"));
    host->exec(QStringLiteral("rollback"));
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(*shown, QString());
}

TEST_F(ErroTest, WithoutATranslationTheRawMessageShowsWithSecretsMasked)
{
    host->exec(QStringLiteral("begin; drop function pkg_erro.mensagem_erro(text)"));
    const auto shown = translate(raw("could not connect: host=/tmp user=edp password=s3cret dbname=erp"));
    host->exec(QStringLiteral("rollback"));
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(*shown, QStringLiteral("could not connect: host=/tmp user=edp password=*** dbname=erp"));
    EXPECT_FALSE(F_Erro->technicalMessage().contains(QStringLiteral("s3cret")));
}

TEST_F(ErroTest, SecretsAreMaskedInEveryForm)
{
    const struct
    {
        QString in;
        QString out;
    } cases[] = {
        {"password=abc host=x", "password=*** host=x"},
        {"PASSWORD = 'a b\\'c' port=5", "PASSWORD = *** port=5"},
        {"postgresql://edp:pw@localhost/erp", "postgresql://edp:***@localhost/erp"},
        {"senha=123", "senha=***"},
        {"no secret here: passwords differ", "no secret here: passwords differ"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(framework::withoutSecrets(c.in), c.out);
}

TEST_F(ErroTest, TheLowerCaseMarkerTakesTheMessageBranch)
{
    const auto shown = translate(raw("ctb_online: 3 inconsistência(s)"));
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(*shown, QStringLiteral("ctb_online: 3 inconsistência(s)"));
    EXPECT_EQ(sessionRows(), QStringLiteral("0")); // nothing was recorded
}

TEST_F(ErroTest, PostingErrorsListTheInconsistenciesAndClearThem)
{
    const std::exception_ptr error = failureOf(QStringLiteral("select tarvo_fis.contabiliza_online(1)"));
    int listed = -1;
    QString footer, windowClass;
    fwtest::ModalWatcher watcher([&](QWidget *modal) {
        windowClass = QString::fromLatin1(modal->metaObject()->className());
        auto *window = qobject_cast<TF_ProcessarContabilizacaoInconsistencia *>(modal);
        ASSERT_NE(window, nullptr);
        listed = window->cxGrid1DBTableView1->model()->rowCount();
        footer = window->footerText();
        QTest::keyClick(window->cxGrid1DBTableView1, Qt::Key_Escape);
    });
    F_Erro->Translate(nullptr, error);
    EXPECT_EQ(windowClass, QStringLiteral("TF_ProcessarContabilizacaoInconsistencia"));
    EXPECT_GT(listed, 0);
    EXPECT_EQ(footer, QStringLiteral("Total:%1").arg(listed));
    EXPECT_EQ(sessionRows(), QStringLiteral("0"));
    EXPECT_FALSE(F_Erro->isVisible());
}

TEST_F(ErroTest, AnEmptyListShowsNothingAndStillClears)
{
    // Every pending entry consistent; the clearing procedure leaves a trace.
    host->exec(QStringLiteral(
        "begin; update tarvo_fis.lancamento_contabil_online set situacao = 'C';"
        "create temp table zerado (n int);"
        "create or replace procedure pkg_inconsistencia_contabil.zera_inconsistencia() language sql "
        "as 'insert into zerado values (1)'"));
    fwtest::ModalWatcher watcher([](QWidget *modal) { modal->close(); });
    F_Erro->Translate(nullptr, raw("ORA-20001: CTB_ONLINE"));
    QCoreApplication::processEvents();
    const QString cleared = host->scalar(QStringLiteral("select count(*) from zerado"));
    host->exec(QStringLiteral("rollback"));
    EXPECT_FALSE(watcher.ran());
    EXPECT_EQ(cleared, QStringLiteral("1"));
}

TEST_F(ErroTest, ClearingRunsEvenWhenListingFails)
{
    // The list's description column fails when read; deleting from the list still works.
    // Outside a transaction block, as the host's session runs: a failed statement there
    // would abort everything after it.
    const QString view = QStringLiteral(
        "create or replace view tarvo_fis.inconsistencia_contabilizacao as "
        "select codigo_empresa, data, chave, especie, documento, %1 as descricao_erro "
        "from tarvo_fis.inconsistencia_contabilizacao_dados where pid = pg_backend_pid()");
    host->exec(QStringLiteral("create function tarvo_fis.falha(t varchar) returns varchar language plpgsql "
                              "as $$begin raise exception 'lista ilegível'; end$$"));
    host->exec(view.arg(QStringLiteral("tarvo_fis.falha(descricao_erro)::varchar(4000)")));
    const auto shown = translate(raw("CTB_ONLINE: falhou"));
    const QString rows = sessionRows();
    host->exec(view.arg(QStringLiteral("descricao_erro")));
    host->exec(QStringLiteral("drop function tarvo_fis.falha(varchar)"));
    ASSERT_TRUE(shown.has_value()); // the failure is said, not swallowed
    EXPECT_EQ(*shown, QStringLiteral("lista ilegível"));
    EXPECT_EQ(rows, QStringLiteral("0"));
}

TEST_F(ErroTest, EnterClosesTheMessageAndEscDoesNot)
{
    bool stillOpenAfterEsc = false;
    fwtest::ModalWatcher watcher([&](QWidget *modal) {
        auto *erro = static_cast<TF_Erro *>(modal);
        EXPECT_EQ(erro->focusWidget(), erro->Memo1);
        QTest::keyClick(erro->Memo1, Qt::Key_Escape);
        stillOpenAfterEsc = erro->isVisible();
        QTest::keyClick(erro->Memo1, Qt::Key_Return);
    });
    F_Erro->Translate(nullptr, raw("x"));
    EXPECT_TRUE(watcher.ran());
    EXPECT_TRUE(stillOpenAfterEsc);
    EXPECT_FALSE(F_Erro->isVisible());
}

TEST_F(ErroTest, TheClipboardGetsBothMessagesInFiveLines)
{
    fwtest::ModalWatcher watcher([](QWidget *modal) {
        auto *erro = static_cast<TF_Erro *>(modal);
        erro->Copiarinformaestcnicas1->trigger();
        erro->SpeedButton1->click();
    });
    F_Erro->Translate(nullptr, failureOf(QStringLiteral("select 1/0")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("****** Mensagem Exibida ******\n"
                             "Divisão por zero em um cálculo.\n"
                             "\n"
                             "****** Mensagem Técnica ******\n"
                             "division by zero\n"));
}

TEST_F(ErroTest, HandlerFailuresReachTheErrorWindowAndSilentAbortsNothing)
{
    int shown = 0;
    fwtest::ModalWatcher watcher([&](QWidget *modal) {
        ++shown;
        static_cast<TF_Erro *>(modal)->SpeedButton1->click();
    });
    library::guarded([] { throw library::SilentAbort(); })();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, 0);
    library::guarded([] { throw 42; })(); // not even a std::exception
    EXPECT_EQ(shown, 1);
}

TEST_F(ErroTest, WithoutTheProcessWideWindowAWindowOfItsOwnShows)
{
    TF_Erro *saved = F_Erro;
    F_Erro = nullptr;
    bool sawWindow = false;
    fwtest::ModalWatcher watcher([&](QWidget *modal) {
        sawWindow = qobject_cast<TF_Erro *>(modal) != nullptr;
        modal->close();
    });
    TF_Erro::TranslateException(raw("late"));
    F_Erro = saved;
    EXPECT_TRUE(sawWindow);
}

} // namespace
