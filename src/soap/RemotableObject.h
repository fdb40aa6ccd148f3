#pragma once

#include "soap/Value.h"

#include <QAnyStringView>
#include <QStringList>

#include <memory>
#include <vector>

namespace soap {

class ClassType;
struct MemberInfo;

// A data object whose class, members and flags come from the type registry. It owns
// the objects and arrays held in its members, so destroying the root of a graph
// destroys the whole graph; assigning over an object member destroys the earlier one.
//
// Each member has a specified mark, cleared at creation and set by every assignment
// (even of an empty string, zero or an empty array); an optional member is written only
// while its mark is set. Members start at their type's default: unless nillable, 0,
// false, decimal 0, the dateTime 0001-01-01T00:00:00 and the first value of an
// enumeration; an empty string; else null.
//
// The class belongs to a TypeRegistry, which must outlive the object.
class RemotableObject
{
public:
    explicit RemotableObject(const ClassType &cls);
    ~RemotableObject();
    RemotableObject(const RemotableObject &) = delete;
    RemotableObject &operator=(const RemotableObject &) = delete;

    const ClassType &classType() const { return *m_class; }

    // Members by name or by wire position; an unknown name throws soap::Error.
    const Value &get(QAnyStringView member) const;
    const Value &value(int index) const { return m_values[size_t(index)]; }
    // Stores the value (checked against the member's type, integers converted when they
    // fit) and sets the member's specified mark. Throws soap::Error on a mismatch.
    void set(QAnyStringView member, Value v);
    void set(int index, Value v);
    bool isSpecified(QAnyStringView member) const;
    bool isSpecified(int index) const { return m_specified[size_t(index)]; }

    RemotableObject *object(QAnyStringView member) const { return get(member).object(); }
    Array *array(QAnyStringView member) const { return get(member).array(); }
    // Creates an object (or array) of the member's declared type, assigns it and
    // returns it; it stays owned by this object.
    RemotableObject &createObject(QAnyStringView member);
    Array &createArray(QAnyStringView member);

    // Elements read into this object that its class does not know (a service newer than
    // the contract), each as standalone XML text in the order they came. Not written
    // back, and not compared by equals().
    const QStringList &unknownElements() const { return m_unknown; }
    void addUnknownElement(QString xml) { m_unknown.push_back(std::move(xml)); }

    std::unique_ptr<RemotableObject> clone() const;
    // Same class; each member equal, and for optional members the same specified mark
    // (the value of an unspecified optional member is not compared).
    bool equals(const RemotableObject &other) const;

    // Data objects alive in the process: lets tests check that a graph is released.
    static qsizetype liveCount();

private:
    int requireIndex(QAnyStringView member) const;

    const ClassType *m_class;
    std::vector<Value> m_values;
    std::vector<bool> m_specified;
    QStringList m_unknown;
};

} // namespace soap
