#pragma once

#include "soap/Value.h"

#include <utility>
#include <vector>

namespace soap {

// Named values in order: the arguments of a call, or the parameters a response returns.
class ParameterList
{
public:
    // Replaces the value of an existing name, else appends.
    void set(const QString &name, Value v);
    const Value *find(const QString &name) const; // nullptr when absent
    Value take(const QString &name);              // null when absent
    bool contains(const QString &name) const { return find(name) != nullptr; }
    qsizetype size() const { return qsizetype(m_items.size()); }
    const QString &nameAt(qsizetype i) const { return m_items[size_t(i)].first; }
    const Value &valueAt(qsizetype i) const { return m_items[size_t(i)].second; }

    friend bool operator==(const ParameterList &a, const ParameterList &b);

private:
    std::vector<std::pair<QString, Value>> m_items;
};

} // namespace soap
