#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <span>
#include <vector>

class QWidget;

namespace library {
class LanguageDispatcher;
}

namespace framework {

class TranslatorDialogs;

enum class TranslatedProperty { Caption, Hint };

// One translated text of a form: a component's caption or hint in the three languages
// (1 Portuguese, 2 Spanish, 3 English). An empty component name is the form itself.
struct TranslationEntry
{
    const char *component;
    TranslatedProperty property;
    const char *texts[3];
};

// A form's translator: switches the captions and hints of its table, and the captions
// of the standard message dialogs, to the language of the dispatcher it follows. Only
// captions and hints are ever touched, so names of data and SQL never change.
class Translator : public QObject
{
    Q_OBJECT
public:
    // form: the translated form, which owns the translator. dispatcher may be null.
    Translator(QWidget *form, const QString &name, library::LanguageDispatcher *dispatcher);
    ~Translator() override;

    // Descendant forms add the entries of their own components.
    void addEntries(std::span<const TranslationEntry> entries);

    int language() const { return m_language; }
    // Applies the language to every entry; values outside 1..3 mean Portuguese.
    void setLanguage(int language);

    static QString languageName(int language); // "Portuguese", "Spanish", "English"

private:
    void apply(const TranslationEntry &entry) const;

    QWidget *m_form;
    QPointer<library::LanguageDispatcher> m_dispatcher;
    std::vector<TranslationEntry> m_entries;
    std::unique_ptr<TranslatorDialogs> m_dialogs;
    int m_language = 1;
};

} // namespace framework
