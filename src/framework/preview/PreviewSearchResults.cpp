/*
 * Lists search hits as rows of page number and excerpt, and emits the hit's index in the vector
 * given to setResults when a row is chosen. Past kMaxListed hits, only a summary row counts the
 * rest. That row carries no hit index, so it cannot be activated or marked.
 */
#include "framework/preview/PreviewSearchResults.h"

#include <QHeaderView>

namespace {
constexpr int kHitRole = Qt::UserRole;
} // namespace

PreviewSearchResults::PreviewSearchResults(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(2);
    setHeaderLabels({QStringLiteral("Pág."), QStringLiteral("Ocorrência")});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setFocusPolicy(Qt::ClickFocus);
    auto activate = [this](QTreeWidgetItem *item) {
        // The check on the stored index skips the summary row, which has none.
        if (item && item->data(0, kHitRole).isValid())
            emit hitActivated(item->data(0, kHitRole).toInt());
    };
    connect(this, &QTreeWidget::itemClicked, this, activate);
    connect(this, &QTreeWidget::itemActivated, this, activate);
}

QString PreviewSearchResults::excerpt(const QString &run, int start, int length)
{
    // With kContext 28, a 5-character hit at 50 in a 100-character run gives the window 22 to 83.
    // The first blank from 22 that lies before 50 moves the start just past it. The last blank up
    // to 83 at or after 55 becomes the end, so no word is cut.
    int from = std::max(0, start - kContext);
    int to = std::min(int(run.size()), start + length + kContext);
    // Whole words only: move the cuts to the nearest blank inside the window.
    if (from > 0) {
        const int blank = int(run.indexOf(QLatin1Char(' '), from));
        if (blank >= 0 && blank < start)
            from = blank + 1;
    }
    if (to < run.size()) {
        const int blank = int(run.lastIndexOf(QLatin1Char(' '), to));
        if (blank >= start + length)
            to = blank;
    }
    QString text = run.mid(from, to - from).simplified();
    // Ellipses mark only the ends actually cut short.
    if (from > 0)
        text.prepend(QStringLiteral("… "));
    if (to < run.size())
        text.append(QStringLiteral(" …"));
    return text;
}

void PreviewSearchResults::clearResults() { clear(); }

void PreviewSearchResults::setResults(const reportengine::PageModel &model,
                                      const std::vector<reportengine::PageModel::Match> &hits)
{
    // Updates stay off while the rows are rebuilt, so the widget repaints once at the end instead
    // of for each row.
    setUpdatesEnabled(false);
    clear();
    QList<QTreeWidgetItem *> items;
    const int listed = std::min<int>(int(hits.size()), kMaxListed);
    items.reserve(listed + 1);
    for (int i = 0; i < listed; ++i) {
        const auto &hit = hits[std::size_t(i)];
        const reportengine::Page &page = model.page(hit.page);
        const QString run = page.text(page.primitives().at(std::size_t(hit.primitive)));
        auto *item = new QTreeWidgetItem({QString::number(hit.page + 1), excerpt(run, hit.start, hit.length)});
        item->setData(0, kHitRole, i);
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    // Any hits beyond the cap become one summary row showing how many were left out.
    if (int(hits.size()) > listed)
        items << new QTreeWidgetItem(
            {QString(), QStringLiteral("... e mais %1 ocorrências").arg(int(hits.size()) - listed)});
    addTopLevelItems(items);
    setUpdatesEnabled(true);
}

void PreviewSearchResults::setCurrentHit(int index)
{
    // Indices past the cap would land on the summary row, so they are ignored. The signal blocker
    // keeps the selection change from reaching listeners, which already know the hit.
    if (index >= 0 && index < topLevelItemCount() && index < kMaxListed) {
        const QSignalBlocker quiet(this);
        setCurrentItem(topLevelItem(index));
        scrollToItem(topLevelItem(index));
    }
}
