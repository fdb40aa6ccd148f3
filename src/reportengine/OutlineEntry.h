#pragma once

#include <QString>

namespace reportengine {

// A node of the report's outline: a group value or a section, where it starts printing.
// level 0 is outermost; page is 0-based; y is millimetres from the page's top.
struct OutlineEntry
{
    QString title;
    int level = 0;
    int page = 0;
    double y = 0;
};

} // namespace reportengine
