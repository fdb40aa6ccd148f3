#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace reportengine {

class PageModel;

// The report archive: a generated report kept in a file (".raf") so that it can be
// shown again later, page for page, without its data. The format is described in
// docs/report-archive-format.md; kFormatVersion is the newest this program writes and
// reads. Reading refuses a file of a newer format, a damaged file and any other file
// with a ReportError whose message the user can be shown.
class PageArchive
{
public:
    static constexpr quint16 kFormatVersion = 1;
    static constexpr const char *kExtension = "raf";

    static QByteArray toBytes(const PageModel &model);
    // name: how messages call the data (a file name).
    static std::shared_ptr<PageModel> fromBytes(const QByteArray &bytes, const QString &name);

    // The file appears only complete (written aside, then renamed).
    static void write(const PageModel &model, const QString &fileName);
    static std::shared_ptr<PageModel> read(const QString &fileName);
};

} // namespace reportengine
