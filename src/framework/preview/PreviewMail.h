#pragma once

#include <QString>

class QWidget;

namespace reportengine {
class PageModel;
}

// Sends a generated report by e-mail the way the desktop does: the report is written as
// PDF to a file of its own in the temporary folder and the desktop's mail composer opens
// with it attached (`xdg-email --attach FILE`). When no composer can be opened the user
// is told so, with the file's place so it can still be attached by hand. Writing
// failures are thrown as reportengine::ReportError.
class PreviewMail
{
public:
    static constexpr const char *kProgram = "xdg-email";

    // Returns the PDF written; the composer's answer arrives later.
    static QString send(QWidget *parent, const reportengine::PageModel &model, const QString &subject);
    static QString failureMessage(const QString &pdf);
};
