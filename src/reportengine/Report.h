#pragma once

#include "reportengine/Band.h"
#include "reportengine/FormatLocale.h"
#include "reportengine/PageSetup.h"
#include "reportengine/Section.h"

#include <QString>

#include <functional>

namespace reportengine {

// A banded report layout: page settings, the page header and footer printed on every
// page, and the body section with its title, groups, detail and summary bands. The layout
// is data; Generator lays it out into pages. Positions and sizes are millimetres inside
// the margins.
//
// beforePrint runs once at the start of each generation, before any band. Hooks may
// change items (text, visibility, images) but not add or remove items or bands while a
// generation runs. Changes made by hooks stay for later generations.
class Report
{
public:
    PageSetup page;
    QString jobName = QStringLiteral("Report");
    FormatLocale locale;
    Band pageHeader;
    Band pageFooter;
    Section body;
    std::function<void()> beforePrint;

    // The item of that name anywhere in the layout, embedded sections included.
    // item() throws ReportError when there is none.
    Item *findItem(const QString &name);
    Item &item(const QString &name);
    // The embedded section of that name (or the body), null when none.
    Section *findSection(const QString &name);
};

} // namespace reportengine
