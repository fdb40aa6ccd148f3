#pragma once

#include "reportengine/PageModel.h"

#include <QRectF>
#include <QString>
#include <QStringList>

// Checks of a generated page model as a reader sees it.
namespace pagechecks {

// Text printed over text, or reaching outside the printable area (into the margins or
// off the sheet): one message per fault, empty when there is none. Boxes are the text
// runs' line boxes; touching is not overlapping.
inline QStringList layoutFaults(const reportengine::PageModel &model)
{
    constexpr double kTolerance = 0.05; // mm
    const reportengine::PageSetup &ps = model.pageSetup();
    const QRectF printable(ps.marginLeft - kTolerance, ps.marginTop - kTolerance, ps.printableWidth() + 2 * kTolerance,
                           ps.printableHeight() + 2 * kTolerance);
    QStringList faults;
    for (int p = 0; p < model.pageCount(); ++p) {
        const auto runs = model.textRuns(p);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const auto &a = runs[i];
            if (!printable.contains(a.rect))
                faults << QStringLiteral("page %1: '%2' leaves the printable area").arg(p + 1).arg(a.text);
            for (std::size_t j = i + 1; j < runs.size(); ++j) {
                const QRectF both = a.rect.intersected(runs[j].rect);
                if (both.width() > kTolerance && both.height() > kTolerance)
                    faults << QStringLiteral("page %1: '%2' and '%3' overlap").arg(p + 1).arg(a.text, runs[j].text);
            }
        }
    }
    return faults;
}

} // namespace pagechecks
