#pragma once

// A PDF as its readers see it, through poppler's and qpdf's tools: pages, extracted
// text, fonts, structure and rendered pixels; and two PDFs compared on all of them.

#include "reportengine/PageModel.h"
#include "reportengine/PagePainter.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace pdfcheck {

struct Output
{
    int exitCode = -1;
    QString out;
    QString err;
};

inline Output call(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        throw std::runtime_error(program.toStdString() + " did not finish");
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

inline QString run(const QString &program, const QStringList &args)
{
    const Output o = call(program, args);
    if (o.exitCode != 0)
        throw std::runtime_error((program + " failed: " + o.err).toStdString());
    return o.out;
}

inline int pages(const QString &file)
{
    for (const QString &line : run(QStringLiteral("pdfinfo"), {file}).split(u'\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

inline QString text(const QString &file)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

// The text as pdftotext -layout reads it, line by line, with runs of spaces made one and
// blank lines dropped: its column padding turns on differences of a hundredth of a
// point, which Qt's engine makes rounding glyph positions to its 1200 dpi grid.
inline QStringList lines(const QString &file)
{
    QStringList out;
    for (const QString &line : text(file).split(u'\n')) {
        const QString simplified = line.simplified();
        if (!simplified.isEmpty())
            out << simplified;
    }
    return out;
}

struct FontRow
{
    QString name;
    bool embedded = false;
    bool subset = false;
    bool unicode = false;
};

inline std::vector<FontRow> fonts(const QString &file)
{
    std::vector<FontRow> rows;
    const QStringList lines = run(QStringLiteral("pdffonts"), {file}).split(u'\n');
    for (const QString &line : lines.mid(2)) {
        const QStringList t = line.split(u' ', Qt::SkipEmptyParts);
        if (t.size() < 7)
            continue;
        // name type... encoding emb sub uni object generation
        const qsizetype n = t.size();
        rows.push_back({t[0], t[n - 5] == u"yes", t[n - 4] == u"yes", t[n - 3] == u"yes"});
    }
    return rows;
}

// qpdf's own words when the file is sound; otherwise what it found.
inline QString structureProblems(const QString &file)
{
    const Output o = call(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
    if (o.exitCode == 0 && o.out.contains(QStringLiteral("No syntax or stream encoding errors found")) && o.err.isEmpty())
        return {};
    return o.out + o.err;
}

inline std::vector<QImage> render(const QString &file, int dpi, const QString &dir)
{
    QDir().mkpath(dir);
    const QString prefix = dir + u'/' + QFileInfo(file).completeBaseName();
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), file, prefix});
    std::vector<QImage> out;
    const QFileInfo info(prefix);
    for (const QString &name : QDir(info.path()).entryList({info.fileName() + QStringLiteral("-*.png")}, QDir::Files,
                                                           QDir::Name))
        out.push_back(QImage(info.path() + u'/' + name).convertToFormat(QImage::Format_RGB32));
    return out;
}

// The reference the PDF writer replaced: the page model painted through Qt's PDF engine
// on the report's paper, whole points as Qt rounds them.
inline void writeWithQt(const reportengine::PageModel &model, const QString &file)
{
    const reportengine::PageSetup &setup = model.pageSetup();
    QPdfWriter writer(file);
    writer.setTitle(model.jobName());
    const QPageSize size(QSizeF(setup.width, setup.height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    writer.setPageLayout(QPageLayout(size, setup.width > setup.height ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter painter(&writer);
    const reportengine::PagePainter pages(model);
    const QRectF target = writer.pageLayout().fullRectPixels(writer.resolution());
    for (int page = 0; page < model.pageCount(); ++page) {
        if (page > 0)
            writer.newPage();
        pages.paint(painter, page, target);
    }
}

// Share of pixels whose colour differs by more than a quarter of the scale in some
// channel: anti-aliasing of the same edge drawn twice stays under it.
inline double differingPixels(const QString &a, const QString &b, int dpi = 60)
{
    QTemporaryDir dir;
    const auto pa = render(a, dpi, dir.path() + QStringLiteral("/a"));
    const auto pb = render(b, dpi, dir.path() + QStringLiteral("/b"));
    if (pa.size() != pb.size() || pa.empty())
        return 1;
    long long differing = 0, total = 0;
    for (std::size_t p = 0; p < pa.size(); ++p) {
        if (pa[p].size() != pb[p].size())
            return 1;
        for (int y = 0; y < pa[p].height(); ++y) {
            const auto *la = reinterpret_cast<const QRgb *>(pa[p].constScanLine(y));
            const auto *lb = reinterpret_cast<const QRgb *>(pb[p].constScanLine(y));
            for (int x = 0; x < pa[p].width(); ++x) {
                const int d = std::max({std::abs(qRed(la[x]) - qRed(lb[x])), std::abs(qGreen(la[x]) - qGreen(lb[x])),
                                        std::abs(qBlue(la[x]) - qBlue(lb[x]))});
                differing += d > 64;
            }
        }
        total += qint64(pa[p].width()) * pa[p].height();
    }
    return double(differing) / double(total);
}

} // namespace pdfcheck
