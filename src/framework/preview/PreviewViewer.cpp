/*
 * Shows one page of the model at a time in a scroll area, scaled to fit the width, to fit the
 * whole page, or to a percentage. Pages can keep arriving while the report is generated. A page
 * asked for before it exists is held in m_pendingPage, and pagesAdded or setGenerating show it
 * once it comes or generation ends. Keys and the wheel scroll within a page and turn pages at the
 * scroll edges. A search match is highlighted, and a status line and pageChanged keep the window's
 * controls current.
 */
#include "framework/preview/PreviewViewer.h"

#include "reportengine/PagePainter.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

PreviewViewer::PreviewViewer(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Dark);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(kScrollStep);
    horizontalScrollBar()->setSingleStep(kScrollStep);
    setFocusPolicy(Qt::ClickFocus); // a click into the page keeps the paging keys working
    updateStatus();
}

PreviewViewer::~PreviewViewer() = default;

void PreviewViewer::setModel(std::shared_ptr<const reportengine::PageModel> model)
{
    m_painter.reset();
    m_model = std::move(model);
    if (m_model)
        m_painter = std::make_unique<reportengine::PagePainter>(*m_model);
    // A new model always starts on its first page with no pending page and no match.
    m_page = 0;
    m_pendingPage = -1;
    m_match.reset();
    relayout();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    updateStatus();
    emit pageChanged();
}

int PreviewViewer::pageCount() const { return m_model ? m_model->pageCount() : 0; }

void PreviewViewer::pagesAdded()
{
    // If gotoPage(50) comes while 10 pages exist, page 10 shows and page 50 waits. When page 50
    // arrives it is shown. If generation ends at 30 pages, page 30 is shown instead.
    if (m_pendingPage >= 0) {
        if (m_pendingPage < pageCount()) {
            const int target = m_pendingPage;
            m_pendingPage = -1;
            setPage(target);
        } else if (!m_generating && pageCount() > 0) {
            m_pendingPage = -1;
            setPage(pageCount() - 1);
        }
    }
    if (m_page < pageCount())
        viewport()->update();
    updateStatus();
}

void PreviewViewer::setGenerating(bool generating)
{
    m_generating = generating;
    pagesAdded();
}

void PreviewViewer::setPage(int index)
{
    const int count = pageCount();
    // Indices are 0-based and clamped to the pages that exist; with none, the page stays 0 and
    // paintEvent draws an empty sheet.
    if (count == 0)
        index = 0;
    else
        index = std::clamp(index, 0, count - 1);
    const bool changed = index != m_page;
    m_page = index;
    // A match on another page would be painted in the wrong place, so it is dropped.
    if (m_match && m_match->page != m_page)
        m_match.reset();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    updateStatus();
    if (changed)
        emit pageChanged();
}

void PreviewViewer::gotoPage(int page)
{
    const int index = page - 1;
    // Only while generating can a page past the end be waited for; afterwards setPage clamps it to
    // the last page.
    if (index >= pageCount() && m_generating) {
        m_pendingPage = index; // shown when it arrives
        if (pageCount() > 0)
            setPage(pageCount() - 1);
        return;
    }
    m_pendingPage = -1;
    const int before = m_page;
    setPage(index);
    if (m_page == before)
        emit pageChanged(); // the page box shows the real page even when nothing moved
}

void PreviewViewer::firstPage() { gotoPage(1); }
// m_page is 0-based, so taken as a 1-based page number it is the page before; nextPage adds 2 for
// the same reason.
void PreviewViewer::priorPage() { gotoPage(m_page); }
void PreviewViewer::nextPage() { gotoPage(m_page + 2); }
// While generating, INT_MAX becomes the pending page, so the view follows to whatever page ends up
// last.
void PreviewViewer::lastPage() { gotoPage(m_generating ? INT_MAX : pageCount()); }

double PreviewViewer::scale() const
{
    // Scale is in pixels per millimetre. At 96 dpi that is about 3.78, so 150 percent gives about
    // 5.67.
    const double dpmm = logicalDpiX() / 25.4;
    if (!m_model)
        return dpmm;
    const reportengine::PageSetup &ps = m_model->pageSetup();
    const QSize v = viewport()->size();
    switch (m_zoomSetting) {
    case ZoomSetting::PageWidth:
        // The floor of 0.05 keeps the scale positive when the viewport is smaller than the dead
        // space around the page.
        return std::max(0.05, (v.width() - 2.0 * kDeadSpace) / ps.width);
    case ZoomSetting::WholePage:
        return std::max(0.05, std::min((v.width() - 2.0 * kDeadSpace) / ps.width, (v.height() - 2.0 * kDeadSpace) / ps.height));
    case ZoomSetting::Percentage:
        break;
    }
    return dpmm * m_zoomPercentage / 100.0;
}

void PreviewViewer::setZoomSetting(ZoomSetting setting)
{
    m_zoomSetting = setting;
    relayout();
    viewport()->update();
}

void PreviewViewer::setZoomPercentage(int percent)
{
    m_zoomSetting = ZoomSetting::Percentage;
    m_zoomPercentage = std::clamp(percent, 1, 1000);
    relayout();
    viewport()->update();
}

void PreviewViewer::relayout()
{
    QSize content(0, 0);
    if (m_model) {
        const double s = scale();
        const reportengine::PageSetup &ps = m_model->pageSetup();
        // Content is the scaled page rounded up plus dead space on each side; scroll ranges are
        // whatever of it exceeds the viewport.
        content = QSize(int(std::ceil(ps.width * s)) + 2 * kDeadSpace, int(std::ceil(ps.height * s)) + 2 * kDeadSpace);
    }
    const QSize v = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - v.width()));
    horizontalScrollBar()->setPageStep(v.width());
    verticalScrollBar()->setRange(0, std::max(0, content.height() - v.height()));
    verticalScrollBar()->setPageStep(v.height());
}

QRectF PreviewViewer::pageRect() const
{
    if (!m_model)
        return {};
    const double s = scale();
    const reportengine::PageSetup &ps = m_model->pageSetup();
    const double w = ps.width * s;
    const double h = ps.height * s;
    // A page narrower than the viewport is centred; a wider one starts after the dead space and
    // moves with the horizontal scroll bar.
    const double x = std::max<double>(kDeadSpace, (viewport()->width() - w) / 2) - horizontalScrollBar()->value();
    const double y = kDeadSpace - verticalScrollBar()->value();
    return QRectF(x, y, w, h);
}

void PreviewViewer::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    relayout();
}

void PreviewViewer::scrollContentsBy(int, int) { viewport()->update(); }

void PreviewViewer::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    if (!m_model)
        return;
    const QRectF page = pageRect();
    // The shadow is the page rectangle offset 3 pixels right and down, painted before the page
    // covers all but its edge.
    p.fillRect(page.translated(3, 3), palette().color(QPalette::Shadow));
    p.fillRect(page, palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Shadow));
    p.drawRect(page.adjusted(-0.5, -0.5, 0.5, 0.5));
    // A page that has not arrived yet is shown blank.
    if (m_page < m_model->pageCount()) {
        m_painter->paint(p, m_page, page);
        if (m_match && m_match->page == m_page) {
            const double s = scale();
            const QRectF r = m_match->rect;
            // Match rectangles are in page millimetres, so they are scaled and placed relative to
            // the page's top-left corner.
            const QRectF mark(page.left() + r.left() * s, page.top() + r.top() * s, r.width() * s, r.height() * s);
            p.fillRect(mark.adjusted(-1, 0, 1, 0), QColor(255, 200, 0, 110));
        }
    }
}

void PreviewViewer::showMatch(const std::optional<reportengine::PageModel::Match> &match)
{
    m_match = match;
    if (!match) {
        viewport()->update();
        return;
    }
    if (match->page != m_page)
        gotoPage(match->page + 1);
    // gotoPage goes through setPage, which clears a match belonging to another page, so the match
    // is set again afterwards.
    m_match = match;
    const double s = scale();
    const int top = int(kDeadSpace + match->rect.top() * s);
    const int bottom = int(kDeadSpace + match->rect.bottom() * s);
    QScrollBar *v = verticalScrollBar();
    // The view scrolls only when the match lies outside it. The match is then placed a third of
    // the way down, or in from the left.
    if (top < v->value() || bottom > v->value() + viewport()->height())
        v->setValue(top - viewport()->height() / 3);
    QScrollBar *h = horizontalScrollBar();
    const int left = int(kDeadSpace + match->rect.left() * s);
    if (left < h->value() || left > h->value() + viewport()->width() - 40)
        h->setValue(left - viewport()->width() / 3);
    viewport()->update();
}

void PreviewViewer::scrollToY(double mm)
{
    // Content y of the point is kDeadSpace plus its scaled height. Subtracting kDeadSpace leaves
    // that much margin above it at the top of the view.
    verticalScrollBar()->setValue(int(kDeadSpace + mm * scale()) - kDeadSpace);
}

double PreviewViewer::visibleTopY() const
{
    // Heights above the page's top edge read as 0.
    return std::max(0.0, (verticalScrollBar()->value() - kDeadSpace) / scale());
}

bool PreviewViewer::pagingKey(int key, Qt::KeyboardModifiers modifiers)
{
    QScrollBar *v = verticalScrollBar();
    QScrollBar *h = horizontalScrollBar();
    const int bottom = v->maximum(); // range less the client height
    // The keypad flag is ignored, so Ctrl+Home and Ctrl+End work from the numeric keypad too.
    const bool onlyCtrl = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (key) {
    case Qt::Key_PageUp:
        // At the top, Page Up turns back and shows the bottom of the earlier page; otherwise it
        // scrolls ten single steps.
        if (v->value() == 0) {
            priorPage();
            v->setValue(v->maximum());
        } else {
            v->setValue(v->value() - 10 * v->singleStep());
        }
        return true;
    case Qt::Key_PageDown:
        // bottom was read before any page turn, and a turned page opens at its top.
        if (v->value() == bottom) {
            nextPage();
            v->setValue(0);
        } else {
            v->setValue(v->value() + 10 * v->singleStep());
        }
        return true;
    case Qt::Key_Home:
        if (onlyCtrl)
            firstPage();
        else
            v->setValue(0);
        return true;
    case Qt::Key_End:
        if (onlyCtrl)
            lastPage();
        else
            v->setValue(v->maximum());
        return true;
    case Qt::Key_Left:
        h->setValue(h->value() - h->singleStep());
        return true;
    case Qt::Key_Right:
        h->setValue(h->value() + h->singleStep());
        return true;
    case Qt::Key_Up:
        v->setValue(v->value() - v->singleStep());
        return true;
    case Qt::Key_Down:
        v->setValue(v->value() + v->singleStep());
        return true;
    default:
        return false;
    }
}

void PreviewViewer::keyPressEvent(QKeyEvent *event)
{
    if (!pagingKey(event->key(), event->modifiers()))
        QAbstractScrollArea::keyPressEvent(event);
}

void PreviewViewer::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (event->modifiers() & Qt::ControlModifier) {
        // One zoom step per notch (120 eighths of a degree), however finely it arrives.
        m_zoomWheel += delta;
        // Division truncates toward zero and the remainder stays. Touchpad deltas of 40 reach 120
        // on the third event and give one step; -130 gives -1 and keeps -10.
        const int steps = m_zoomWheel / 120;
        m_zoomWheel -= steps * 120;
        if (steps != 0)
            emit zoomStepRequested(steps);
        event->accept();
        return;
    }
    QScrollBar *v = verticalScrollBar();
    const bool down = delta < 0;
    const bool atEdge = down ? v->value() == v->maximum() : v->value() == 0;
    // While generating, scrolling down past the last page stays allowed, since the next page may
    // arrive.
    const bool canTurn = down ? (m_page + 1 < pageCount() || m_generating) : m_page > 0;
    if (delta == 0 || !atEdge || !canTurn) {
        // Moving away from the edge drops any partial notch, so it cannot add to a later page
        // turn.
        m_edgeWheel = 0;
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // A whole notch against the edge turns the page, so a touchpad's small moves do not
    // flick through pages.
    m_edgeWheel += delta;
    if (std::abs(m_edgeWheel) >= 120) {
        m_edgeWheel = 0;
        if (down) {
            nextPage();
            v->setValue(0);
        } else {
            priorPage();
            v->setValue(v->maximum());
        }
    }
    event->accept();
}

void PreviewViewer::updateStatus()
{
    QString status;
    if (!m_model)
        status = QStringLiteral("...");
    else if (m_generating)
        status = QStringLiteral("Página %1 de %2 - gerando a página %3...")
                     .arg(std::min(absolutePageNo(), std::max(1, pageCount())))
                     .arg(pageCount())
                     .arg(pageCount() + 1);
    else
        status = QStringLiteral("Página %1 de %2").arg(std::min(absolutePageNo(), std::max(1, pageCount()))).arg(pageCount());
    // statusChanged is emitted only when the text actually differs.
    if (status != m_status) {
        m_status = status;
        emit statusChanged();
    }
}
