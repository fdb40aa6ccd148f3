/*
 * Sends exceptions that escape event handlers to one process-wide handler, kept in a
 * function-local static so it exists before anyone sets it. handleCurrentException takes the
 * exception in flight, drops SilentAbort, then calls the installed handler, or the fallback when
 * none is set.
 */
#include "library/ExceptionRouting.h"

#include "library/SilentAbort.h"

#include <QApplication>
#include <QMessageBox>
#include <QtDebug>

namespace library {

namespace {

ExceptionHandler &handlerSlot()
{
    // The application's handler: one per process, as the host's application object has.
    static ExceptionHandler handler;
    return handler;
}

QString describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido");
    }
}

void fallback(std::exception_ptr error)
{
    const QString text = describe(error);
    // A message box needs a widget application and a real display; under the offscreen platform or
    // a console application the text goes to the log instead.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())
        && QGuiApplication::platformName() != QLatin1String("offscreen"))
        QMessageBox::critical(nullptr, QStringLiteral("Erro"), text);
    else
        qWarning().noquote() << text;
}

} // namespace

void setExceptionHandler(ExceptionHandler handler) { handlerSlot() = std::move(handler); }

bool hasExceptionHandler() { return bool(handlerSlot()); }

void handleCurrentException() noexcept
{
    const std::exception_ptr error = std::current_exception();
    // Called outside a catch there is nothing in flight, so nothing is reported.
    if (!error)
        return;
    try {
        // Rethrown only to test its type: SilentAbort ends here, every other exception goes on to
        // the handler.
        std::rethrow_exception(error);
    } catch (const SilentAbort &) {
        return;
    } catch (...) {
    }
    try {
        if (handlerSlot())
            handlerSlot()(error);
        else
            fallback(error);
    } catch (...) {
        // The handler failed too: say the original message rather than nothing.
        try {
            fallback(error);
        } catch (...) {
        }
    }
}

} // namespace library
