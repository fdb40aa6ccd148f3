#pragma once

#include <QObject>

namespace library {

// The library's language: 1 Portuguese, 2 Spanish, 3 English. Form translators
// connect to languageChanged and follow it.
class LanguageDispatcher : public QObject
{
    Q_OBJECT
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    explicit LanguageDispatcher(QObject *parent = nullptr);

    int activeLanguage() const { return m_language; }
    // Out-of-range values fall back to Portuguese; the same language does nothing.
    void setActiveLanguage(int language);
    static QString languageName(int language);

signals:
    void languageChanged(int language);

private:
    int m_language = Portuguese;
};

} // namespace library
