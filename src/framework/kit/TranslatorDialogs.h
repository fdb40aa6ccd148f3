#pragma once

#include <QTranslator>

namespace framework {

// Texts of the standard message dialogs: their titles and button captions.
enum class DialogText {
    WarningTitle, ErrorTitle, InformationTitle, ConfirmationTitle,
    Yes, No, OK, Cancel, Abort, Retry, Ignore, All, NoToAll, YesToAll, Help
};

// The text in a language (1 Portuguese, 2 Spanish, 3 English). The Portuguese texts are
// the English ones, as the report windows always had them.
QString dialogText(DialogText item, int language);

// Puts the dialog texts of one language on the buttons of Qt's standard dialogs while
// installed in the application.
class TranslatorDialogs : public QTranslator
{
    Q_OBJECT
public:
    void setLanguage(int language) { m_language = language; }
    int language() const { return m_language; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }

private:
    int m_language = 1;
};

} // namespace framework
