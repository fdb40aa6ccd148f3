#include "framework/preview/U_Preview.h"

#include "framework/preview/NumEdit.h"
#include "framework/preview/PreviewGlyphs.h"
#include "framework/preview/PreviewOutline.h"
#include "framework/preview/PreviewPrint.h"
#include "framework/preview/PreviewThumbnails.h"
#include "framework/preview/PreviewViewer.h"
#include "library/ExceptionRouting.h"
#include "reportengine/Generator.h"
#include "reportengine/Report.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>
#include <stdexcept>

using preview::PreviewGlyph;
using preview::previewIcon;

namespace {

constexpr int kSliceMilliseconds = 25; // generation per turn of the event loop
constexpr QColor kNavy(0, 0, 128);

QFont formFont()
{
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setPixelSize(11);
    return f;
}

void setTextColor(QWidget *w, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::ButtonText, color);
    w->setPalette(p);
}

QFrame *loweredPanel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(geometry);
    return panel;
}

QToolButton *speedButton(QWidget *parent, const char *name, const QRect &geometry, const QString &hint, PreviewGlyph glyph)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(geometry);
    b->setToolTip(hint);
    b->setIcon(previewIcon(glyph, 16));
    b->setIconSize(QSize(16, 16));
    return b;
}

QToolButton *toolbarButton(QWidget *parent, const char *name, int left, const QString &caption, const QString &hint,
                           PreviewGlyph glyph)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(left, 2, 65, 50);
    b->setText(caption);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(previewIcon(glyph, 24));
    b->setIconSize(QSize(24, 24));
    QFont f = formFont();
    f.setBold(true);
    b->setFont(f);
    setTextColor(b, kNavy);
    return b;
}

// The page box's value as a page number: its text form read as a 32-bit integer.
int pageNumberOf(const TNumEdit &box)
{
    const QString text = box.decimalValue().toString();
    bool ok = false;
    const int page = text.toInt(&ok);
    if (!ok)
        throw std::invalid_argument(QStringLiteral("'%1' não é um valor inteiro válido").arg(text).toStdString());
    return page;
}

} // namespace

TF_Preview::TF_Preview(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(QStringLiteral("Visualização"));
    setFont(formFont());
    resize(979, 692);
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    buildLayout();
    bindHandlers();
    m_slices.setInterval(0);
}

TF_Preview::~TF_Preview() { stopGeneration(); }

void TF_Preview::buildLayout()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ToolBar1 = new QFrame(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(55);
    ToolBar1->setStyleSheet(QStringLiteral("#ToolBar1 { border-bottom: 1px solid palette(dark); }"));
    layout->addWidget(ToolBar1);

    B_Sair = toolbarButton(ToolBar1, "B_Sair", 0, QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"), PreviewGlyph::Exit);
    B_Imprime = toolbarButton(ToolBar1, "B_Imprime", 65, QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"),
                              PreviewGlyph::Print);
    ToolButton7 = new QFrame(ToolBar1);
    ToolButton7->setObjectName(QStringLiteral("ToolButton7"));
    ToolButton7->setGeometry(130, 2, 8, 50);

    Panel4 = new QFrame(ToolBar1);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setGeometry(138, 2, 543, 50);

    Panel2 = loweredPanel(Panel4, "Panel2", QRect(0, 0, 155, 49));
    Label2 = new QLabel(QStringLiteral("Paginação"), Panel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(53, 2);
    setTextColor(Label2, kNavy);
    SpeedButton3 = speedButton(Panel2, "SpeedButton3", QRect(7, 20, 25, 25), QStringLiteral("Primeira página"), PreviewGlyph::First);
    SpeedButton4 = speedButton(Panel2, "SpeedButton4", QRect(34, 20, 25, 25), QStringLiteral("Página anterior"), PreviewGlyph::Prior);
    NumEdit1 = new TNumEdit(Panel2);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setGeometry(61, 19, 34, 24);
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    NumEdit1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(true);
    QFont boxFont = formFont();
    boxFont.setPixelSize(13);
    boxFont.setBold(true);
    NumEdit1->setFont(boxFont);
    NumEdit1->setValue(1);
    SpeedButton5 = speedButton(Panel2, "SpeedButton5", QRect(98, 20, 25, 25), QStringLiteral("Próxima página"), PreviewGlyph::Next);
    SpeedButton6 = speedButton(Panel2, "SpeedButton6", QRect(125, 20, 25, 25), QStringLiteral("Última página"), PreviewGlyph::Last);

    Panel3 = loweredPanel(Panel4, "Panel3", QRect(158, 0, 138, 49));
    Label3 = new QLabel(QStringLiteral("Zoom"), Panel3);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->move(51, 3);
    setTextColor(Label3, kNavy);
    AdrockComboBox1 = new QComboBox(Panel3);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setGeometry(7, 21, 124, 22);
    AdrockComboBox1->setToolTip(QStringLiteral("Zoom"));
    AdrockComboBox1->setEditable(false);
    AdrockComboBox1->addItems({QStringLiteral("Largura da Página"), QStringLiteral("Página Inteira"),
                               QStringLiteral("Tamanho Normal"), QStringLiteral("10%"), QStringLiteral("25%"),
                               QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%")});

    Panel5 = loweredPanel(Panel4, "Panel5", QRect(299, 0, 240, 49));
    Label5 = new QLabel(QStringLiteral("Localizar"), Panel5);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->move(97, 3);
    setTextColor(Label5, kNavy);
    E_Localizar = new QLineEdit(Panel5);
    E_Localizar->setObjectName(QStringLiteral("E_Localizar"));
    E_Localizar->setGeometry(7, 21, 168, 22);
    E_Localizar->setToolTip(QStringLiteral("Texto a localizar no relatório (Ctrl+F; F3 próxima, Shift+F3 anterior)"));
    E_Localizar->setPlaceholderText(QStringLiteral("Texto..."));
    B_LocalizarAnterior = speedButton(Panel5, "B_LocalizarAnterior", QRect(180, 20, 25, 25),
                                      QStringLiteral("Ocorrência anterior"), PreviewGlyph::FindPrior);
    B_LocalizarProxima = speedButton(Panel5, "B_LocalizarProxima", QRect(207, 20, 25, 25),
                                     QStringLiteral("Próxima ocorrência"), PreviewGlyph::FindNext);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    PageControl1 = new QTabWidget(Splitter1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setFocusPolicy(Qt::NoFocus);
    Miniaturas = new PreviewThumbnails(PageControl1);
    Miniaturas->setObjectName(QStringLiteral("Miniaturas"));
    Estrutura = new PreviewOutline(PageControl1);
    Estrutura->setObjectName(QStringLiteral("Estrutura"));
    PageControl1->addTab(Miniaturas, QStringLiteral("Páginas"));
    PageControl1->addTab(Estrutura, QStringLiteral("Estrutura"));
    ppViewer1 = new PreviewViewer(Splitter1);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    Splitter1->addWidget(PageControl1);
    Splitter1->addWidget(ppViewer1);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({PreviewThumbnails::kThumbnailWidth + 50, 800});
    layout->addWidget(Splitter1, 1);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(15);
    L_Status = new QLabel(QStringLiteral("..."), Panel1);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    L_Status->move(11, 2);
    QFont statusFont = formFont();
    statusFont.setBold(true);
    L_Status->setFont(statusFont);
    setTextColor(L_Status, Qt::black);
    layout->addWidget(Panel1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto action = [this](const char *name, const QString &caption, const QKeySequence &keys) {
        auto *a = new QAction(caption, this);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a); // shortcuts work without opening the menu
        return a;
    };
    Imprime1 = action("Imprime1", QStringLiteral("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    N1 = new QAction(this);
    N1->setObjectName(QStringLiteral("N1"));
    N1->setSeparator(true);
    Irparapgina1 = action("Irparapgina1", QStringLiteral("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = action("Zoom1", QStringLiteral("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    N3 = new QAction(this);
    N3->setObjectName(QStringLiteral("N3"));
    N3->setSeparator(true);
    Sair1 = action("Sair1", QStringLiteral("Sair"), QKeySequence(Qt::Key_Escape));
    PopupMenu1->addActions({Imprime1, N1, Irparapgina1, Zoom1, N3, Sair1});
    Localizar1 = action("Localizar1", QStringLiteral("Localizar"), QKeySequence(Qt::CTRL | Qt::Key_F));
    LocalizarProxima1 = action("LocalizarProxima1", QStringLiteral("Localizar próxima"), QKeySequence(Qt::Key_F3));
    LocalizarAnterior1 = action("LocalizarAnterior1", QStringLiteral("Localizar anterior"), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    setContextMenuPolicy(Qt::CustomContextMenu);

    // NumEdit1 is the first focusable control of the window.
    setTabOrder(NumEdit1, AdrockComboBox1);
    setTabOrder(AdrockComboBox1, E_Localizar);
}

void TF_Preview::bindHandlers()
{
    using library::guarded;
    connect(NumEdit1, &TNumEdit::entered, this, guarded([this] { NumEdit1Enter(NumEdit1); }));
    connect(NumEdit1, &TNumEdit::exited, this, guarded([this] { NumEdit1Exit(NumEdit1); }));
    connect(NumEdit1, &TNumEdit::keyDown, this, guarded([this](int key, Qt::KeyboardModifiers shift) {
                NumEdit1KeyDown(NumEdit1, key, shift);
            }));
    connect(ppViewer1, &PreviewViewer::pageChanged, this, guarded([this] { ppViewer1PageChange(ppViewer1); }));
    connect(ppViewer1, &PreviewViewer::statusChanged, this, guarded([this] { ppViewer1StatusChange(ppViewer1); }));
    connect(SpeedButton3, &QToolButton::clicked, this, guarded([this] { SpeedButton3Click(SpeedButton3); }));
    connect(SpeedButton4, &QToolButton::clicked, this, guarded([this] { SpeedButton4Click(SpeedButton4); }));
    connect(SpeedButton5, &QToolButton::clicked, this, guarded([this] { SpeedButton5Click(SpeedButton5); }));
    connect(SpeedButton6, &QToolButton::clicked, this, guarded([this] { SpeedButton6Click(SpeedButton6); }));
    connect(B_Imprime, &QToolButton::clicked, this, guarded([this] { B_ImprimeClick(B_Imprime); }));
    connect(B_Sair, &QToolButton::clicked, this, guarded([this] { B_SairClick(B_Sair); }));
    connect(Imprime1, &QAction::triggered, this, guarded([this] { Imprime1Click(Imprime1); }));
    connect(Sair1, &QAction::triggered, this, guarded([this] { Sair1Click(Sair1); }));
    connect(Irparapgina1, &QAction::triggered, this, guarded([this] { Irparapgina1Click(Irparapgina1); }));
    connect(Zoom1, &QAction::triggered, this, guarded([this] { Zoom1Click(Zoom1); }));
    connect(AdrockComboBox1, &QComboBox::currentIndexChanged, this,
            guarded([this] { AdrockComboBox1Change(AdrockComboBox1); }));
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) { PopupMenu1->popup(mapToGlobal(at)); });

    connect(&m_slices, &QTimer::timeout, this, guarded([this] { generateSlice(); }));
    connect(Miniaturas, &PreviewThumbnails::pageActivated, this, guarded([this](int page) {
                ppViewer1->gotoPage(page);
                NumEdit1->setFocus(Qt::OtherFocusReason);
            }));
    connect(Estrutura, &PreviewOutline::entryActivated, this, guarded([this](int page, double y) {
                ppViewer1->gotoPage(page);
                ppViewer1->scrollToY(y);
            }));
    connect(Localizar1, &QAction::triggered, this, [this] {
        E_Localizar->setFocus(Qt::ShortcutFocusReason);
        E_Localizar->selectAll();
    });
    connect(E_Localizar, &QLineEdit::returnPressed, this, guarded([this] { find(true); }));
    connect(E_Localizar, &QLineEdit::textChanged, this, [this] {
        m_match.reset();
        ppViewer1->showMatch(std::nullopt);
    });
    connect(LocalizarProxima1, &QAction::triggered, this, guarded([this] { find(true); }));
    connect(LocalizarAnterior1, &QAction::triggered, this, guarded([this] { find(false); }));
    connect(B_LocalizarProxima, &QToolButton::clicked, this, guarded([this] { find(true); }));
    connect(B_LocalizarAnterior, &QToolButton::clicked, this, guarded([this] { find(false); }));
}

void TF_Preview::attach(reportengine::Report &report)
{
    stopGeneration();
    m_report = &report;
}

void TF_Preview::Execute(reportengine::Report &report)
{
    attach(report);
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

bool TF_Preview::isGenerating() const { return m_generator && m_generator->isRunning(); }

void TF_Preview::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        library::guarded([this] { FormShow(this); })();
}

void TF_Preview::FormShow(QObject *)
{
    Executed = false;
    {
        const QSignalBlocker quiet(AdrockComboBox1);
        AdrockComboBox1->setCurrentIndex(0);
    }
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::done(int result)
{
    stopGeneration(); // closing the window stops the work
    QDialog::done(result);
}

void TF_Preview::stopGeneration()
{
    m_slices.stop();
    if (m_generator)
        m_generator->cancel();
    m_generator.reset();
    if (ppViewer1)
        ppViewer1->setGenerating(false);
}

void TF_Preview::NumEdit1Enter(QObject *)
{
    if (Executed || !m_report)
        return;
    stopGeneration();
    m_match.reset();
    auto generator = std::make_unique<reportengine::Generator>(*m_report);
    bool more = false;
    try {
        generator->start();
        more = true;
        while (more && generator->model()->pageCount() == 0)
            more = generator->step();
    } catch (...) {
        m_model.reset();
        ppViewer1->setModel(nullptr);
        Miniaturas->setModel(nullptr);
        Estrutura->setModel(nullptr);
        throw;
    }
    m_model = generator->model();
    if (more)
        m_generator = std::move(generator);
    ppViewer1->setModel(m_model);
    Miniaturas->setModel(m_model);
    Estrutura->setModel(m_model);
    Miniaturas->setCurrentPage(ppViewer1->absolutePageNo());
    ppViewer1->setGenerating(more);
    if (more)
        m_slices.start();
    Executed = true;
}

void TF_Preview::generateSlice()
{
    if (!m_generator) {
        m_slices.stop();
        return;
    }
    bool more = true;
    try {
        QElapsedTimer clock;
        clock.start();
        while (more && clock.elapsed() < kSliceMilliseconds)
            more = m_generator->step();
    } catch (...) {
        // The next entry into the page box starts again from the beginning.
        stopGeneration();
        Executed = false;
        m_model.reset();
        ppViewer1->setModel(nullptr);
        Miniaturas->setModel(nullptr);
        Estrutura->setModel(nullptr);
        throw;
    }
    if (!more) {
        m_slices.stop();
        m_generator.reset();
        ppViewer1->setGenerating(false);
    }
    pagesArrived();
}

void TF_Preview::pagesArrived()
{
    ppViewer1->pagesAdded();
    Miniaturas->pagesAdded();
    Estrutura->pagesAdded();
}

void TF_Preview::finishGeneration()
{
    if (!m_generator)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        while (m_generator && m_generator->step()) {
        }
    } catch (...) {
        QApplication::restoreOverrideCursor();
        stopGeneration();
        Executed = false;
        throw;
    }
    QApplication::restoreOverrideCursor();
    m_slices.stop();
    m_generator.reset();
    ppViewer1->setGenerating(false);
    pagesArrived();
}

void TF_Preview::NumEdit1Exit(QObject *) { ppViewer1->gotoPage(pageNumberOf(*NumEdit1)); }

void TF_Preview::NumEdit1KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    QScrollBar *v = ppViewer1->verticalScrollBar();
    QScrollBar *h = ppViewer1->horizontalScrollBar();
    const int bottom = v->maximum(); // range less the client height
    const bool onlyCtrl = (Shift & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NumEdit1Exit(Sender);
        break;
    case Qt::Key_PageUp:
        if (v->value() == 0) {
            ppViewer1->priorPage();
            v->setValue(v->maximum());
        } else {
            v->setValue(v->value() - 10 * v->singleStep());
        }
        break;
    case Qt::Key_PageDown:
        if (v->value() == bottom) {
            ppViewer1->nextPage();
            v->setValue(0);
        } else {
            v->setValue(v->value() + 10 * v->singleStep());
        }
        break;
    case Qt::Key_Home:
        if (onlyCtrl)
            ppViewer1->firstPage();
        else
            v->setValue(0);
        break;
    case Qt::Key_End:
        if (onlyCtrl)
            ppViewer1->lastPage();
        else
            v->setValue(v->maximum());
        break;
    case Qt::Key_Left:
        h->setValue(h->value() - h->singleStep());
        break;
    case Qt::Key_Right:
        h->setValue(h->value() + h->singleStep());
        break;
    case Qt::Key_Up:
        v->setValue(v->value() - v->singleStep());
        break;
    case Qt::Key_Down:
        v->setValue(v->value() + v->singleStep());
        break;
    default:
        break;
    }
}

void TF_Preview::ppViewer1PageChange(QObject *)
{
    NumEdit1->setValue(ppViewer1->absolutePageNo());
    Miniaturas->setCurrentPage(ppViewer1->absolutePageNo());
}

void TF_Preview::ppViewer1StatusChange(QObject *) { L_Status->setText(ppViewer1->status()); L_Status->adjustSize(); }

void TF_Preview::SpeedButton3Click(QObject *) { ppViewer1->firstPage(); }
void TF_Preview::SpeedButton4Click(QObject *) { ppViewer1->priorPage(); }
void TF_Preview::SpeedButton5Click(QObject *) { ppViewer1->nextPage(); }
void TF_Preview::SpeedButton6Click(QObject *) { ppViewer1->lastPage(); }

void TF_Preview::B_ImprimeClick(QObject *)
{
    if (!m_report)
        return;
    if (!Executed)
        NumEdit1Enter(NumEdit1);
    finishGeneration();
    if (m_model)
        PreviewPrint::print(this, *m_model);
}

void TF_Preview::B_SairClick(QObject *) { reject(); }
void TF_Preview::Imprime1Click(QObject *) { B_Imprime->click(); }
void TF_Preview::Sair1Click(QObject *) { B_Sair->click(); }
void TF_Preview::Irparapgina1Click(QObject *) { NumEdit1->setFocus(Qt::ShortcutFocusReason); }
void TF_Preview::Zoom1Click(QObject *) { AdrockComboBox1->setFocus(Qt::ShortcutFocusReason); }

void TF_Preview::AdrockComboBox1Change(QObject *)
{
    const QString text = AdrockComboBox1->currentText();
    if (text == QStringLiteral("Largura da Página"))
        ppViewer1->setZoomSetting(PreviewViewer::ZoomSetting::PageWidth);
    else if (text == QStringLiteral("Página Inteira"))
        ppViewer1->setZoomSetting(PreviewViewer::ZoomSetting::WholePage);
    else if (text == QStringLiteral("Tamanho Normal"))
        ppViewer1->setZoomPercentage(100);
    else if (text == QStringLiteral("10%"))
        ppViewer1->setZoomPercentage(10);
    else if (text == QStringLiteral("25%"))
        ppViewer1->setZoomPercentage(25);
    else if (text == QStringLiteral("50%"))
        ppViewer1->setZoomPercentage(50);
    else if (text == QStringLiteral("75%"))
        ppViewer1->setZoomPercentage(75);
    else if (text == QStringLiteral("100%"))
        ppViewer1->setZoomPercentage(100);
    else if (text == QStringLiteral("150%"))
        ppViewer1->setZoomPercentage(150);
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::find(bool forward)
{
    const QString needle = E_Localizar->text();
    if (needle.isEmpty() || !m_model) {
        E_Localizar->setFocus(Qt::OtherFocusReason);
        return;
    }
    std::optional<reportengine::PageModel::Match> from = m_match;
    if (!from) {
        // Start from the page on screen.
        const int page = ppViewer1->absolutePageNo() - 1;
        if (forward && page > 0)
            from = reportengine::PageModel::Match{page - 1, INT_MAX - 1, 0, 0, {}};
        else if (!forward && page + 1 < m_model->pageCount())
            from = reportengine::PageModel::Match{page + 1, -1, 0, 0, {}};
    }
    auto hit = m_model->findNext(needle, from, forward);
    if (!hit && from)
        hit = m_model->findNext(needle, std::nullopt, forward); // round the end to the other side
    if (!hit) {
        QApplication::beep();
        L_Status->setText(QStringLiteral("\"%1\" não encontrado").arg(needle));
        L_Status->adjustSize();
        return;
    }
    m_match = hit;
    ppViewer1->showMatch(hit);
}
