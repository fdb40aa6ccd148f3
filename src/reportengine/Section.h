#pragma once

#include "reportengine/Band.h"
#include "reportengine/Group.h"

#include <QString>

#include <vector>

namespace reportengine {

class DataSource;

// A set of bands driven by one data source: the title once, the groups' headers and
// footers around their rows, the detail band once per row, the summary once at the end.
// With no data source the detail band prints once. The report's body is a section; an
// embedded section is placed in a band or block with section(...) and prints its bands
// there, taking as many pages as it needs (it prints no page header or footer of its own).
//
// newPage starts the section on a fresh page; keepTogether moves it to the next page
// when it does not fit in the rest of the current one but fits on an empty one.
// The data source is rewound (first()) each time the section starts; title and summary
// print even when it has no rows.
struct Section
{
    QString name;
    DataSource *source = nullptr; // not owned
    Band title;
    std::vector<Group> groups;    // outermost first
    Band detail;
    Band summary;
    bool newPage = false;
    bool keepTogether = false;
    QString outlineTitle;         // preview outline entry; empty: none

    Group *findGroup(const QString &groupName)
    {
        for (auto &g : groups)
            if (g.name == groupName)
                return &g;
        return nullptr;
    }
};

} // namespace reportengine
