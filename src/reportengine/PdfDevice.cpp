#include "reportengine/PdfDevice.h"

#include "common/SaveFile.h"
#include "reportengine/PageModel.h"
#include "reportengine/PdfWriter.h"
#include "reportengine/ReportError.h"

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
    // The save file checks every write and the flush: the target is replaced only by a
    // complete document.
    const auto file = reportingFileErrors([&] { return std::make_unique<common::SaveFile>(fileName); });
    if (!write(model, *file->device(), fromPage, toPage))
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(fileName));
    reportingFileErrors([&] { file->commit(); });
}

bool PdfDevice::write(const PageModel &model, QIODevice &device, int fromPage, int toPage)
{
    const int last = toPage <= 0 ? model.pageCount() : std::min(toPage, model.pageCount());
    const int first = std::max(1, fromPage);
    return PdfWriter::write(model, device, first - 1, last - 1);
}

} // namespace reportengine
