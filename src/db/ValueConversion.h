#pragma once

// Internal: text values of libpq results to QVariants, and parameters to text.

#include "db/Types.h"

#include <QVariant>

namespace db::detail {

FieldType fieldTypeOf(unsigned int typeOid);
// A value as PostgreSQL's text output writes it; dayFirst tells how a non-ISO
// DateStyle orders day and month.
QVariant fromText(FieldType type, const char *text, int length, bool dayFirst);
QVariant nullOf(FieldType type);

// Text for a bound parameter; nullopt binds SQL NULL.
std::optional<QByteArray> toParamText(const QVariant &value);
unsigned int paramTypeOid(ParamType type);

} // namespace db::detail
