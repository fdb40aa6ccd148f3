#pragma once

#include <QListView>

#include <memory>

namespace reportengine {
class PageModel;
}

// A column of page thumbnails beside the preview, painted from the page model when they
// come into view (no bitmaps are kept). Clicking one asks for its page.
class PreviewThumbnails : public QListView
{
    Q_OBJECT
public:
    static constexpr int kThumbnailWidth = 110;

    explicit PreviewThumbnails(QWidget *parent = nullptr);
    ~PreviewThumbnails() override;

    void setModel(std::shared_ptr<const reportengine::PageModel> model);
    // More pages have arrived.
    void pagesAdded();
    // Marks the page the viewer shows (1-based).
    void setCurrentPage(int page);

signals:
    void pageActivated(int page); // 1-based

private:
    class Pages;
    class Painter;
    std::unique_ptr<Pages> m_pages;
    std::unique_ptr<Painter> m_delegate;
};
