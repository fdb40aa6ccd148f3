#pragma once

namespace db {

// What a result column holds, as the session layer hands it out in a QVariant:
// Integer qlonglong, Decimal common::Decimal, Float double, Date QDate,
// DateTime QDateTime, Text QString, Binary QByteArray, Boolean bool.
enum class FieldType { Integer, Decimal, Float, Date, DateTime, Text, Binary, Boolean };

// How a named parameter is bound. Values always travel as text; the type tells the
// server how to read them (Text lets the server infer the type from the context, as
// the ERP's original driver did with implicit conversions).
enum class ParamType { Text, Decimal, Integer, Float, Date, DateTime };

} // namespace db
