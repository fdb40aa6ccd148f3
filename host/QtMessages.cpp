/*
 * Filters Qt messages: handle drops the two known platform warnings and passes every other message
 * to the handler installed before it, kept in g_next; when g_next is null the message goes
 * nowhere.
 */
#include "QtMessages.h"

#include <QString>
#include <QtGlobal>

namespace host {

namespace {

QtMessageHandler g_next = nullptr;

bool isPlatformNote(const QString &message)
{
    return message.startsWith(QLatin1StringView("QStandardPaths: XDG_RUNTIME_DIR not set"))
        || message == QLatin1StringView("This plugin does not support propagateSizeHints()");
}

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && isPlatformNote(message))
        return;
    if (g_next)
        g_next(type, context, message);
}

} // namespace

void quietenPlatformNotes()
{
    g_next = qInstallMessageHandler(&handle);
}

} // namespace host
