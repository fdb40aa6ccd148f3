#include "reportengine/PdfDevice.h"

#include "common/SaveFile.h"
#include "reportengine/PageModel.h"
#include "reportengine/PagePainter.h"
#include "reportengine/ReportError.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <memory>

namespace reportengine {

namespace {

// The file's failures are the device's to its callers.
template <typename Step>
auto reportingFileErrors(Step &&step)
{
    try {
        return step();
    } catch (const common::SaveFileError &e) {
        throw ReportError(e.message());
    }
}

} // namespace

void PdfDevice::write(const PageModel &model, const QString &fileName, int fromPage, int toPage)
{
    const PageSetup &setup = model.pageSetup();
    // QPainter::end() does not report failed writes: the save file checks them, and
    // the target is replaced only by a complete document.
    const auto file = reportingFileErrors([&] { return std::make_unique<common::SaveFile>(fileName); });
    QPdfWriter writer(file->device());
    writer.setTitle(model.jobName());
    writer.setCreator(QStringLiteral("Tarvo - Sistemas Corporativos"));
    const QPageSize size(QSizeF(setup.width, setup.height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    writer.setPageLayout(QPageLayout(size, setup.width > setup.height ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    const int last = toPage <= 0 ? model.pageCount() : std::min(toPage, model.pageCount());
    const int first = std::max(1, fromPage);
    QPainter painter;
    if (!painter.begin(&writer))
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(fileName));
    const PagePainter pages(model);
    const QRectF target = writer.pageLayout().fullRectPixels(writer.resolution());
    for (int page = first; page <= last; ++page) {
        if (page > first)
            writer.newPage();
        pages.paint(painter, page - 1, target);
    }
    if (!painter.end())
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(fileName));
    reportingFileErrors([&] { file->commit(); });
}

} // namespace reportengine
