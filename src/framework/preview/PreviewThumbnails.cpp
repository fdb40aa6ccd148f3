/*
 * Shows one thumbnail per page in a list view, painting each straight from the model's page
 * painter as it comes into view. The private Pages list model holds the model and painter, and the
 * Painter delegate reads them through a pointer to it. setModel resets the list, and pagesAdded
 * inserts rows for new pages. Clicks and activations emit the 1-based page.
 */
#include "framework/preview/PreviewThumbnails.h"

#include "reportengine/PageModel.h"
#include "reportengine/PagePainter.h"

#include <QAbstractListModel>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {
constexpr int kMargin = 8;
constexpr int kCaption = 16;
} // namespace

// One row per generated page.
class PreviewThumbnails::Pages : public QAbstractListModel
{
public:
    std::shared_ptr<const reportengine::PageModel> model;
    std::unique_ptr<reportengine::PagePainter> painter;
    // Row count kept apart from the model's page count, so grow can announce exactly the rows that
    // are new.
    int rows = 0;

    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : rows; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return QStringLiteral("Página %1").arg(index.row() + 1);
        return {};
    }
    void reset(std::shared_ptr<const reportengine::PageModel> m)
    {
        beginResetModel();
        // The old painter is dropped before the model it was built from is replaced.
        painter.reset();
        model = std::move(m);
        if (model)
            painter = std::make_unique<reportengine::PagePainter>(*model);
        rows = model ? model->pageCount() : 0;
        endResetModel();
    }
    void grow()
    {
        const int count = model ? model->pageCount() : 0;
        if (count <= rows)
            return;
        // Announcing the insertion lets the view add rows without a full reset, keeping scroll
        // position and selection.
        beginInsertRows({}, rows, count - 1);
        rows = count;
        endInsertRows();
    }
};

// Paints a page small, with its number under it.
class PreviewThumbnails::Painter : public QStyledItemDelegate
{
public:
    explicit Painter(Pages *pages) : m_pages(pages) {}

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // All cells share this size, which matches the view's uniform item sizes.
        return QSize(kThumbnailWidth + 2 * kMargin, pageHeight() + kCaption + 2 * kMargin);
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect cell = option.rect;
        if (option.state & QStyle::State_Selected)
            p->fillRect(cell, option.palette.color(QPalette::Highlight));
        const QRectF page(cell.left() + kMargin, cell.top() + kMargin, kThumbnailWidth, pageHeight());
        p->fillRect(page, Qt::white);
        if (m_pages->painter)
            m_pages->painter->paint(*p, index.row(), page);
        p->setPen(Qt::gray);
        p->drawRect(page.adjusted(-0.5, -0.5, 0.5, 0.5));
        p->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(QRect(cell.left(), int(page.bottom()) + 2, cell.width(), kCaption), Qt::AlignCenter,
                    QString::number(index.row() + 1));
    }

private:
    int pageHeight() const
    {
        // With no model, the A4 proportion is used: 110 × 297 / 210 gives 155 pixels high, so a
        // cell is 126 by 187.
        if (!m_pages->model)
            return kThumbnailWidth * 297 / 210;
        const auto &ps = m_pages->model->pageSetup();
        // Other page sizes scale the fixed width by the setup's height over width.
        return int(kThumbnailWidth * ps.height / ps.width);
    }
    Pages *m_pages;
};

PreviewThumbnails::PreviewThumbnails(QWidget *parent)
    : QListView(parent), m_pages(std::make_unique<Pages>()), m_delegate(std::make_unique<Painter>(m_pages.get()))
{
    QListView::setModel(m_pages.get());
    setItemDelegate(m_delegate.get());
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFocusPolicy(Qt::ClickFocus);
    setBackgroundRole(QPalette::Dark);
    // Rows are 0-based, so one is added for the 1-based signal.
    connect(this, &QListView::clicked, this, [this](const QModelIndex &i) { emit pageActivated(i.row() + 1); });
    connect(this, &QListView::activated, this, [this](const QModelIndex &i) { emit pageActivated(i.row() + 1); });
}

PreviewThumbnails::~PreviewThumbnails()
{
    // Members are destroyed before the QListView base, so the view is detached from the model and
    // delegate first. This keeps it from reaching them while the base is torn down.
    QListView::setModel(nullptr);
    setItemDelegate(nullptr);
}

void PreviewThumbnails::setModel(std::shared_ptr<const reportengine::PageModel> model) { m_pages->reset(std::move(model)); }

void PreviewThumbnails::pagesAdded() { m_pages->grow(); }

void PreviewThumbnails::setCurrentPage(int page)
{
    // A page outside the rows yields an invalid index and is ignored.
    const QModelIndex index = m_pages->index(page - 1);
    if (!index.isValid())
        return;
    setCurrentIndex(index);
    scrollTo(index);
}
