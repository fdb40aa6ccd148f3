/*
 * Holds the active language number and signals each change, with Qt's own texts following it
 * through a child QtTranslations.
 */
#include "library/LanguageDispatcher.h"

#include "library/QtTranslations.h"

namespace library {

LanguageDispatcher::LanguageDispatcher(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("siLangDispatcher_Main"));
    new QtTranslations(*this); // a child: Qt's own dialogs follow the language too
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    // For example, 0 or 4 becomes Portuguese.
    if (language < Portuguese || language > English)
        language = Portuguese;
    // No signal is emitted when the language is unchanged.
    if (language == m_language)
        return;
    m_language = language;
    emit languageChanged(language);
}

QString LanguageDispatcher::languageName(int language)
{
    switch (language) {
    case Spanish: return QStringLiteral("Spanish");
    case English: return QStringLiteral("English");
    default: return QStringLiteral("Portuguese");
    }
}

} // namespace library
