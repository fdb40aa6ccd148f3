/*
 * Loads one language section of an INI file into a hash at construction, then answers Qt's lookups
 * from it by source text alone. Context, disambiguation and plural count are ignored.
 */
#include "library/IniTranslator.h"

#include <QFile>
#include <QTextStream>

#include <stdexcept>

namespace library {

IniTranslator::IniTranslator(const QString &path, int languageIndex, QObject *parent)
    : QTranslator(parent)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                                     .arg(path, file.errorString())
                                     .toStdString());
    QTextStream in(&file);
    const QString wanted = QStringLiteral("[%1]").arg(languageIndex);
    bool inSection = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'[')) {
            // Headers match case-insensitively; any other header ends the wanted section.
            inSection = line.compare(wanted, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Skipped: lines outside the section, lines without a key before '=', and lines starting
        // with ';'. A repeated key keeps its last value.
        if (inSection && eq > 0 && !line.startsWith(u';'))
            m_texts.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
}

QString IniTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    // Unknown text gives an empty string, which Qt treats as untranslated, so the source text
    // shows.
    return m_texts.value(QString::fromUtf8(sourceText));
}

} // namespace library
