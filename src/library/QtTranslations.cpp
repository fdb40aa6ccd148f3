#include "library/QtTranslations.h"

#include "library/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace library {

QtTranslations::QtTranslations(LanguageDispatcher &dispatcher)
    : QObject(&dispatcher), m_translator(std::make_unique<QTranslator>())
{
    connect(&dispatcher, &LanguageDispatcher::languageChanged, this, &QtTranslations::load);
    load(dispatcher.activeLanguage());
    // Installed once: translators installed later (the forms' dialog captions) are
    // asked first, so the library's own dialog texts win over Qt's.
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(m_translator.get());
}

QtTranslations::~QtTranslations()
{
    if (QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_translator.get());
}

QString QtTranslations::localeName(int language)
{
    switch (language) {
    case LanguageDispatcher::Spanish: return QStringLiteral("es");
    case LanguageDispatcher::English: return QStringLiteral("en");
    default: return QStringLiteral("pt_BR");
    }
}

void QtTranslations::load(int language)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // A missing file leaves the translator empty: Qt's English texts show.
    m_loaded = m_translator->load(QStringLiteral("qtbase_") + localeName(language), folder) ? language : 0;
}

} // namespace library
