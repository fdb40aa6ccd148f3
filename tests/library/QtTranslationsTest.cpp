/*
 * Checks that switching the LanguageDispatcher's active language also switches Qt's own
 * translations, seen through QCoreApplication::translate on QFileDialog strings.
 */
#include "library/LanguageDispatcher.h"
#include "library/QtTranslations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Qt's own file dialog, as the clerk sees it after choosing to save a PDF.
TEST(QtTranslations, StandardDialogsFollowTheLibrarysLanguage)
{
    // A fresh dispatcher with no parent; it owns the QtTranslations object that the last check
    // finds.
    library::LanguageDispatcher dispatcher;
    const struct
    {
        int language;
        const char *lookIn;
        const char *fileName;
    } cases[] = {
        {library::LanguageDispatcher::Spanish, "Ver en:", nullptr},
        {library::LanguageDispatcher::English, "Look in:", "File &name:"},
        {library::LanguageDispatcher::Portuguese, "Procurar em:", "&Nome do arquivo:"},
    };
    for (const auto &c : cases) {
        dispatcher.setActiveLanguage(c.language);
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8(c.lookIn)) << c.language;
        // The Spanish case has no file-name text, so only "Look in:" is checked for it.
        if (c.fileName) {
            EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), QString::fromUtf8(c.fileName));
        }
    }
    // Portuguese is the last case, so the translations loaded last must be Portuguese.
    EXPECT_EQ(dispatcher.findChild<library::QtTranslations *>()->loadedLanguage(),
              library::LanguageDispatcher::Portuguese);
}

} // namespace
