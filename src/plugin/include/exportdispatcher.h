#pragma once

/*
 * Entry points of libexportdispatcher.so, for hosts that dlopen() it.
 *
 * Order of calls: DBSync (after writing the "*BDE*" rows of tarvo.tarvo_session in the
 * session of host_connection), then Ex_F_VUzuzeRuv as often as the user opens the report,
 * then LibExit once, then dlclose(). Every call returns NULL on success, otherwise the
 * failure's message (UTF-8, owned by the library, valid until the next call).
 */

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(EDP_BUILDING_PLUGIN)
#define EDP_EXPORT __attribute__((visibility("default")))
#else
#define EDP_EXPORT
#endif

/* host_connection is the host's PGconn*; the library borrows it and never closes it. */
EDP_EXPORT const char *DBSync(int32_t ignored, void *host_connection, int32_t ignored2);
/* Opens the export dispatcher report window; modal returns when it closes. */
EDP_EXPORT const char *Ex_F_VUzuzeRuv(int32_t ignored, bool modal);
/* Frees the library's process-wide objects; nothing may be called after it. */
EDP_EXPORT const char *LibExit(void);

typedef const char *(*DBSyncFn)(int32_t, void *, int32_t);
typedef const char *(*Ex_F_VUzuzeRuvFn)(int32_t, bool);
typedef const char *(*LibExitFn)(void);

#ifdef __cplusplus
}
#endif
