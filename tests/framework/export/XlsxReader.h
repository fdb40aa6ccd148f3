#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace exporttest {

// One cell as the file stores it.
struct Cell
{
    QString type;   // the t attribute: "" number, "inlineStr"/"s"/"str" text, "b" boolean
    QString value;  // the number, the text or 0/1
    QString format; // the number format's code, empty for General
    bool bold = false;
};

// What the tests read back from an .xlsx file (unzipped with unzip -p).
struct Workbook
{
    QStringList sheetNames;
    QMap<QString, Cell> cells; // of the first sheet, by reference ("A1")
    QString autofilter;        // reference of the first sheet's autofilter
    QString frozenCell;        // top-left cell of the frozen pane's bottom part
    QMap<QString, double> widths; // column letter -> width, where set

    static Workbook read(const QString &file); // throws std::runtime_error
    bool has(const QString &ref) const { return cells.contains(ref); }
};

} // namespace exporttest
