/*
 * Turns exceptions and raw error texts into what the error window shows and copies. It produces
 * the message of a caught exception, the same text with connection secrets masked, and a two-part
 * block for the clipboard. The three functions share no state; the window calls them in turn.
 */
#include "framework/errors/ErroText.h"

#include <QRegularExpression>
#include <QStringList>

namespace framework {

QString exceptionMessage(std::exception_ptr error)
{
    try {
        // Rethrowing is the only way to reach the exception object inside an exception_ptr.
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

QString withoutSecrets(QString text)
{
    // conninfo keywords (password=..., password='...') and URI credentials (user:pw@host).
    static const QRegularExpression keyword(
        QStringLiteral(R"((\b(?:password|passwd|pwd|senha)\s*=\s*)('(?:[^'\\]|\\.)*'|\S+))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression uri(QStringLiteral(R"((\b[a-z][a-z0-9+.-]*://[^:/@\s]+:)[^@\s]+@)"),
                                        QRegularExpression::CaseInsensitiveOption);
    // Group 1 keeps the keyword and equals sign and only the value is masked, so password='a b'
    // becomes password=***.
    text.replace(keyword, QStringLiteral("\\1***"));
    text.replace(uri, QStringLiteral("\\1***@"));
    return text;
}

QString technicalInfo(const QString &shown, const QString &technical)
{
    const QStringList lines = {QStringLiteral("****** Mensagem Exibida ******"), shown, QString(),
                               QStringLiteral("****** Mensagem Técnica ******"), technical};
    QString text;
    for (const QString &line : lines)
        text += line + u'\n';
    return text;
}

} // namespace framework
