#pragma once

#include "soap/Flags.h"
#include "soap/Value.h"

namespace soap {

class DataType;

// Converts a value to what `type` holds (integers between integer kinds when in range,
// a value name to an enumeration value, ...) or throws soap::Error naming `what`.
// Null passes unchanged.
Value coerce(const DataType &type, Value v, const QString &what);

// The value a member of this type starts with.
Value defaultValue(const DataType *type, Flags flags);

} // namespace soap
