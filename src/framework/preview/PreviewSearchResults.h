#pragma once

#include "reportengine/PageModel.h"

#include <QTreeWidget>

#include <vector>

// The hits of a text search beside the preview: page and the words around each hit, in
// report order. Choosing one asks for it by its index in the list given.
class PreviewSearchResults : public QTreeWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxListed = 2000; // a list longer than this helps nobody
    static constexpr int kContext = 28;     // characters shown either side of a hit

    explicit PreviewSearchResults(QWidget *parent = nullptr);

    void setResults(const reportengine::PageModel &model, const std::vector<reportengine::PageModel::Match> &hits);
    void clearResults();
    // Marks the hit shown in the viewer.
    void setCurrentHit(int index);

    // The hit's text run with a few words either side, cut at word boundaries.
    static QString excerpt(const QString &run, int start, int length);

signals:
    void hitActivated(int index);
};
