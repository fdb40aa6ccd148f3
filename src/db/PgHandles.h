#pragma once

// Internal: owning wrappers for libpq handles. Not part of the public headers.

#include <libpq-fe.h>

#include <memory>

namespace db::detail {

struct ResultDeleter
{
    void operator()(PGresult *r) const { PQclear(r); }
};
struct ConnDeleter
{
    void operator()(PGconn *c) const { PQfinish(c); }
};
struct FreeDeleter
{
    void operator()(void *p) const { PQfreemem(p); }
};

using Result = std::unique_ptr<PGresult, ResultDeleter>;
using Connection = std::unique_ptr<PGconn, ConnDeleter>;

} // namespace db::detail
