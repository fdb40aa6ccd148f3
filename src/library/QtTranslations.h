#pragma once

#include <QObject>

#include <memory>

class QTranslator;

namespace library {

class LanguageDispatcher;

// Qt's own texts (file dialog, print dialog, message box buttons) in the library's
// language, from the translations Qt installs ("qtbase_pt_BR", "qtbase_es",
// "qtbase_en"). Follows a language dispatcher; the translator is installed in the
// application for the object's lifetime.
class QtTranslations : public QObject
{
    Q_OBJECT
public:
    explicit QtTranslations(LanguageDispatcher &dispatcher);
    ~QtTranslations() override;

    // "pt_BR", "es" or "en" for a language number of the dispatcher.
    static QString localeName(int language);
    // The language whose Qt texts are loaded; 0 when none could be.
    int loadedLanguage() const { return m_loaded; }

private:
    void load(int language);

    std::unique_ptr<QTranslator> m_translator;
    int m_loaded = 0;
};

} // namespace library
