#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class QApplication;

namespace plugin {

// The library's application object: owns the process-wide objects and, when the host
// has none, the QApplication. Lives from load to unload.
class LibraryApplication
{
public:
    static LibraryApplication *instance();
    static void load();   // the library's load steps
    static void unload(); // the library's unload steps

    // The hidden application window, created by the first DBSync.
    QWidget *ensureMainWindow();
    QWidget *mainWindow() const { return m_mainWindow; }

    // Closes and frees every window of the library (the application window owns them).
    void closeWindows();

    void createProcessObjects();
    void releaseProcessObjects(); // in their creation order; harmless when repeated

private:
    LibraryApplication();
    ~LibraryApplication();

    std::unique_ptr<QApplication> m_ownApplication;
    QPointer<QWidget> m_mainWindow;
};

} // namespace plugin
