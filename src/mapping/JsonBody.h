#pragma once

#include "mapping/UDeDadosParaJSON.h"

#include <QByteArray>
#include <QVariant>

#include <optional>

namespace db {
class Query;
}

namespace mapping {

class Row;

// The JSON body (compact UTF-8 object) of one row under a mapping table: one member per
// entry, in table order, named by the item's API field and read from its dataset column.
// In the tables keyed by API field (items without names) the key is both. Entries
// without a source column, and null values, are left out. Numbers are written from
// their decimal digits, never through binary floating point.
// Throws JsonBodyError naming the column when the row lacks it or a value does not fit.
QByteArray jsonBody(const MappingTable &table, const Row &row);
// Same, from the current row of an open query; throws JsonBodyError without one.
QByteArray jsonBody(const MappingTable &table, const db::Query &query);

// The JSON text of one value written as the given type, or nullopt when there is no
// value to write (null; blank text for any type but text). Formats:
//   tpString    a JSON string; numbers as their digits, dates "dd/mm/yyyy" (the
//               library's short date format), date-times "dd/mm/yyyy hh:mm:ss"
//   tpInteger   integer digits; a fraction other than zero is refused
//   tpNumeric   the decimal's own digits, scale kept ("12.50")
//   tpMoney     rounded half away from zero to two places ("12.50")
//   tpBoolean   true/false from bool, 0/1, or text 1/0, S/N, Sim/Nao, T/F, Y/N,
//               true/false, yes/no (any case)
//   tpDate      "yyyy-mm-dd"
//   tpDateTime  ISO 8601 "yyyy-mm-ddThh:mm:ss[.zzz]", with the value's offset if it has one
// Throws JsonBodyError (without column) when the value cannot be written as the type.
std::optional<QByteArray> jsonValue(TJSONTipoCampo type, const QVariant &value);

} // namespace mapping
