#pragma once

// What the C entry points do; the shared object's exports only forward here, so tests
// can drive the same code in-process.

#include <QDateTime>

namespace plugin {

// Each returns nullptr on success, otherwise the failure's message, valid until the
// next call. Nothing throws.
const char *dbSync(void *host_connection);
// desktopNow: the desktop's clock, compared with the server's before a modal window.
const char *openReport(bool modal, const QDateTime &desktopNow = QDateTime::currentDateTime());
const char *libExit();

} // namespace plugin
