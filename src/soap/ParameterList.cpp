/*
 * Keeps named values in a vector in insertion order, searched linearly by name; set() replacing an
 * existing entry keeps each name unique.
 */
#include "soap/ParameterList.h"

namespace soap {

void ParameterList::set(const QString &name, Value v)
{
    for (auto &[n, value] : m_items)
        if (n == name) {
            value = std::move(v);
            return;
        }
    m_items.emplace_back(name, std::move(v));
}

const Value *ParameterList::find(const QString &name) const
{
    for (const auto &[n, value] : m_items)
        if (n == name)
            return &value;
    return nullptr;
}

Value ParameterList::take(const QString &name)
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it)
        if (it->first == name) {
            Value v = std::move(it->second);
            // Erasing shifts the later items down but keeps their order.
            m_items.erase(it);
            return v;
        }
    return {};
}

// Equality ignores order: {a:1, b:2} equals {b:2, a:1}. Equal sizes plus every name of a found in
// b with an equal value suffice because names are unique.
bool operator==(const ParameterList &a, const ParameterList &b)
{
    if (a.m_items.size() != b.m_items.size())
        return false;
    for (const auto &[name, value] : a.m_items) {
        const Value *other = b.find(name);
        if (!other || !(value == *other))
            return false;
    }
    return true;
}

} // namespace soap
