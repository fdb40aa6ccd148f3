#pragma once

#include "soap/DataType.h"
#include "soap/Value.h"

#include <optional>

// The XML Schema text forms of scalar values.
namespace soap::lexical {

// Text of a non-null value already held as `kind` (Any: by its variant's type).
QString format(ScalarKind kind, const Value &v);
// The value of `text` as `kind`; nullopt when the text is not of that type.
std::optional<Value> parse(ScalarKind kind, const QString &text);
// The XML Schema type of an anyType value's variant; nullopt for unsupported types.
std::optional<ScalarKind> kindOfVariant(const QVariant &v);
// The dateTime of a value member never assigned: the first instant of year 1, which
// .NET services write and read as "0001-01-01T00:00:00", with no zone.
QDateTime minDateTime();
// Writes `v` (of that kind) as a variant, the form anyType values are held in.
QVariant toVariant(const Value &v);

} // namespace soap::lexical
