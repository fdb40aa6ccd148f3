/*
 * Builds the outline tree from the model's outline entries as pages arrive, and emits the 1-based
 * page and millimetre height of the entry the user clicks or activates. m_entries marks how far
 * into the entry list the tree has read, and m_open holds the last item at each depth. Together
 * they let pagesAdded resume where it stopped and hang each entry under the right parent. setModel
 * clears both before reading again.
 */
#include "framework/preview/PreviewOutline.h"

#include "reportengine/PageModel.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {
constexpr int kPageRole = Qt::UserRole;
constexpr int kYRole = Qt::UserRole + 1;
} // namespace

PreviewOutline::PreviewOutline(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(2);
    setHeaderLabels({QStringLiteral("Estrutura"), QStringLiteral("Pág.")});
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    setFocusPolicy(Qt::ClickFocus);
    auto activate = [this](QTreeWidgetItem *item) {
        if (item)
            emit entryActivated(item->data(0, kPageRole).toInt(), item->data(0, kYRole).toDouble());
    };
    connect(this, &QTreeWidget::itemClicked, this, activate);
    connect(this, &QTreeWidget::itemActivated, this, activate);
}

void PreviewOutline::setModel(std::shared_ptr<const reportengine::PageModel> model)
{
    clear();
    m_open.clear();
    m_entries = 0;
    m_model = std::move(model);
    pagesAdded();
}

void PreviewOutline::pagesAdded()
{
    if (!m_model)
        return;
    const auto &entries = m_model->outline();
    // Reading stops at the first entry whose page is not generated yet, and m_entries keeps that
    // place for the next call. For levels 0, 2, 1: entry A gives [A]. The level-2 entry B hangs
    // under A and leaves [A, A, B]. The level-1 entry is cut back to [A] and becomes A's child
    // too.
    for (; m_entries < entries.size(); ++m_entries) {
        const reportengine::OutlineEntry &e = entries[m_entries];
        if (e.page >= m_model->pageCount())
            break; // its page is not complete yet
        const std::size_t level = std::size_t(std::max(0, e.level));
        if (m_open.size() > level)
            m_open.resize(level);
        QTreeWidgetItem *parent = m_open.empty() ? nullptr : m_open.back();
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
        item->setText(0, e.title);
        item->setText(1, QString::number(e.page + 1));
        // The page is stored 1-based, the form entryActivated sends.
        item->setData(0, kPageRole, e.page + 1);
        item->setData(0, kYRole, e.y);
        if (parent)
            parent->setExpanded(true);
        while (m_open.size() < level)
            m_open.push_back(parent); // a level skipped: hang deeper entries on the same parent
        m_open.push_back(item);
    }
}

int PreviewOutline::preferredWidth() const
{
    int widest = 0;
    std::vector<std::pair<const QTreeWidgetItem *, int>> open;
    for (int i = 0; i < topLevelItemCount(); ++i)
        open.emplace_back(topLevelItem(i), 1);
    while (!open.empty()) {
        const auto [item, depth] = open.back();
        open.pop_back();
        // The walk is iterative and depth-first; top-level items count as depth 1, so every row
        // pays at least one indentation.
        widest = std::max(widest, depth * indentation() + fontMetrics().horizontalAdvance(item->text(0)));
        for (int i = 0; i < item->childCount(); ++i)
            open.emplace_back(item->child(i), depth + 1);
    }
    const int pageColumn = std::max(header()->sectionSizeHint(1), fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    // The page column is at least four digits wide, and the total adds the frame on both sides,
    // the scroll bar and 16 pixels of slack.
    return widest + pageColumn + 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + 16;
}
