/*
 * Reads an .xlsx file back for the export tests. It pipes single archive members out of the
 * external unzip tool and parses their XML with QXmlStreamReader. Workbook::read collects the
 * sheet names, the shared string table when there is one, and the cell styles. Only then does it
 * walk the first worksheet, because each cell points into the strings and styles by index as it is
 * parsed. Escaped characters in text are turned back into what a spreadsheet program would
 * display.
 */
#include "XlsxReader.h"

#include <QProcess>
#include <QRegularExpression>
#include <QVector>
#include <QXmlStreamReader>

#include <stdexcept>

namespace exporttest {

namespace {

// "unzip -p" writes one archive member to standard output. A run longer than 30 seconds, or a
// non-zero exit status such as for a missing member, throws std::runtime_error naming the file and
// the member.
QByteArray member(const QString &file, const QString &name)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, name});
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        throw std::runtime_error(("unzip -p " + file + " " + name + " failed").toStdString());
    return unzip.readAllStandardOutput();
}

// Peels off base-26 digits from the right, with no zero digit. For 28, (27 % 26) = 1 gives "B",
// then 27 / 26 = 1 gives "A", so the result is "AB". For 26 the result is "Z". Zero or less gives
// an empty string.
QString columnLetters(int index) // 1-based
{
    QString letters;
    for (; index > 0; index = (index - 1) / 26)
        letters.prepend(QChar(u'A' + (index - 1) % 26));
    return letters;
}

// The number format code and the boldness that one cellXfs entry gives a cell.
struct Style
{
    QString format;
    bool bold = false;
};

// Appends one Style per xf inside cellXfs, in document order, so a cell's s attribute indexes the
// result directly. Custom numFmt codes go into a map seeded with built-in id 14; any other id
// gives an empty code. Each font adds one bold flag, and an out-of-range fontId counts as not
// bold. The inFonts and inXfs flags keep font, b and xf elements outside those lists from being
// counted.
QVector<Style> readStyles(const QByteArray &xml)
{
    QMap<int, QString> numFmts{{14, QStringLiteral("m/d/yyyy")}};
    QVector<bool> fontBold;
    QVector<Style> styles;
    QXmlStreamReader r(xml);
    bool inFonts = false, inXfs = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto name = r.name();
            const auto a = r.attributes();
            if (name == u"numFmt")
                numFmts[a.value(QLatin1String("numFmtId")).toInt()] = a.value(QLatin1String("formatCode")).toString();
            else if (name == u"fonts")
                inFonts = true;
            else if (inFonts && name == u"font")
                fontBold.append(false);
            else if (inFonts && name == u"b")
                fontBold.last() = true;
            else if (name == u"cellXfs")
                inXfs = true;
            else if (inXfs && name == u"xf") {
                const int font = a.value(QLatin1String("fontId")).toInt();
                styles.append(Style{numFmts.value(a.value(QLatin1String("numFmtId")).toInt()), font < fontBold.size() && fontBold[font]});
            }
        } else if (r.isEndElement()) {
            if (r.name() == u"fonts")
                inFonts = false;
            else if (r.name() == u"cellXfs")
                inXfs = false;
        }
    }
    return styles;
}

// Text as a spreadsheet program shows it: "_xHHHH_" stands for the character HHHH.
QString unescape(const QString &stored)
{
    // Copies the text between matches and puts in place of each match the UTF-16 unit its four hex
    // digits give, so "a_x0041_b" becomes "aAb". Text with no match comes back unchanged.
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    qsizetype from = 0;
    for (auto it = escape.globalMatch(stored); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(stored).mid(from, m.capturedStart() - from);
        out += QChar(char16_t(m.captured(1).toUShort(nullptr, 16)));
        from = m.capturedEnd();
    }
    return out + stored.mid(from);
}

} // namespace

Workbook Workbook::read(const QString &file)
{
    Workbook book;
    QXmlStreamReader wb(member(file, QStringLiteral("xl/workbook.xml")));
    while (!wb.atEnd())
        if (wb.readNext() == QXmlStreamReader::StartElement && wb.name() == u"sheet")
            book.sheetNames << wb.attributes().value(QLatin1String("name")).toString();

    // The shared string table is optional. When its member is absent, unzip fails, member throws,
    // and the list stays empty because the cells carry inline strings.
    QStringList shared;
    try {
        QXmlStreamReader ss(member(file, QStringLiteral("xl/sharedStrings.xml")));
        while (!ss.atEnd())
            if (ss.readNext() == QXmlStreamReader::StartElement && ss.name() == u"t")
                shared << unescape(ss.readElementText());
    } catch (const std::runtime_error &) { // inline strings only
    }

    const QVector<Style> styles = readStyles(member(file, QStringLiteral("xl/styles.xml")));
    QXmlStreamReader r(member(file, QStringLiteral("xl/worksheets/sheet1.xml")));
    // ref and cell are set at each c element and held until its v or t child, where the finished
    // cell is stored. A c element without such a child never enters cells.
    QString ref;
    Cell cell;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto a = r.attributes();
            if (r.name() == u"c") {
                ref = a.value(QLatin1String("r")).toString();
                cell = Cell{a.value(QLatin1String("t")).toString(), {}, {}, false};
                const int s = a.value(QLatin1String("s")).toInt();
                if (s < styles.size()) {
                    cell.format = styles[s].format;
                    cell.bold = styles[s].bold;
                }
            } else if (r.name() == u"v" || r.name() == u"t") {
                cell.value = r.readElementText();
                // For type s the value is an index into the shared strings; an index outside the
                // list yields an empty string.
                if (cell.type == u"s")
                    cell.value = shared.value(cell.value.toInt());
                else if (cell.type == u"inlineStr")
                    cell.value = unescape(cell.value);
                book.cells[ref] = cell;
            } else if (r.name() == u"autoFilter") {
                book.autofilter = a.value(QLatin1String("ref")).toString();
            } else if (r.name() == u"pane" && a.value(QLatin1String("state")) == u"frozen") {
                book.frozenCell = a.value(QLatin1String("topLeftCell")).toString();
            } else if (r.name() == u"col") {
                for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt(); ++c)
                    book.widths[columnLetters(c)] = a.value(QLatin1String("width")).toDouble();
            }
        }
    }
    if (r.hasError())
        throw std::runtime_error(("bad sheet XML in " + file).toStdString());
    return book;
}

} // namespace exporttest
