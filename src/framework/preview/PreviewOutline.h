#pragma once

#include <QTreeWidget>

#include <memory>

namespace reportengine {
class PageModel;
}

// The outline of a report beside the preview: its groups and sections as a tree, in
// the order they print. Choosing an entry asks for its page and height.
class PreviewOutline : public QTreeWidget
{
    Q_OBJECT
public:
    explicit PreviewOutline(QWidget *parent = nullptr);

    void setModel(std::shared_ptr<const reportengine::PageModel> model);
    // Takes in the entries that arrived with new pages.
    void pagesAdded();
    // Pixels the panel needs to show every entry and its page number unclipped.
    int preferredWidth() const;

signals:
    void entryActivated(int page, double y); // 1-based page, millimetres

private:
    std::shared_ptr<const reportengine::PageModel> m_model;
    std::size_t m_entries = 0;
    std::vector<QTreeWidgetItem *> m_open; // last entry of each level
};
