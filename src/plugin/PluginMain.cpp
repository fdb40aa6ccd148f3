#include "exportdispatcher.h"

#include "Entry.h"
#include "LibraryApplication.h"

// Version facts a user can read with strings(1); the file's own version is its name's.
[[gnu::used]] static const char kVersionInfo[] = "ExportDispatcher FileVersion=1.0.0.0 Patch=1";

extern "C" {

EDP_EXPORT const char *DBSync(int32_t, void *host_connection, int32_t)
{
    return plugin::dbSync(host_connection);
}

EDP_EXPORT const char *Ex_F_VUzuzeRuv(int32_t, bool modal)
{
    return plugin::openReport(modal);
}

EDP_EXPORT const char *LibExit(void)
{
    return plugin::libExit();
}

} // extern "C"

// The library's load and unload steps run when the host loads and unloads it.
[[gnu::constructor]] static void edpLoad()
{
    plugin::LibraryApplication::load();
}

[[gnu::destructor]] static void edpUnload()
{
    plugin::LibraryApplication::unload();
}
