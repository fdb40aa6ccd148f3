/* A small C host of the installed plug-in: connects, hands the session over with DBSync,
 * releases with LibExit. Built against the installed header; with EDP_LINKED it calls
 * the linked library, otherwise it dlopen()s the library named on the command line.
 *   host CONNINFO [LIBRARY]                                                              */
#include <exportdispatcher.h>

#include <libpq-fe.h>

#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

static int fail(const char *step, const char *message)
{
    fprintf(stderr, "host: %s: %s\n", step, message ? message : "(no message)");
    return 1;
}

int main(int argc, char **argv)
{
    if (argc < 2)
        return fail("usage", "host CONNINFO [LIBRARY]");
    PGconn *conn = PQconnectdb(argv[1]);
    if (PQstatus(conn) != CONNECTION_OK)
        return fail("connect", PQerrorMessage(conn));
    PGresult *r = PQexec(conn, "insert into tarvo.tarvo_session (name, c_value, n_value) "
                               "values ('*BDE*LANGUAGE', '3', 1)");
    if (PQresultStatus(r) != PGRES_COMMAND_OK)
        return fail("parameter rows", PQerrorMessage(conn));
    PQclear(r);

#ifdef EDP_LINKED
    DBSyncFn dbSync = DBSync;
    LibExitFn libExit = LibExit;
#else
    if (argc < 3)
        return fail("usage", "host CONNINFO LIBRARY");
    void *library = dlopen(argv[2], RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return fail("dlopen", dlerror());
    DBSyncFn dbSync = (DBSyncFn)dlsym(library, "DBSync");
    LibExitFn libExit = (LibExitFn)dlsym(library, "LibExit");
    if (!dbSync || !libExit)
        return fail("dlsym", "DBSync or LibExit missing");
#endif
    const char *failure = dbSync(0, conn, 0);
    if (failure)
        return fail("DBSync", failure);
    r = PQexec(conn, "select count(*) from tarvo.tarvo_session where name like '*BDE*%'");
    if (PQresultStatus(r) != PGRES_TUPLES_OK || strcmp(PQgetvalue(r, 0, 0), "0") != 0)
        return fail("DBSync", "left the parameter rows behind");
    PQclear(r);
    failure = libExit();
    if (failure)
        return fail("LibExit", failure);
#ifndef EDP_LINKED
    dlclose(library);
#endif
    PQfinish(conn);
    puts("host: DBSync and LibExit done");
    return 0;
}
