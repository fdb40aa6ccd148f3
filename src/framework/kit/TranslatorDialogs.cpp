/*
 * Holds one table of dialog titles and button captions in three languages, read two ways.
 * dialogText looks texts up by DialogText item. TranslatorDialogs::translate answers Qt's requests
 * by matching the source text Qt passes. Entries with a null qtSource (the four titles and All)
 * can only be reached through dialogText.
 */
#include "framework/kit/TranslatorDialogs.h"

#include <cstring>

namespace framework {

namespace {

struct DialogTexts
{
    DialogText item;
    const char *qtSource; // the text Qt asks to translate; null when Qt has no such button
    const char *texts[3]; // Portuguese, Spanish, English
};

const DialogTexts kTexts[] = {
    {DialogText::WarningTitle, nullptr, {"Warning", "Advertencia", "Warning"}},
    {DialogText::ErrorTitle, nullptr, {"Error", "Error", "Error"}},
    {DialogText::InformationTitle, nullptr, {"Information", "Información", "Information"}},
    {DialogText::ConfirmationTitle, nullptr, {"Confirm", "Confirmar", "Confirm"}},
    {DialogText::Yes, "&Yes", {"&Yes", "&Sí", "&Yes"}},
    {DialogText::No, "&No", {"&No", "&No", "&No"}},
    {DialogText::OK, "OK", {"OK", "OK", "OK"}},
    {DialogText::Cancel, "Cancel", {"Cancel", "Cancelar", "Cancel"}},
    {DialogText::Abort, "Abort", {"&Abort", "&Abortar", "&Abort"}},
    {DialogText::Retry, "Retry", {"&Retry", "&Reintente", "&Retry"}},
    {DialogText::Ignore, "Ignore", {"&Ignore", "&Pasar por alto", "&Ignore"}},
    {DialogText::All, nullptr, {"&All", "&Todo", "&All"}},
    {DialogText::NoToAll, "N&o to All", {"N&o to All", "N&o a todo", "N&o to All"}},
    {DialogText::YesToAll, "Yes to &All", {"Yes to &All", "Sí &a todo", "Yes to &All"}},
    {DialogText::Help, "Help", {"&Help", "&Ayudar", "&Help"}},
};

// Maps languages 1..3 to array slots 0..2; any other value reads the Portuguese column.
int index(int language) { return language >= 1 && language <= 3 ? language - 1 : 0; }

} // namespace

QString dialogText(DialogText item, int language)
{
    for (const DialogTexts &t : kTexts)
        if (t.item == item)
            return QString::fromUtf8(t.texts[index(language)]);
    // An item missing from the table yields an empty string.
    return {};
}

QString TranslatorDialogs::translate(const char *context, const char *sourceText, const char *, int) const
{
    // Only the QPlatformTheme context is answered; an empty result tells Qt this translator has no
    // text, so the source text or another translator is used.
    if (!context || !sourceText || std::strcmp(context, "QPlatformTheme") != 0)
        return {};
    for (const DialogTexts &t : kTexts)
        if (t.qtSource && std::strcmp(t.qtSource, sourceText) == 0)
            return QString::fromUtf8(t.texts[index(m_language)]);
    return {};
}

} // namespace framework
