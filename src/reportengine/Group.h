#pragma once

#include "reportengine/Band.h"

#include <QString>

namespace reportengine {

class DataSource;

// Rows that share the value of a field. The header prints before the first row of each
// value and the footer after its last; a group with no field breaks on a constant, so
// its header prints once at the start of its section and its footer once at the end.
// With reprintHeader the header is printed again at the top of each new page while the
// group continues there. Sums reset on a group restart at its header.
//
// Footer fields show the group's last row (the data source has already moved on).
struct Group
{
    QString name;
    QString field;                  // empty: breaks on a constant
    DataSource *source = nullptr;   // null: the section's data source
    Band header;
    Band footer;
    bool reprintHeader = false;
    QString outlineTitle;           // preview outline text before the value; empty: name
    QString outlineField;           // the value that names the entry; empty: the group's field

    static Group onField(const QString &name, const QString &field)
    {
        Group g;
        g.name = name;
        g.field = field;
        return g;
    }
    static Group once(const QString &name)
    {
        Group g;
        g.name = name;
        return g;
    }
};

} // namespace reportengine
