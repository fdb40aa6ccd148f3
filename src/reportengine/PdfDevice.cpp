#include "reportengine/PdfDevice.h"

#include "reportengine/PageModel.h"
#include "reportengine/PdfWriter.h"
#include "reportengine/ReportError.h"

#include <QFile>

#include <algorithm>

namespace reportengine {

void PdfDevice::write(const PageModel &model, const QString &fileName, int fromPage, int toPage)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !write(model, file, fromPage, toPage) || !file.flush())
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(fileName));
}

bool PdfDevice::write(const PageModel &model, QIODevice &device, int fromPage, int toPage)
{
    const int last = toPage <= 0 ? model.pageCount() : std::min(toPage, model.pageCount());
    const int first = std::max(1, fromPage);
    return PdfWriter::write(model, device, first - 1, last - 1);
}

} // namespace reportengine
