#include "exportdispatcher.h"

#include "Entry.h"
#include "LibraryApplication.h"

#include "common/Decimal.h"

#include <semaphore.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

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

// glibc's: registers a handler run by exit(), or by dlclose() of the given object.
int __cxa_atexit(void (*handler)(void *), void *argument, void *dso_handle);

} // extern "C"

namespace {

// Posted by exit(), never by dlclose(): the handler is libc's own sem_post, registered
// for no object, so it outlives this library, and the semaphore is never freed.
sem_t *g_processExiting = nullptr;

void watchForProcessExit()
{
    g_processExiting = new sem_t;
#if defined(__SANITIZE_ADDRESS__)
    // libc holds the only pointer once this library is unmapped: not a leak.
    __lsan_ignore_object(g_processExiting);
#endif
    sem_init(g_processExiting, 0, 0);
    __cxa_atexit(reinterpret_cast<void (*)(void *)>(reinterpret_cast<void (*)()>(&sem_post)), g_processExiting, nullptr);
}

bool processIsExiting()
{
    int posted = 0;
    return g_processExiting && sem_getvalue(g_processExiting, &posted) == 0 && posted > 0;
}

} // namespace

// The library's load and unload steps run when the host loads and unloads it.
[[gnu::constructor]] static void edpLoad()
{
    watchForProcessExit();
    plugin::LibraryApplication::load();
}

[[gnu::destructor]] static void edpUnload()
{
    // At process exit Qt's own objects and its platform plug-in are already gone (their
    // exit handlers and finalisers ran before this one): tearing windows and the
    // application object down now would crash the host, and the system frees it all.
    if (processIsExiting())
        return;
    plugin::LibraryApplication::unload();
    // Nothing of this library may stay in Qt's registries once it is unmapped.
    common::Decimal::unregisterMetaType();
}
