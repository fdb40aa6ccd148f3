#include "framework/export/U_RelatorioExportar.h"

#include "framework/forms/C_Print_Form5.h"
#include "framework/kit/FormFactory.h"
#include "framework/kit/FormToolbar.h"
#include "framework/kit/ToolbarButton.h"
#include "framework/kit/TranslatorDialogs.h"
#include "library/ExceptionRouting.h"
#include "library/U_Datamodule_Library.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QToolButton>

#include <stdexcept>

namespace {

const framework::FormSpec kForm = {"F_RelatorioExportar", "Exportar", 489, 168, framework::FormBorder::Sizeable,
                                   framework::SystemMenu | framework::Minimize | framework::Maximize};

enum class Kind { Label, Combo, Edit, FolderButton };

struct ControlSpec
{
    const char *name;
    Kind kind;
    int x, y, width, height; // pixels; labels: x is where the right-aligned text starts
    const char *caption;
    int tabOrder;
};

const ControlSpec kControls[] = {
    {"Label1", Kind::Label, 24, 78, 0, 0, "Formato", -1},
    {"cxComboFormaExportar", Kind::Combo, 75, 74, 219, 21, nullptr, 1},
    {"Label11", Kind::Label, 23, 108, 0, 0, "Caminho", -1},
    {"caminho", Kind::Edit, 75, 104, 331, 21, nullptr, 2},
    {"b_arquivo", Kind::FolderButton, 412, 103, 20, 22, nullptr, -1},
};

const char *const kFormats[] = {"Excel", "PDF"};

const QString kNoPath =
    QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!");

} // namespace

TF_RelatorioExportar::TF_RelatorioExportar(QWidget *parent) : TF_Consult_Form5(parent)
{
    applySpec(kForm);
    B_Localiza->setText(QStringLiteral("&Salvar"));
    B_Localiza->setHint(QStringLiteral("Salvar"));
    b_detalhe->hide();
    b_imprime->hide();

    std::vector<std::pair<int, QWidget *>> tabbed;
    for (const ControlSpec &spec : kControls) {
        const QString name = QString::fromLatin1(spec.name);
        QWidget *w = nullptr;
        switch (spec.kind) {
        case Kind::Label: {
            auto *label = new QLabel(QString::fromUtf8(spec.caption), this);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->adjustSize();
            label->move(spec.x, spec.y);
            w = label;
            break;
        }
        case Kind::Combo: {
            auto *combo = new QComboBox(this);
            for (const char *item : kFormats)
                combo->addItem(QString::fromLatin1(item));
            w = combo;
            break;
        }
        case Kind::Edit: w = new QLineEdit(this); break;
        case Kind::FolderButton: {
            auto *button = new QToolButton(this);
            button->setAutoRaise(true);
            button->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
            w = button;
            break;
        }
        }
        w->setObjectName(name);
        if (spec.width > 0)
            w->setGeometry(spec.x, spec.y, spec.width, spec.height);
        if (spec.tabOrder >= 0)
            tabbed.emplace_back(spec.tabOrder, w);
    }
    for (std::size_t i = 1; i < tabbed.size(); ++i)
        setTabOrder(tabbed[i - 1].second, tabbed[i].second);

    Label1 = findChild<QLabel *>(QStringLiteral("Label1"));
    Label11 = findChild<QLabel *>(QStringLiteral("Label11"));
    cxComboFormaExportar = findChild<QComboBox *>(QStringLiteral("cxComboFormaExportar"));
    caminho = findChild<QLineEdit *>(QStringLiteral("caminho"));
    b_arquivo = findChild<QToolButton *>(QStringLiteral("b_arquivo"));

    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setDefaultSuffix(QStringLiteral("xlsx"));

    B_Localiza->setOnClick([this](QObject *sender) { B_LocalizaClick(sender); });
    connect(b_arquivo, &QToolButton::clicked, this, library::guarded([this] { b_arquivoClick(b_arquivo); }));
}

TF_RelatorioExportar::~TF_RelatorioExportar()
{
    // Normally gone with FormDestroy; a window deleted without it still frees its form.
    framework::releaseForm(m_printForm);
}

void TF_RelatorioExportar::FormCreate(QObject *Sender)
{
    TF_Consult_Form5::FormCreate(Sender);
    m_printForm = framework::createForm<TF_Print_Form5>();
}

void TF_RelatorioExportar::FormShow(QObject *Sender)
{
    TF_Consult_Form5::FormShow(Sender);
    cxComboFormaExportar->setCurrentIndex(0);
}

void TF_RelatorioExportar::FormDestroy(QObject *Sender)
{
    TF_Consult_Form5::FormDestroy(Sender);
    framework::releaseForm(m_printForm);
    m_printForm = nullptr;
}

void TF_RelatorioExportar::b_arquivoClick(QObject *)
{
    if (SaveDialog1->exec() == QDialog::Accepted && !SaveDialog1->selectedFiles().isEmpty())
        caminho->setText(SaveDialog1->selectedFiles().constFirst());
}

void TF_RelatorioExportar::B_LocalizaClick(QObject *Sender)
{
    TF_Consult_Form5::B_LocalizaClick(Sender);
    if (caminho->text().isEmpty()) {
        const int language = DataModule_Library ? DataModule_Library->siLangDispatcher_Main.activeLanguage() : 1;
        QMessageBox box(QMessageBox::Information,
                        framework::dialogText(framework::DialogText::InformationTitle, language), kNoPath,
                        QMessageBox::Ok, this);
        box.exec();
        caminho->setFocus();
        return;
    }
    if (!m_printForm)
        throw std::logic_error("the export window was not created with createForm");
    if (cxComboFormaExportar->currentIndex() == 0) {
        if (!Q_Registro)
            throw std::logic_error("no query to export");
        m_printForm->exportar_excel2(*Q_Registro, caminho->text());
    } else {
        if (!ppRelatorio)
            throw std::logic_error("no report to export");
        m_printForm->exportar_pdf(*ppRelatorio, caminho->text() + QStringLiteral(".pdf"));
    }
}
