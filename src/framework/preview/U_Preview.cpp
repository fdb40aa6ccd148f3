/*
 * Builds the report preview dialog and runs it. The attached report's pages are generated in time
 * slices on the event loop, and the growing page model is handed to the viewer, the thumbnails and
 * the outline. The toolbar, the menu shortcuts and the side panels are linked to paging, zoom,
 * text search, printing, e-mail and the archive. Generation starts when the page box is entered,
 * which FormShow arranges on each non-spontaneous show. It first runs until one page exists and
 * then continues from a zero-interval timer, and Executed keeps it from starting over. Print,
 * e-mail and archive first run the generation to its end, and search hits are cached per search
 * text and page count.
 */
#include "framework/preview/U_Preview.h"

#include "framework/kit/FormStyle.h"
#include "framework/kit/Glyphs.h"
#include "framework/kit/Placement.h"
#include "framework/kit/WaitCursor.h"
#include "framework/preview/NumEdit.h"
#include "framework/preview/PreviewMail.h"
#include "framework/preview/PreviewOutline.h"
#include "framework/preview/PreviewPrint.h"
#include "framework/preview/PreviewSearchResults.h"
#include "framework/preview/PreviewThumbnails.h"
#include "framework/preview/PreviewViewer.h"
#include "framework/preview/PreviewZoomBox.h"
#include "library/ExceptionRouting.h"
#include "reportengine/Generator.h"
#include "reportengine/PageArchive.h"
#include "reportengine/Report.h"
#include "reportengine/ReportError.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using framework::Glyph;

namespace {

// Each timer tick steps the generator until this much time has passed, so input and painting are
// handled between slices while pages keep arriving.
constexpr int kSliceMilliseconds = 25; // generation per turn of the event loop

void setTextColor(QWidget *w, const QColor &color) { framework::style::setCaptionColor(w, color); }

QFrame *loweredPanel(QWidget *parent, const char *name)
{
    auto *panel = framework::make<QFrame>(parent, name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return panel;
}

QToolButton *speedButton(QWidget *parent, const char *name, const QString &hint, Glyph glyph)
{
    auto *b = framework::make<QToolButton>(parent, name);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(hint);
    b->setIcon(framework::glyphIcon(glyph, 16));
    b->setIconSize(QSize(16, 16));
    return b;
}

// 65 pixels wide, or as wide as its caption needs in the form's font.
QToolButton *toolbarButton(QWidget *parent, const char *name, const QString &caption, const QString &hint, Glyph glyph)
{
    auto *b = framework::make<QToolButton>(parent, name);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setText(caption);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(framework::glyphIcon(glyph, 24));
    b->setIconSize(QSize(24, 24));
    b->setFont(framework::style::buttonFont());
    setTextColor(b, framework::style::navy());
    b->resize(framework::style::captionWidth(b->font(), caption, 65, 8), 50);
    return b;
}

// The zoom list's percentages, in list order ("Tamanho Normal" and the like are not steps).
std::vector<int> zoomSteps(const QComboBox &box)
{
    std::vector<int> steps;
    for (int i = 0; i < box.count(); ++i) {
        QString text = box.itemText(i);
        // Items without a trailing % are skipped, and so is any whose number fails toInt. For the
        // list built in buildLayout this gives 10, 25, 50, 75, 100, 150. stepZoom searches it for
        // the first greater or the last smaller value, so it only works while the percentages stay
        // ascending.
        if (!text.endsWith(QLatin1Char('%')))
            continue;
        text.chop(1);
        bool ok = false;
        const int percent = text.toInt(&ok);
        if (ok)
            steps.push_back(percent);
    }
    return steps;
}

using framework::ControlKind;

// Where the toolbar's controls sit (pixels); the labels are as wide as their captions.
constexpr framework::Placement kToolbarControls[] = {
    {"B_Sair", ControlKind::Child, 0, 2, 0, 0},
    {"B_Imprime", ControlKind::Child, 65, 2, 0, 0},
    {"ToolButton7", ControlKind::Child, 130, 2, 8, 50},
    {"Panel4", ControlKind::Child, 138, 2, 543, 50},
    {"Panel2", ControlKind::Child, 0, 0, 155, 49},
    {"Label2", ControlKind::Child, 53, 2, 0, 0},
    {"SpeedButton3", ControlKind::Child, 7, 20, 25, 25},
    {"SpeedButton4", ControlKind::Child, 34, 20, 25, 25},
    {"NumEdit1", ControlKind::Child, 61, 19, 34, 24},
    {"SpeedButton5", ControlKind::Child, 98, 20, 25, 25},
    {"SpeedButton6", ControlKind::Child, 125, 20, 25, 25},
    {"Panel3", ControlKind::Child, 158, 0, 138, 49},
    {"Label3", ControlKind::Child, 51, 3, 0, 0},
    {"AdrockComboBox1", ControlKind::Child, 7, 21, 124, 22},
    {"Panel5", ControlKind::Child, 299, 0, 240, 49},
    {"Label5", ControlKind::Child, 97, 3, 0, 0},
    {"E_Localizar", ControlKind::Child, 7, 21, 168, 22},
    {"B_LocalizarAnterior", ControlKind::Child, 180, 20, 25, 25},
    {"B_LocalizarProxima", ControlKind::Child, 207, 20, 25, 25},
    // Beyond the paging, zoom and search groups: e-mail and the archive.
    {"ToolButton8", ControlKind::Child, 681, 2, 8, 50},
    {"B_Envia", ControlKind::Child, 689, 2, 0, 0},
};

// The status label's spot in Panel1. Its width comes from adjustSize wherever the text is set.
constexpr framework::Placement kStatusControls[] = {
    {"L_Status", ControlKind::Child, 11, 2, 0, 0},
};

// The page box's value as a page number: its text form read as a 32-bit integer.
int pageNumberOf(const TNumEdit &box)
{
    // Read through the string form, so a fractional or out-of-range value fails toInt and becomes
    // an invalid_argument that propagates out of NumEdit1Exit.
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
    setFont(framework::style::formFont());
    resize(979, 692);
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    // buildLayout must run before bindHandlers, which connects to the widgets it creates.
    buildLayout();
    bindHandlers();
    // With an interval of 0, the timer fires whenever the event loop has no other events, so each
    // slice follows the last without a wait.
    m_slices.setInterval(0);
}

// Stops the slice timer and cancels any running generation before the widgets are destroyed.
TF_Preview::~TF_Preview() { stopGeneration(); }

void TF_Preview::buildLayout()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Fixed-height toolbar whose children are not in a layout; place() positions them by hand at
    // the end of this method.
    ToolBar1 = new QFrame(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(55);
    ToolBar1->setStyleSheet(QStringLiteral("#ToolBar1 { border-bottom: 1px solid palette(dark); }"));
    layout->addWidget(ToolBar1);

    B_Sair = toolbarButton(ToolBar1, "B_Sair", QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"), Glyph::PreviewExit);
    B_Imprime = toolbarButton(ToolBar1, "B_Imprime", QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"),
                              Glyph::PreviewPrint);
    ToolButton7 = framework::make<QFrame>(ToolBar1, "ToolButton7");
    Panel4 = framework::make<QFrame>(ToolBar1, "Panel4");

    // The three lowered panels inside Panel4 hold the paging, zoom and search groups.
    Panel2 = loweredPanel(Panel4, "Panel2");
    Label2 = framework::make<QLabel>(Panel2, "Label2");
    Label2->setText(QStringLiteral("Paginação"));
    setTextColor(Label2, framework::style::navy());
    SpeedButton3 = speedButton(Panel2, "SpeedButton3", QStringLiteral("Primeira página"), Glyph::First);
    SpeedButton4 = speedButton(Panel2, "SpeedButton4", QStringLiteral("Página anterior"), Glyph::Prior);
    NumEdit1 = framework::make<TNumEdit>(Panel2, "NumEdit1");
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    NumEdit1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(true);
    QFont boxFont = framework::style::formFont();
    boxFont.setPixelSize(13);
    boxFont.setBold(true);
    NumEdit1->setFont(boxFont);
    // Page 1, matching the viewer's first page before any model exists.
    NumEdit1->setValue(1);
    SpeedButton5 = speedButton(Panel2, "SpeedButton5", QStringLiteral("Próxima página"), Glyph::Next);
    SpeedButton6 = speedButton(Panel2, "SpeedButton6", QStringLiteral("Última página"), Glyph::Last);

    Panel3 = loweredPanel(Panel4, "Panel3");
    Label3 = framework::make<QLabel>(Panel3, "Label3");
    Label3->setText(QStringLiteral("Zoom"));
    setTextColor(Label3, framework::style::navy());
    AdrockComboBox1 = framework::make<PreviewZoomBox>(Panel3, "AdrockComboBox1");
    AdrockComboBox1->setToolTip(QStringLiteral("Zoom"));
    AdrockComboBox1->setEditable(false);
    // AdrockComboBox1Change matches these exact texts and zoomSteps reads the ones ending in %, so
    // renaming or reordering them changes the zoom behaviour.
    AdrockComboBox1->addItems({QStringLiteral("Largura da Página"), QStringLiteral("Página Inteira"),
                               QStringLiteral("Tamanho Normal"), QStringLiteral("10%"), QStringLiteral("25%"),
                               QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%")});

    Panel5 = loweredPanel(Panel4, "Panel5");
    Label5 = framework::make<QLabel>(Panel5, "Label5");
    Label5->setText(QStringLiteral("Localizar"));
    setTextColor(Label5, framework::style::navy());
    E_Localizar = framework::make<QLineEdit>(Panel5, "E_Localizar");
    E_Localizar->setToolTip(QStringLiteral("Texto a localizar no relatório (Ctrl+F; F3 próxima, Shift+F3 anterior)"));
    E_Localizar->setPlaceholderText(QStringLiteral("Texto..."));
    B_LocalizarAnterior = speedButton(Panel5, "B_LocalizarAnterior", QStringLiteral("Ocorrência anterior"), Glyph::FindPrior);
    B_LocalizarProxima = speedButton(Panel5, "B_LocalizarProxima", QStringLiteral("Próxima ocorrência"), Glyph::FindNext);

    ToolButton8 = framework::make<QFrame>(ToolBar1, "ToolButton8");
    B_Envia = toolbarButton(ToolBar1, "B_Envia", QStringLiteral("&Envia"), QStringLiteral("Enviar o relatório por e-mail (PDF)"),
                            Glyph::Mail);
    B_Arquiva = toolbarButton(ToolBar1, "B_Arquiva", QStringLiteral("&Arquiva"),
                              QStringLiteral("Guardar o relatório em um arquivo de relatório (.raf)"), Glyph::Archive);
    B_Abre = toolbarButton(ToolBar1, "B_Abre", QStringLiteral("A&bre"), QStringLiteral("Abrir um relatório arquivado"),
                           Glyph::Open);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    PageControl1 = new QTabWidget(Splitter1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setFocusPolicy(Qt::NoFocus);
    Miniaturas = new PreviewThumbnails(PageControl1);
    Miniaturas->setObjectName(QStringLiteral("Miniaturas"));
    Estrutura = new PreviewOutline(PageControl1);
    Estrutura->setObjectName(QStringLiteral("Estrutura"));
    Ocorrencias = new PreviewSearchResults(PageControl1);
    Ocorrencias->setObjectName(QStringLiteral("Ocorrencias"));
    PageControl1->addTab(Miniaturas, QStringLiteral("Páginas"));
    PageControl1->addTab(Estrutura, QStringLiteral("Estrutura"));
    PageControl1->addTab(Ocorrencias, QStringLiteral("Localizar"));
    ppViewer1 = new PreviewViewer(Splitter1);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    Splitter1->addWidget(PageControl1);
    Splitter1->addWidget(ppViewer1);
    // Only the viewer takes extra width. The side panel starts at the thumbnail width plus 50
    // until fitSidePanel or the user widens it.
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({PreviewThumbnails::kThumbnailWidth + 50, 800});
    layout->addWidget(Splitter1, 1);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(15);
    L_Status = framework::make<QLabel>(Panel1, "L_Status");
    L_Status->setText(QStringLiteral("..."));
    QFont statusFont = framework::style::formFont();
    statusFont.setBold(true);
    L_Status->setFont(statusFont);
    setTextColor(L_Status, Qt::black);
    layout->addWidget(Panel1);
    // Runs after every toolbar child exists, because the placement table refers to them by object
    // name.
    framework::place(ToolBar1, kToolbarControls);
    // Each after the one before, as wide as its caption makes it.
    B_Arquiva->move(B_Envia->geometry().right() + 1, 2);
    B_Abre->move(B_Arquiva->geometry().right() + 1, 2);
    framework::place(Panel1, kStatusControls);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto action = [this](const char *name, const QString &caption, const QKeySequence &keys) {
        auto *a = new QAction(caption, this);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(keys);
        // Window context: the shortcut fires wherever the focus is inside the dialog.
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
    // Escape goes through Sair1Click to B_Sair, and so to reject().
    Sair1 = action("Sair1", QStringLiteral("Sair"), QKeySequence(Qt::Key_Escape));
    PopupMenu1->addActions({Imprime1, N1, Irparapgina1, Zoom1, N3, Sair1});
    // Created after addActions, so these actions appear in no menu and act only as shortcuts.
    Localizar1 = action("Localizar1", QStringLiteral("Localizar"), QKeySequence(Qt::CTRL | Qt::Key_F));
    LocalizarProxima1 = action("LocalizarProxima1", QStringLiteral("Localizar próxima"), QKeySequence(Qt::Key_F3));
    LocalizarAnterior1 = action("LocalizarAnterior1", QStringLiteral("Localizar anterior"), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    AumentaZoom1 = action("AumentaZoom1", QStringLiteral("Aumentar o zoom"), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    // Replaces the single sequence with two, so Ctrl+= zooms in as well as Ctrl++.
    AumentaZoom1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    DiminuiZoom1 = action("DiminuiZoom1", QStringLiteral("Diminuir o zoom"), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    // A right-click raises customContextMenuRequested, which bindHandlers connects to popping up
    // PopupMenu1 at the click.
    setContextMenuPolicy(Qt::CustomContextMenu);

    // NumEdit1 is the first focusable control of the window.
    setTabOrder(NumEdit1, AdrockComboBox1);
    setTabOrder(AdrockComboBox1, E_Localizar);
}

void TF_Preview::bindHandlers()
{
    using library::guarded;
    // Handlers that can throw (generation steps, page-number parsing, printing, files) are wrapped
    // in guarded. The zoom, splitter and search-text handlers are connected bare.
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
    // Also fires when the index is set by the program, which is why FormShow and stepZoom block
    // its signals first.
    connect(AdrockComboBox1, &QComboBox::currentIndexChanged, this,
            guarded([this] { AdrockComboBox1Change(AdrockComboBox1); }));
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) { PopupMenu1->popup(mapToGlobal(at)); });

    connect(&m_slices, &QTimer::timeout, this, guarded([this] { generateSlice(); }));
    // Picking a thumbnail turns the viewer's page and then hands the focus back to the page box.
    connect(Miniaturas, &PreviewThumbnails::pageActivated, this, guarded([this](int page) {
                ppViewer1->gotoPage(page);
                NumEdit1->setFocus(Qt::OtherFocusReason);
            }));
    // An outline entry carries a page and a height in millimetres on it. The page is turned first,
    // so scrollToY works on that page.
    connect(Estrutura, &PreviewOutline::entryActivated, this, guarded([this](int page, double y) {
                ppViewer1->gotoPage(page);
                ppViewer1->scrollToY(y);
            }));
    connect(B_Envia, &QToolButton::clicked, this, guarded([this] { B_EnviaClick(B_Envia); }));
    connect(B_Arquiva, &QToolButton::clicked, this, guarded([this] { B_ArquivaClick(B_Arquiva); }));
    connect(B_Abre, &QToolButton::clicked, this, guarded([this] { B_AbreClick(B_Abre); }));
    connect(AumentaZoom1, &QAction::triggered, this, [this] { stepZoom(1); });
    connect(DiminuiZoom1, &QAction::triggered, this, [this] { stepZoom(-1); });
    connect(ppViewer1, &PreviewViewer::zoomStepRequested, this, [this](int steps) { stepZoom(steps); });
    connect(Ocorrencias, &PreviewSearchResults::hitActivated, this, guarded([this](int index) { showHit(index); }));
    // Once the user drags the splitter, fitSidePanel no longer resizes the side panel.
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { m_sidePanelSized = true; });
    connect(Localizar1, &QAction::triggered, this, [this] {
        E_Localizar->setFocus(Qt::ShortcutFocusReason);
        E_Localizar->selectAll();
    });
    connect(E_Localizar, &QLineEdit::returnPressed, this, guarded([this] { find(true); }));
    // Any edit to the search text discards the cached hits, the result list and the marked match,
    // so the next search collects hits afresh.
    connect(E_Localizar, &QLineEdit::textChanged, this, [this] {
        m_hits.clear();
        m_hitsNeedle.clear();
        m_hitIndex = -1;
        Ocorrencias->clearResults();
        ppViewer1->showMatch(std::nullopt);
    });
    connect(LocalizarProxima1, &QAction::triggered, this, guarded([this] { find(true); }));
    connect(LocalizarAnterior1, &QAction::triggered, this, guarded([this] { find(false); }));
    connect(B_LocalizarProxima, &QToolButton::clicked, this, guarded([this] { find(true); }));
    connect(B_LocalizarAnterior, &QToolButton::clicked, this, guarded([this] { find(false); }));
}

// Only stores the report's address; nothing is generated until the page box is entered. Any
// running generation of a previous report is stopped first.
void TF_Preview::attach(reportengine::Report &report)
{
    stopGeneration();
    m_report = &report;
}

void TF_Preview::Execute(reportengine::Report &report)
{
    attach(report);
    // Shown maximized and modal. exec returns after done() has stopped any generation.
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

bool TF_Preview::isGenerating() const { return m_generator && m_generator->isRunning(); }

void TF_Preview::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    framework::style::showFocus(this);
    // Spontaneous shows come from the window system, for example on restoring a minimized window,
    // and skip FormShow. The zoom reset and new generation happen only for shows the program
    // makes.
    if (!e->spontaneous())
        library::guarded([this] { FormShow(this); })();
}

void TF_Preview::FormShow(QObject *)
{
    // Cleared so that NumEdit1Enter, run when the focus below enters the page box, generates the
    // report again.
    Executed = false;
    {
        // Blocked so resetting to "Largura da Página" does not run AdrockComboBox1Change.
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
    // Only the producer is dropped. m_model and the views keep the pages already made, so they
    // stay on screen.
    m_slices.stop();
    if (m_generator)
        m_generator->cancel();
    m_generator.reset();
    if (ppViewer1)
        ppViewer1->setGenerating(false);
}

// Runs on each entry into the page box, but generates only once per show; later entries return at
// once while Executed is set.
void TF_Preview::NumEdit1Enter(QObject *)
{
    if (Executed || !m_report)
        return;
    stopGeneration();
    // A local generator first, so an exception while starting leaves m_generator empty and,
    // through setModelEverywhere(nullptr), every view without a model.
    auto generator = std::make_unique<reportengine::Generator>(*m_report);
    bool more = false;
    try {
        generator->start();
        more = true;
        // Steps until the first page exists or the report ends, so the viewer has a page before
        // control returns to the event loop. An empty report ends here with more false and no
        // pages.
        while (more && generator->model()->pageCount() == 0)
            more = generator->step();
    } catch (...) {
        setModelEverywhere(nullptr);
        throw;
    }
    // Kept only while more remains. A report that finished in this loop is shown from the local
    // generator's model, whose shared pointer keeps it alive after the generator is destroyed.
    if (more)
        m_generator = std::move(generator);
    setModelEverywhere(more ? m_generator->model() : generator->model());
    ppViewer1->setGenerating(more);
    if (more)
        m_slices.start();
    // Set last, so a throw above leaves Executed false and the next entry tries again.
    Executed = true;
}

void TF_Preview::generateSlice()
{
    // A tick that comes after the generator is gone only stops the timer.
    if (!m_generator) {
        m_slices.stop();
        return;
    }
    bool more = true;
    try {
        QElapsedTimer clock;
        clock.start();
        // Since elapsed starts near 0, each tick makes at least one step. A single step longer
        // than 25 ms overruns the slice rather than being cut.
        while (more && clock.elapsed() < kSliceMilliseconds)
            more = m_generator->step();
    } catch (...) {
        // The next entry into the page box starts again from the beginning.
        stopGeneration();
        Executed = false;
        setModelEverywhere(nullptr);
        throw;
    }
    if (!more) {
        m_slices.stop();
        m_generator.reset();
        ppViewer1->setGenerating(false);
    }
    // Views are told after every slice, including the last, so the final pages and the end of
    // generation reach them in the same call.
    pagesArrived();
}

void TF_Preview::pagesArrived()
{
    // setGenerating(false) has already run when generation ended, so the viewer learns that no
    // more pages will come before this call.
    ppViewer1->pagesAdded();
    Miniaturas->pagesAdded();
    Estrutura->pagesAdded();
    fitSidePanel();
}

void TF_Preview::setModelEverywhere(std::shared_ptr<reportengine::PageModel> model)
{
    // Hits belong to one model, so they are dropped before the views switch. A null model clears
    // every view.
    m_model = std::move(model);
    m_hits.clear();
    m_hitsNeedle.clear();
    m_hitIndex = -1;
    Ocorrencias->clearResults();
    ppViewer1->setModel(m_model);
    Miniaturas->setModel(m_model);
    Estrutura->setModel(m_model);
    // Read after the viewer has the new model, so the thumbnails mark the viewer's current page.
    Miniaturas->setCurrentPage(ppViewer1->absolutePageNo());
    fitSidePanel();
}

void TF_Preview::fitSidePanel()
{
    // Wide enough to read the outline's entries, until the user sizes the panel.
    if (m_sidePanelSized || !m_model)
        return;
    // The wish is the outline's preferred width, capped at the larger of the thumbnail width plus
    // 50 and two fifths of the window. At a width of 979 the cap is at least 391, so an outline
    // preferring 500 pixels gets 391.
    const int wanted = std::min(Estrutura->preferredWidth(), std::max(PreviewThumbnails::kThumbnailWidth + 50, width() * 2 / 5));
    QList<int> sizes = Splitter1->sizes();
    // Only grows the panel; a smaller wish leaves it as it is. The viewer gets what is left of the
    // total, never less than 0.
    if (sizes.size() == 2 && wanted > sizes[0]) {
        const int total = std::max(sizes[0] + sizes[1], width()); // before the first layout both are 0
        Splitter1->setSizes({wanted, std::max(0, total - wanted)});
    }
}

void TF_Preview::finishGeneration()
{
    if (!m_generator)
        return;
    try {
        // Runs the rest of the generation in one blocking loop under a wait cursor, with no event
        // processing between steps.
        framework::WaitCursor wait;
        while (m_generator && m_generator->step()) {
        }
    } catch (...) {
        // On failure the partly made model stays in the views, but Executed is cleared so the next
        // entry into the page box regenerates from the start.
        stopGeneration();
        Executed = false;
        throw;
    }
    // Same end state as a generateSlice that finished: timer stopped, generator gone, and views
    // told of the last pages.
    m_slices.stop();
    m_generator.reset();
    ppViewer1->setGenerating(false);
    pagesArrived();
}

// Leaving the page box turns the viewer to the typed page. A page not generated yet is shown when
// it arrives, and a non-integer text throws from pageNumberOf.
void TF_Preview::NumEdit1Exit(QObject *) { ppViewer1->gotoPage(pageNumberOf(*NumEdit1)); }

void TF_Preview::NumEdit1KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    // Enter commits the page just as leaving the box does. Every other key goes to the viewer's
    // paging keys, and their bool result is not used here.
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
        NumEdit1Exit(Sender);
    else
        ppViewer1->pagingKey(Key, Shift);
}

void TF_Preview::ppViewer1PageChange(QObject *)
{
    NumEdit1->setValue(ppViewer1->absolutePageNo());
    Miniaturas->setCurrentPage(ppViewer1->absolutePageNo());
}

// L_Status is placed by hand, so adjustSize is needed to resize it to the new text.
void TF_Preview::ppViewer1StatusChange(QObject *) { L_Status->setText(ppViewer1->status()); L_Status->adjustSize(); }

void TF_Preview::SpeedButton3Click(QObject *) { ppViewer1->firstPage(); }
void TF_Preview::SpeedButton4Click(QObject *) { ppViewer1->priorPage(); }
void TF_Preview::SpeedButton5Click(QObject *) { ppViewer1->nextPage(); }
void TF_Preview::SpeedButton6Click(QObject *) { ppViewer1->lastPage(); }

std::shared_ptr<reportengine::PageModel> TF_Preview::completePages()
{
    // Generates first if the page box was never entered, then runs the generation to its end. The
    // result is null only when no report is attached and no archive is open.
    if (!Executed && m_report)
        NumEdit1Enter(NumEdit1);
    finishGeneration();
    return m_model;
}

void TF_Preview::B_ImprimeClick(QObject *)
{
    // Prints the complete page set, never just the pages generated so far.
    if (const auto pages = completePages())
        PreviewPrint::print(this, *pages);
}

void TF_Preview::B_EnviaClick(QObject *)
{
    const auto pages = completePages();
    if (!pages)
        return;
    QString pdf;
    {
        // The wait cursor covers only the mail call. The PDF path it returns is shown in the
        // status line.
        framework::WaitCursor wait;
        pdf = PreviewMail::send(this, *pages, pages->jobName());
    }
    L_Status->setText(QStringLiteral("Relatório anexado ao e-mail: %1").arg(QDir::toNativeSeparators(pdf)));
    L_Status->adjustSize();
}

void TF_Preview::B_ArquivaClick(QObject *)
{
    const auto pages = completePages();
    if (!pages)
        return;
    const QString suggested = QDir(PreviewPrint::documentsFolder())
                                  .filePath(QStringLiteral("ReportArchive.") + QLatin1String(reportengine::PageArchive::kExtension));
    QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Arquivar o relatório"), suggested,
                                                QStringLiteral("Arquivo de relatório (*.raf)"));
    if (file.isEmpty())
        return;
    // A name without a suffix gets .raf; a name typed with another suffix is kept as typed.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".raf");
    reportengine::PageArchive::write(*pages, file);
    L_Status->setText(QStringLiteral("Relatório arquivado em %1").arg(QDir::toNativeSeparators(file)));
    L_Status->adjustSize();
}

void TF_Preview::B_AbreClick(QObject *)
{
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Abrir relatório arquivado"),
                                                      PreviewPrint::documentsFolder(),
                                                      QStringLiteral("Arquivo de relatório (*.raf)"));
    if (file.isEmpty())
        return;
    std::shared_ptr<reportengine::PageModel> pages;
    try {
        // Only ReportError is handled here. Any other exception leaves through the guard on the
        // button's handler.
        pages = reportengine::PageArchive::read(file);
    } catch (const reportengine::ReportError &e) {
        // A file that cannot be shown is the user's answer, not a fault of the program.
        QMessageBox::warning(this, QStringLiteral("Abrir relatório arquivado"), e.message());
        return;
    }
    showArchive(std::move(pages));
}

void TF_Preview::showArchive(std::shared_ptr<reportengine::PageModel> pages)
{
    // Any generation of the attached report is stopped before the archive's pages replace its
    // model.
    stopGeneration();
    Executed = true; // the page box must not generate the attached report over these
    setModelEverywhere(std::move(pages));
    // Called after setModelEverywhere, so the viewer treats the archive's pages as arrived and can
    // show a page asked for before they came.
    ppViewer1->pagesAdded();
}

void TF_Preview::B_SairClick(QObject *) { reject(); }
void TF_Preview::Imprime1Click(QObject *) { B_Imprime->click(); }
void TF_Preview::Sair1Click(QObject *) { B_Sair->click(); }
void TF_Preview::Irparapgina1Click(QObject *) { NumEdit1->setFocus(Qt::ShortcutFocusReason); }
void TF_Preview::Zoom1Click(QObject *) { AdrockComboBox1->setFocus(Qt::ShortcutFocusReason); }

void TF_Preview::AdrockComboBox1Change(QObject *)
{
    const QString text = AdrockComboBox1->currentText();
    // Matched by text. "Tamanho Normal" and "100%" both set 100 percent, and a text matching none
    // of these only moves the focus.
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
    // Focus returns to the page box after every choice. Its enter handler starts a generation only
    // while Executed is false.
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::stepZoom(int steps)
{
    const std::vector<int> list = zoomSteps(*AdrockComboBox1);
    if (list.empty() || steps == 0)
        return;
    // Pixels per millimetre at 100%. At 96 dpi this is about 3.78, so a scale of 5.67 reads as
    // 150%.
    const double unit = ppViewer1->logicalDpiX() / 25.4; // pixels per millimetre at 100%
    // Worked out from the viewer's actual scale, so steps also work from "Largura da Página" or
    // "Página Inteira". A page-width zoom of 80% steps up to 100 or down to 75.
    int percent = int(std::lround(ppViewer1->scale() / unit * 100));
    // Each step takes the next list value above, or below, the current one. Past either end the
    // percent stays put, so stepping up from 150 stays at 150.
    for (; steps > 0; --steps) {
        const auto next = std::find_if(list.begin(), list.end(), [&](int p) { return p > percent; });
        if (next != list.end())
            percent = *next;
    }
    for (; steps < 0; ++steps) {
        const auto prior = std::find_if(list.rbegin(), list.rend(), [&](int p) { return p < percent; });
        if (prior != list.rend())
            percent = *prior;
    }
    // The list shows the step; the focus stays where the user is.
    const QSignalBlocker quiet(AdrockComboBox1);
    AdrockComboBox1->setCurrentText(QString::number(percent) + QLatin1Char('%'));
    ppViewer1->setZoomPercentage(percent);
}

void TF_Preview::collectHits(const QString &needle)
{
    m_hits.clear();
    m_hitIndex = -1;
    // Each findNext call starts after the previous hit, beginning from no position, until it
    // returns none, so the hits are kept in the order findNext yields them.
    for (auto hit = m_model->findNext(needle, std::nullopt); hit; hit = m_model->findNext(needle, hit))
        m_hits.push_back(*hit);
    m_hitsNeedle = needle;
    // Recorded so find() can tell that pages arrived after this walk and collect again.
    m_hitsPages = m_model->pageCount();
    Ocorrencias->setResults(*m_model, m_hits);
    // The tab title shows the count, for example "Localizar (3)" for three hits.
    PageControl1->setTabText(PageControl1->indexOf(Ocorrencias),
                             QStringLiteral("Localizar (%1)").arg(m_hits.size()));
}

int TF_Preview::nextHit(bool forward) const
{
    // Needs at least one hit: both the modulo and the wrap-around fallbacks assume count > 0,
    // which find() ensures before calling.
    const int count = int(m_hits.size());
    const int page = ppViewer1->absolutePageNo() - 1;
    // Still on the page of the hit shown: the next one after it.
    if (m_hitIndex >= 0 && m_hits[std::size_t(m_hitIndex)].page == page)
        return (m_hitIndex + (forward ? 1 : count - 1)) % count;
    // Otherwise from the part of the page on screen: forward from its top, backward from
    // its bottom, round the end of the report to the other side.
    const double top = ppViewer1->visibleTopY();
    // The bottom of the visible part in millimetres: the viewport height in pixels divided by
    // pixels per millimetre.
    const double bottom = top + ppViewer1->viewport()->height() / ppViewer1->scale();
    if (forward) {
        for (int i = 0; i < count; ++i) {
            const auto &h = m_hits[std::size_t(i)];
            // A 0.01 mm allowance lets a hit whose top lies exactly at the view's top count as on
            // screen despite rounding.
            if (h.page > page || (h.page == page && h.rect.top() >= top - 0.01))
                return i;
        }
        // No hit after the view's top: wrap round to the first hit of the report.
        return 0;
    }
    for (int i = count - 1; i >= 0; --i) {
        const auto &h = m_hits[std::size_t(i)];
        if (h.page < page || (h.page == page && h.rect.bottom() <= bottom + 0.01))
            return i;
    }
    // No hit before the view's bottom: wrap round to the last hit.
    return count - 1;
}

void TF_Preview::showHit(int index)
{
    // Indices out of range are ignored, so an index that no longer fits the current hit list does
    // nothing.
    if (index < 0 || index >= int(m_hits.size()))
        return;
    m_hitIndex = index;
    ppViewer1->showMatch(m_hits[std::size_t(index)]);
    Ocorrencias->setCurrentHit(index);
    // Both numbers are shown 1-based, for example "Ocorrência 2 de 5 - página 3".
    L_Status->setText(QStringLiteral("Ocorrência %1 de %2 - página %3")
                          .arg(index + 1)
                          .arg(m_hits.size())
                          .arg(m_hits[std::size_t(index)].page + 1));
    L_Status->adjustSize();
}

void TF_Preview::find(bool forward)
{
    const QString needle = E_Localizar->text();
    // With no text or no model, the search box takes the focus instead of searching.
    if (needle.isEmpty() || !m_model) {
        E_Localizar->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Pages may have arrived since the last search.
    if (needle != m_hitsNeedle || m_hitsPages != m_model->pageCount()) {
        // The hit shown is remembered and found again in the new list by page, primitive and
        // start, so F3 goes on from it rather than from the view.
        const int shown = m_hitIndex;
        const auto before = shown >= 0 ? std::optional(m_hits[std::size_t(shown)]) : std::nullopt;
        collectHits(needle);
        if (before)
            for (int i = 0; i < int(m_hits.size()); ++i)
                if (m_hits[std::size_t(i)].page == before->page && m_hits[std::size_t(i)].primitive == before->primitive
                    && m_hits[std::size_t(i)].start == before->start)
                    m_hitIndex = i;
    }
    // No hits: a beep and a status message, and the hit index stays -1.
    if (m_hits.empty()) {
        QApplication::beep();
        L_Status->setText(QStringLiteral("\"%1\" não encontrado").arg(needle));
        L_Status->adjustSize();
        return;
    }
    showHit(nextHit(forward));
}
