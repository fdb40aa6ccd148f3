/*
 * Helpers shared by the report-engine tests: they build a plain A4 report, run a Generator over
 * it, and search the resulting PageModel for text runs by exact text, by page, or as a single
 * expected match. Each font measurement uses a fresh TextMetrics, so tests compare positions
 * against the same line spacing and widths the engine uses when it lays text out.
 */
#pragma once

#include "common/Decimal.h"
#include "reportengine/Generator.h"
#include "reportengine/MemoryDataSource.h"
#include "reportengine/PageModel.h"
#include "reportengine/Report.h"
#include "reportengine/TextMetrics.h"
#include "support/QtPrinters.h"

#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

namespace fixture {

// Parses through common::Decimal so amounts stay exact decimals; decv wraps the result in a
// QVariant so it can be a MemoryDataSource cell.
inline common::Decimal dec(const char *text) { return common::Decimal::fromString(text); }
inline QVariant decv(const char *text) { return QVariant::fromValue(dec(text)); }

struct Placed
{
    int page;
    QRectF rect;
};

// Every text run with exactly this text, in page order.
inline std::vector<Placed> find(const reportengine::PageModel &model, const QString &text)
{
    std::vector<Placed> out;
    for (int p = 0; p < model.pageCount(); ++p)
        for (const auto &run : model.textRuns(p))
            if (run.text == text)
                out.push_back({p, run.rect});
    return out;
}

// Throws when the text is missing or repeated. The test then fails and reports the count it found,
// instead of reading a position that belongs to no run or to the wrong one.
inline Placed only(const reportengine::PageModel &model, const QString &text)
{
    const auto all = find(model, text);
    if (all.size() != 1)
        throw std::runtime_error("expected one run of '" + text.toStdString() + "', found " + std::to_string(all.size()));
    return all.front();
}

inline QStringList texts(const reportengine::PageModel &model, int page)
{
    QStringList out;
    for (const auto &run : model.textRuns(page))
        out << run.text;
    return out;
}

inline std::shared_ptr<reportengine::PageModel> generate(reportengine::Report &report)
{
    reportengine::Generator generator(report);
    return generator.run();
}

// Line height of a font as the engine lays text out.
inline double lineHeight(const reportengine::Font &font)
{
    reportengine::TextMetrics m;
    // The handle returned by add(font) is what lineSpacing measures.
    return m.lineSpacing(m.add(font));
}

inline double textWidth(const reportengine::Font &font, const QString &text)
{
    reportengine::TextMetrics m;
    return m.width(m.add(font), text);
}

// A plain A4 report with 10 mm margins and nothing in it.
inline reportengine::Report plainReport()
{
    reportengine::Report r;
    r.page = reportengine::PageSetup::a4(10);
    return r;
}

} // namespace fixture
