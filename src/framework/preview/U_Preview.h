#pragma once

#include "reportengine/PageModel.h"

#include <QDialog>
#include <QTimer>

#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolButton;
class PreviewOutline;
class PreviewThumbnails;
class PreviewViewer;
class TNumEdit;

namespace reportengine {
class Generator;
class Report;
} // namespace reportengine

// The report preview window: a toolbar with "Sair" and "Imprime", the paging group with
// the page box NumEdit1, the zoom list, the viewer, and the status line; beside the
// viewer the page thumbnails and the report's outline, and in the toolbar a text search.
//
// Execute(report) shows it modally. The report is generated the first time the page
// box gets the focus during a showing: the first page appears as soon as it is laid out
// and the rest follow from the event loop in slices, the status line counting them;
// closing the window stops the work. A report that fails while generating raises to the
// application's exception handler and the next entry into the page box starts again.
class TF_Preview : public QDialog
{
    Q_OBJECT
public:
    explicit TF_Preview(QWidget *parent = nullptr);
    ~TF_Preview() override;

    // Attaches the report (not owned; it must outlive the showing) and shows the window
    // modally, maximised; returns when the window closes.
    void Execute(reportengine::Report &report);
    // Attaches the report for a caller that shows the window itself.
    void attach(reportengine::Report &report);

    // The pages generated so far in this showing (null before the first entry).
    std::shared_ptr<const reportengine::PageModel> pages() const { return m_model; }
    bool isGenerating() const;
    // Lays out the remaining pages at once (printing needs all of them).
    void finishGeneration();

    // Components.
    QFrame *ToolBar1 = nullptr;
    QToolButton *B_Sair = nullptr;
    QToolButton *B_Imprime = nullptr;
    QFrame *ToolButton7 = nullptr;
    QFrame *Panel4 = nullptr;
    QFrame *Panel2 = nullptr;
    QLabel *Label2 = nullptr;
    QToolButton *SpeedButton3 = nullptr;
    QToolButton *SpeedButton4 = nullptr;
    TNumEdit *NumEdit1 = nullptr;
    QToolButton *SpeedButton5 = nullptr;
    QToolButton *SpeedButton6 = nullptr;
    QFrame *Panel3 = nullptr;
    QLabel *Label3 = nullptr;
    QComboBox *AdrockComboBox1 = nullptr;
    QFrame *Panel5 = nullptr;            // text search group
    QLabel *Label5 = nullptr;
    QLineEdit *E_Localizar = nullptr;
    QToolButton *B_LocalizarAnterior = nullptr;
    QToolButton *B_LocalizarProxima = nullptr;
    QSplitter *Splitter1 = nullptr;
    QTabWidget *PageControl1 = nullptr;  // thumbnails and outline
    PreviewThumbnails *Miniaturas = nullptr;
    PreviewOutline *Estrutura = nullptr;
    PreviewViewer *ppViewer1 = nullptr;
    QFrame *Panel1 = nullptr;
    QLabel *L_Status = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Imprime1 = nullptr;
    QAction *N1 = nullptr;
    QAction *Irparapgina1 = nullptr;
    QAction *Zoom1 = nullptr;
    QAction *N3 = nullptr;
    QAction *Sair1 = nullptr;
    QAction *Localizar1 = nullptr;       // Ctrl+F
    QAction *LocalizarProxima1 = nullptr; // F3
    QAction *LocalizarAnterior1 = nullptr; // Shift+F3

protected:
    virtual void FormShow(QObject *Sender);
    virtual void NumEdit1Enter(QObject *Sender);
    virtual void NumEdit1Exit(QObject *Sender);
    virtual void NumEdit1KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    virtual void ppViewer1PageChange(QObject *Sender);
    virtual void ppViewer1StatusChange(QObject *Sender);
    virtual void SpeedButton3Click(QObject *Sender);
    virtual void SpeedButton4Click(QObject *Sender);
    virtual void SpeedButton5Click(QObject *Sender);
    virtual void SpeedButton6Click(QObject *Sender);
    virtual void B_ImprimeClick(QObject *Sender);
    virtual void B_SairClick(QObject *Sender);
    virtual void Imprime1Click(QObject *Sender);
    virtual void Sair1Click(QObject *Sender);
    virtual void Irparapgina1Click(QObject *Sender);
    virtual void Zoom1Click(QObject *Sender);
    virtual void AdrockComboBox1Change(QObject *Sender);

    void showEvent(QShowEvent *e) override;
    void done(int result) override;

private:
    void buildLayout();
    void bindHandlers();
    void generateSlice();
    void pagesArrived();
    void stopGeneration();
    void find(bool forward);

    bool Executed = false;
    reportengine::Report *m_report = nullptr;
    std::unique_ptr<reportengine::Generator> m_generator;
    std::shared_ptr<reportengine::PageModel> m_model;
    QTimer m_slices;
    std::optional<reportengine::PageModel::Match> m_match;
};
