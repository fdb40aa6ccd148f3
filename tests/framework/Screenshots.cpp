// Writes PNG pictures of every window of the library for people to look at: the error
// window, the inconsistency window and a report form in each of the three languages, and
// once each the dispatcher window, its preview, the export window and the four search
// dialogs. The folder is the first argument,
// else $EDP_SCREENSHOT_DIR, else screenshots/ in the build tree.

#include "framework/FrameworkFixture.h"

#include "db/Query.h"
#include "framework/forms/C_Print_Form5.h"
#include "framework/kit/FormFactory.h"
#include "framework/kit/Translator.h"
#include "framework/errors/U_ProcessarContabilizacaoInconsistencia.h"
#include "framework/export/U_RelatorioExportar.h"
#include "framework/preview/U_Preview.h"
#include "reports/U_VUzuzeRuv.h"
#include "search/C_PesquisaGlobal.h"
#include "search/C_PesquisaGlobal2.h"
#include "search/C_PesquisaGlobal5.h"
#include "search/C_PesquisaGlobal5Report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

namespace {

QString outputDir()
{
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i)
        if (!args[i].startsWith(u'-'))
            return args[i];
    const QString env = qEnvironmentVariable("EDP_SCREENSHOT_DIR");
    if (!env.isEmpty())
        return env;
    const QString build = qEnvironmentVariable("EDP_BINARY_DIR");
    return (build.isEmpty() ? QStringLiteral("build") : build) + QStringLiteral("/screenshots");
}

const char *kLanguages[] = {"pt", "es", "en"};

// A report window like the library's: a few parameters above the toolbar's actions.
class SampleReport : public TF_Print_Form5
{
public:
    explicit SampleReport(QWidget *parent = nullptr) : TF_Print_Form5(parent)
    {
        auto *company = new QLabel(QStringLiteral("Empresa"), this);
        company->setObjectName(QStringLiteral("Label1"));
        company->setGeometry(16, 58, 60, 16);
        auto *companies = new QComboBox(this);
        companies->addItem(QStringLiteral("1 - FRIGORÍFICO VALE DO PAMPA S.A."));
        companies->setGeometry(90, 55, 370, 21);
        auto *invoice = new QLabel(QStringLiteral("Invoice"), this);
        invoice->setObjectName(QStringLiteral("Label2"));
        invoice->setGeometry(16, 92, 60, 16);
        auto *number = new QLineEdit(QStringLiteral("24001"), this);
        number->setGeometry(90, 89, 120, 21);
        auto *details = new QCheckBox(QStringLiteral("Imprimir Shipping Details"), this);
        details->setObjectName(QStringLiteral("CheckBox1"));
        details->setGeometry(90, 124, 250, 20);
        static const framework::TranslationEntry entries[] = {
            {"Label1", framework::TranslatedProperty::Caption, {"Empresa", "Empresa", "Company"}},
            {"CheckBox1", framework::TranslatedProperty::Caption,
             {"Imprimir Shipping Details", "Imprimir Shipping Details", "Print Shipping Details"}},
        };
        siLang_F_Print_Form5->addEntries(entries);
    }
};

class Screenshots : public fwtest::FrameworkFixture
{
protected:
    Screenshots() : FrameworkFixture(QStringLiteral("framework_screenshots")) {}

    void save(QWidget *window, const QString &name)
    {
        QCoreApplication::processEvents();
        const QString file = QDir(outputDir()).filePath(name + QStringLiteral(".png"));
        ASSERT_TRUE(QDir().mkpath(outputDir()));
        const QImage picture = window->grab().toImage();
        ASSERT_FALSE(picture.isNull());
        ASSERT_TRUE(picture.save(file)) << file.toStdString();
    }

    // Saves the next modal dialog to show, once its first turn of events has run, and
    // cancels it.
    void shootNextModal(const QString &name)
    {
        auto *timer = new QTimer;
        timer->setInterval(50);
        QObject::connect(timer, &QTimer::timeout, [this, timer, name] {
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!modal || !modal->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            QCoreApplication::sendPostedEvents();
            save(modal, name);
            ++shot;
            modal->reject();
        });
        timer->start();
    }

    int shot = 0;
};

TEST_F(Screenshots, WindowsInEachLanguage)
{
    for (int language = 1; language <= 3; ++language) {
        setLanguage(language);
        const QString suffix = QString::fromLatin1(kLanguages[language - 1]);

        std::unique_ptr<SampleReport, framework::FormReleaser<SampleReport>> report(
            framework::createForm<SampleReport>());
        report->show();
        save(report.get(), QStringLiteral("report-form-") + suffix);
        report->hide();

        fwtest::ModalWatcher erro([&](QWidget *modal) {
            save(modal, QStringLiteral("error-window-") + suffix);
            static_cast<TF_Erro *>(modal)->SpeedButton1->click();
        });
        try {
            db::Query q(DataModule_Library->Database1);
            q.setSql(QStringLiteral("insert into tarvo_fis.empresa (codigo_empresa) values (1)"));
            q.execSql();
        } catch (...) {
            F_Erro->Translate(nullptr, std::current_exception());
        }
        EXPECT_TRUE(erro.ran());

        fwtest::ModalWatcher list([&](QWidget *modal) {
            modal->resize(885, 420);
            save(modal, QStringLiteral("inconsistency-window-") + suffix);
            modal->close();
        });
        try {
            db::Query q(DataModule_Library->Database1);
            q.setSql(QStringLiteral("select tarvo_fis.contabiliza_online(null)"));
            q.open();
        } catch (...) {
            F_Erro->Translate(nullptr, std::current_exception());
        }
        EXPECT_TRUE(list.ran());
    }
}

TEST_F(Screenshots, EveryOtherWindowOnce)
{
    host->exec(QStringLiteral("call pkg_tarvo.set_empresa(1)"));
    std::unique_ptr<TF_VUzuzeRuv, framework::FormReleaser<TF_VUzuzeRuv>> dispatcher(
        framework::createForm<TF_VUzuzeRuv>());
    dispatcher->show();
    dispatcher->EdtInvoice->setText(QStringLiteral("24001"));
    save(dispatcher.get(), QStringLiteral("dispatcher-window"));

    fwtest::ModalWatcher preview([&](QWidget *modal) {
        auto *window = static_cast<TF_Preview *>(modal);
        window->finishGeneration();
        save(window, QStringLiteral("preview-window"));
        window->reject();
    });
    dispatcher->B_Visualiza->click();
    EXPECT_TRUE(preview.ran());
    dispatcher->hide();

    std::unique_ptr<TF_RelatorioExportar, framework::FormReleaser<TF_RelatorioExportar>> exporter(
        framework::createForm<TF_RelatorioExportar>());
    exporter->show();
    save(exporter.get(), QStringLiteral("export-window"));
    exporter->hide();

    const QString sql = QStringLiteral(
        "select codigo_empresa, razao_social from tarvo_fis.empresa order by codigo_empresa");
    shootNextModal(QStringLiteral("search-dialog-1"));
    F_PesquisaGlobal->Query().setSql(QStringLiteral("select codigo_empresa, razao_social from tarvo_fis.empresa "
                                                    "where upper(razao_social) like :WordSearch order by 1"));
    F_PesquisaGlobal->WordSearch = true;
    F_PesquisaGlobal->Open();
    shootNextModal(QStringLiteral("search-dialog-2"));
    F_PesquisaGlobal2->Open(sql, 1, 2, 1, TF_PesquisaGlobal2::pgWordSearch);
    shootNextModal(QStringLiteral("search-dialog-5"));
    F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, QString());
    shootNextModal(QStringLiteral("search-dialog-5-report"));
    F_PesquisaGlobal5Report->parametrosPesquisa.Sql = QStringLiteral(
        "select 0 sel, codigo_empresa, razao_social from tarvo_fis.empresa order by codigo_empresa");
    F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao = true;
    F_PesquisaGlobal5Report->Open();
    EXPECT_EQ(shot, 4);
}

} // namespace
