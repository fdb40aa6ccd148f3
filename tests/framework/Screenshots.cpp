// Writes PNG pictures of the error window, the inconsistency window and a report form in
// each of the three languages, for people to look at. The folder is the first argument,
// else $EDP_SCREENSHOT_DIR, else screenshots/ in the build tree.

#include "FrameworkFixture.h"

#include "db/Query.h"
#include "framework/forms/C_Print_Form5.h"
#include "framework/kit/FormFactory.h"
#include "framework/kit/Translator.h"
#include "framework/errors/U_ProcessarContabilizacaoInconsistencia.h"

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
    void save(QWidget *window, const QString &name)
    {
        QCoreApplication::processEvents();
        const QString file = QDir(outputDir()).filePath(name + QStringLiteral(".png"));
        ASSERT_TRUE(QDir().mkpath(outputDir()));
        const QImage picture = window->grab().toImage();
        ASSERT_FALSE(picture.isNull());
        ASSERT_TRUE(picture.save(file)) << file.toStdString();
    }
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

} // namespace
