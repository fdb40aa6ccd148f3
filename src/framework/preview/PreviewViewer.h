#pragma once

#include "reportengine/PageModel.h"

#include <QAbstractScrollArea>

#include <memory>
#include <optional>

namespace reportengine {
class PagePainter;
}

// The preview's report viewer: one page at a time on a dark background with a dead
// space of 30 pixels around it, painted from the page model at any zoom (nothing is
// kept as a bitmap). Pages may keep arriving while it shows them (pagesAdded()).
// Page numbers are 1-based; a page beyond those generated so far is shown as soon as
// it arrives, unless the generation ends first. The wheel scrolls and, at the top or
// bottom of a page, turns it; Ctrl+wheel asks for a zoom step.
class PreviewViewer : public QAbstractScrollArea
{
    Q_OBJECT
public:
    enum class ZoomSetting { PageWidth, WholePage, Percentage };
    static constexpr int kDeadSpace = 30;
    static constexpr int kScrollStep = 8; // pixels per scroll bar step

    explicit PreviewViewer(QWidget *parent = nullptr);
    ~PreviewViewer() override;

    void setModel(std::shared_ptr<const reportengine::PageModel> model);
    const reportengine::PageModel *model() const { return m_model.get(); }
    // More pages have been generated, or the generation has ended (generating false).
    void pagesAdded();
    void setGenerating(bool generating);
    bool isGenerating() const { return m_generating; }

    int absolutePageNo() const { return m_page + 1; }
    int pageCount() const;
    void gotoPage(int page);
    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();

    ZoomSetting zoomSetting() const { return m_zoomSetting; }
    int zoomPercentage() const { return m_zoomPercentage; }
    void setZoomSetting(ZoomSetting setting);
    void setZoomPercentage(int percent);
    // Pixels per millimetre at the current zoom.
    double scale() const;

    QString status() const { return m_status; }

    // Marks found text and brings it into view.
    void showMatch(const std::optional<reportengine::PageModel::Match> &match);
    // Brings a height of the current page (millimetres) to the top of the view.
    void scrollToY(double mm);
    // The height of the current page (millimetres) at the top of the view.
    double visibleTopY() const;

    // The paging keys of the page box, wherever the focus is in the window: Page
    // Up/Down scroll and turn pages at the edges, Home/End, Ctrl+Home/Ctrl+End,
    // arrows. False for any other key.
    bool pagingKey(int key, Qt::KeyboardModifiers modifiers);

signals:
    void pageChanged();
    void statusChanged();
    // Ctrl+wheel: one step of the zoom list up (+1) or down (-1).
    void zoomStepRequested(int steps);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void relayout();
    void updateStatus();
    QRectF pageRect() const; // in viewport pixels
    void setPage(int index);

    std::shared_ptr<const reportengine::PageModel> m_model;
    std::unique_ptr<reportengine::PagePainter> m_painter;
    int m_page = 0;         // 0-based
    int m_pendingPage = -1; // asked for, not generated yet
    bool m_generating = false;
    ZoomSetting m_zoomSetting = ZoomSetting::PageWidth;
    int m_zoomPercentage = 100;
    QString m_status;
    std::optional<reportengine::PageModel::Match> m_match;
    int m_edgeWheel = 0; // wheel turned against the top or bottom edge, in eighths of a degree
    int m_zoomWheel = 0;
};
