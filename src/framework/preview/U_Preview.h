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
class PreviewSearchResults;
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
//
// Wherever the focus is, the paging keys of the page box work and the wheel turns pages
// at their edges; Ctrl+wheel and Ctrl+plus/minus step through the zoom list. Text search
// starts from the page on screen and lists its hits in a panel beside the viewer. The
// report can be sent by e-mail as PDF, kept in an archive file and an archive shown again
// without its data (showArchive).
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
    // Shows pages read from an archive instead of a report's (nothing is generated).
    void showArchive(std::shared_ptr<reportengine::PageModel> pages);
    // The hits of the last search, in report order, and the one shown (-1: none).
    const std::vector<reportengine::PageModel::Match> &searchHits() const { return m_hits; }
    int currentHit() const { return m_hitIndex; }

    // Components.
    QFrame *ToolBar1 = nullptr;
    QToolButton *B_Sair = nullptr;
    QToolButton *B_Imprime = nullptr;
    QFrame *ToolButton7 = nullptr;
    QFrame *ToolButton8 = nullptr;
    QToolButton *B_Envia = nullptr;      // e-mail as PDF
    QToolButton *B_Arquiva = nullptr;    // save to an archive file
    QToolButton *B_Abre = nullptr;       // show an archive file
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
    PreviewSearchResults *Ocorrencias = nullptr;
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
    QAction *AumentaZoom1 = nullptr;     // Ctrl++
    QAction *DiminuiZoom1 = nullptr;     // Ctrl+-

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
    virtual void B_EnviaClick(QObject *Sender);
    virtual void B_ArquivaClick(QObject *Sender);
    virtual void B_AbreClick(QObject *Sender);

    void showEvent(QShowEvent *e) override;
    void done(int result) override;

private:
    void buildLayout();
    void bindHandlers();
    void generateSlice();
    void pagesArrived();
    void stopGeneration();
    void find(bool forward);
    void collectHits(const QString &needle);
    int nextHit(bool forward) const;
    void showHit(int index);
    void stepZoom(int steps);
    void setModelEverywhere(std::shared_ptr<reportengine::PageModel> model);
    void fitSidePanel();
    // The whole report, generated to its end; null when there is none.
    std::shared_ptr<reportengine::PageModel> completePages();

    bool Executed = false;
    reportengine::Report *m_report = nullptr;
    std::unique_ptr<reportengine::Generator> m_generator;
    std::shared_ptr<reportengine::PageModel> m_model;
    QTimer m_slices;
    std::vector<reportengine::PageModel::Match> m_hits;
    QString m_hitsNeedle;
    int m_hitsPages = 0;
    int m_hitIndex = -1;
    bool m_sidePanelSized = false; // by the user: left alone from then on
};
