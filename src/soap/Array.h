#pragma once

#include "soap/Value.h"

#include <vector>

namespace soap {

class ArrayType;
class DataType;

// The items of an array type. Arrays of objects own their objects; arrays of scalars
// hold plain values. Items are checked against the element type when added.
class Array
{
public:
    explicit Array(const ArrayType &type);
    ~Array();
    Array(const Array &) = delete;
    Array &operator=(const Array &) = delete;

    const ArrayType &arrayType() const { return *m_type; }
    const DataType &elementType() const;

    qsizetype size() const { return qsizetype(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    const Value &at(qsizetype i) const { return m_items[size_t(i)]; }
    void append(Value item); // throws soap::Error when the item does not fit the element type
    RemotableObject &appendObject(); // a new item of the element class

    std::unique_ptr<Array> clone() const;
    bool equals(const Array &other) const;

private:
    const ArrayType *m_type;
    std::vector<Value> m_items;
};

} // namespace soap
