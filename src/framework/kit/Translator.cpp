/*
 * Keeps a form's table of translated captions and hints and reapplies it whenever the language
 * changes. The constructor installs a TranslatorDialogs in the application so that Qt's standard
 * dialog buttons follow the same language, and the destructor removes it. It follows the
 * dispatcher's languageChanged signal and starts from the dispatcher's active language. addEntries
 * stores each entry and applies it at once; setLanguage reapplies every stored entry.
 */
#include "framework/kit/Translator.h"

#include "framework/kit/TranslatorDialogs.h"
#include "library/LanguageDispatcher.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace framework {

Translator::Translator(QWidget *form, const QString &name, library::LanguageDispatcher *dispatcher)
    : QObject(form), m_form(form), m_dispatcher(dispatcher), m_dialogs(std::make_unique<TranslatorDialogs>())
{
    setObjectName(name);
    // Installing needs a running application; without one, the dialog texts are not hooked in, but
    // the form's entries still work.
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(m_dialogs.get());
    if (dispatcher) {
        connect(dispatcher, &library::LanguageDispatcher::languageChanged, this, &Translator::setLanguage);
        m_language = dispatcher->activeLanguage();
    }
    m_dialogs->setLanguage(m_language);
}

Translator::~Translator()
{
    if (QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_dialogs.get());
}

void Translator::addEntries(std::span<const TranslationEntry> entries)
{
    for (const TranslationEntry &entry : entries) {
        m_entries.push_back(entry);
        apply(entry);
    }
}

void Translator::setLanguage(int language)
{
    // An out-of-range value such as 0 or 4 becomes 1, which keeps apply's texts[m_language - 1]
    // inside the three-element array.
    if (language < 1 || language > 3)
        language = 1;
    m_language = language;
    m_dialogs->setLanguage(language);
    for (const TranslationEntry &entry : m_entries)
        apply(entry);
}

QString Translator::languageName(int language)
{
    return library::LanguageDispatcher::languageName(language);
}

void Translator::apply(const TranslationEntry &entry) const
{
    const QString text = QString::fromUtf8(entry.texts[m_language - 1]);
    const QString name = QString::fromUtf8(entry.component);
    // Components are looked up by object name among the form's descendants on every apply, and an
    // entry whose component is not found is skipped.
    QObject *target = name.isEmpty() ? static_cast<QObject *>(m_form) : m_form->findChild<QObject *>(name);
    if (!target)
        return;
    if (entry.property == TranslatedProperty::Hint) {
        if (auto *widget = qobject_cast<QWidget *>(target))
            widget->setToolTip(text);
        else if (auto *action = qobject_cast<QAction *>(target))
            action->setToolTip(text);
        return;
    }
    if (target == m_form)
        m_form->setWindowTitle(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(target))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(target))
        label->setText(text);
    else if (auto *action = qobject_cast<QAction *>(target))
        action->setText(text);
    else if (auto *widget = qobject_cast<QWidget *>(target))
        widget->setWindowTitle(text);
}

} // namespace framework
