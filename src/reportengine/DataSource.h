#pragma once

#include <QString>
#include <QVariant>

namespace reportengine {

// Rows read by a section. Numbers should arrive as common::Decimal (or integers), dates
// as QDate/QDateTime, text as QString; a null QVariant prints blank.
//
// Like a dataset cursor, the source stays on its last row when next() reaches the end:
// at eof() value() still returns the last row's values (null when there are no rows).
class DataSource
{
public:
    virtual ~DataSource() = default;

    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    // Column of that name, compared without regard to case; -1 when there is none.
    virtual int fieldIndex(const QString &name) const = 0;
    // Value of a column of the current row; null for an index out of range.
    virtual QVariant value(int index) const = 0;

    // By name; throws ReportError for an unknown field.
    QVariant value(const QString &name) const;
};

} // namespace reportengine
