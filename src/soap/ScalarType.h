#pragma once

#include "soap/DataType.h"

#include <QAnyStringView>

#include <array>

namespace soap {

// The builtin scalar types; static objects that live for the whole process.
class ScalarType final : public DataType
{
public:
    ScalarKind scalarKind() const { return m_scalarKind; }

    // True for the kinds held by value (not nillable unless marked so).
    bool isValueKind() const;

    static const ScalarType &of(ScalarKind kind);
    // By table name (int, long, ..., anyType, xml); nullptr when not a scalar name.
    static const ScalarType *byName(QAnyStringView name);
    static const ScalarType *byXmlName(QStringView xsdName);

private:
    ScalarType(ScalarKind kind, const char *name);
    static const std::array<const ScalarType *, 11> &all();

    ScalarKind m_scalarKind;
};

} // namespace soap
