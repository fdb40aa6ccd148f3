/*
 * Member values and specified marks are parallel vectors indexed by the class's member position.
 * Construction fills each value with its type's default. Name-based access maps to an index
 * through requireIndex(), which throws. set() coerces a value to the member's registered type
 * before storing it and setting the mark. createObject() and createArray() build a child of the
 * declared type and store it through set(). A process-wide atomic counter tracks live instances.
 */
#include "soap/RemotableObject.h"

#include "soap/Array.h"
#include "soap/ArrayType.h"
#include "soap/ClassType.h"
#include "soap/Error.h"
#include "soap/TypeCheck_p.h"
#include "soap/TypeRegistry.h"

#include <atomic>

namespace soap {

namespace {

std::atomic<qsizetype> &live()
{
    // Atomic so that objects created and destroyed on different threads still count correctly.
    static std::atomic<qsizetype> count{0};
    return count;
}

const DataType *memberType(const ClassType &cls, const MemberInfo &m)
{
    // A class without a registry gives a null type, which set() rejects.
    return cls.registry() ? cls.registry()->find(m.type) : nullptr;
}

QString memberLabel(const ClassType &cls, const MemberInfo &m)
{
    return QStringLiteral("member %1 of %2").arg(m.name, cls.qualifiedName());
}

} // namespace

RemotableObject::RemotableObject(const ClassType &cls)
    : m_class(&cls), m_specified(size_t(cls.memberCount()), false)
{
    // Values are pushed in member order so that m_values[i] matches member(i).
    m_values.reserve(size_t(cls.memberCount()));
    for (int i = 0; i < cls.memberCount(); ++i) {
        const MemberInfo &m = cls.member(i);
        m_values.push_back(defaultValue(memberType(cls, m), m.flags));
    }
    // The count rises only after all defaults are built; if defaultValue() throws, the destructor
    // never runs, so the counter stays balanced.
    ++live();
}

RemotableObject::~RemotableObject()
{
    --live();
}

qsizetype RemotableObject::liveCount()
{
    return live().load();
}

int RemotableObject::requireIndex(QAnyStringView member) const
{
    // A negative index means the class has no such member.
    const int i = m_class->indexOf(member);
    if (i < 0)
        throw Error(QStringLiteral("%1 has no member %2").arg(m_class->qualifiedName(), member.toString()));
    return i;
}

const Value &RemotableObject::get(QAnyStringView member) const
{
    return m_values[size_t(requireIndex(member))];
}

bool RemotableObject::isSpecified(QAnyStringView member) const
{
    return m_specified[size_t(requireIndex(member))];
}

void RemotableObject::set(QAnyStringView member, Value v)
{
    set(requireIndex(member), std::move(v));
}

void RemotableObject::set(int index, Value v)
{
    // The index is not range-checked here and must lie in [0, memberCount()).
    const MemberInfo &m = m_class->member(index);
    const DataType *t = memberType(*m_class, m);
    if (!t)
        throw Error(QStringLiteral("type %1 of %2 is not registered").arg(m.type.name, memberLabel(*m_class, m)));
    // coerce() may throw before anything is stored, leaving both the value and the mark unchanged.
    m_values[size_t(index)] = coerce(*t, std::move(v), memberLabel(*m_class, m));
    m_specified[size_t(index)] = true;
}

RemotableObject &RemotableObject::createObject(QAnyStringView member)
{
    const int i = requireIndex(member);
    const MemberInfo &m = m_class->member(i);
    const DataType *t = memberType(*m_class, m);
    // The kind check is what makes the static_cast below valid.
    if (!t || t->kind() != TypeKind::Class)
        throw Error(QStringLiteral("%1 does not hold an object").arg(memberLabel(*m_class, m)));
    set(i, Value(std::make_unique<RemotableObject>(static_cast<const ClassType &>(*t))));
    // The new object was moved into set(), so it is read back from the member; assigning it
    // destroyed any earlier object held there.
    return *m_values[size_t(i)].object();
}

Array &RemotableObject::createArray(QAnyStringView member)
{
    const int i = requireIndex(member);
    const MemberInfo &m = m_class->member(i);
    const DataType *t = memberType(*m_class, m);
    if (!t || t->kind() != TypeKind::Array)
        throw Error(QStringLiteral("%1 does not hold an array").arg(memberLabel(*m_class, m)));
    set(i, Value(std::make_unique<Array>(static_cast<const ArrayType &>(*t))));
    return *m_values[size_t(i)].array();
}

std::unique_ptr<RemotableObject> RemotableObject::clone() const
{
    // The copy starts with defaults, which are then overwritten by deep clones of each value,
    // along with the marks and unknown elements.
    auto copy = std::make_unique<RemotableObject>(*m_class);
    for (size_t i = 0; i < m_values.size(); ++i)
        copy->m_values[i] = m_values[i].clone();
    copy->m_specified = m_specified;
    copy->m_unknown = m_unknown;
    return copy;
}

bool RemotableObject::equals(const RemotableObject &other) const
{
    // Classes are compared by identity, so two equal classes registered separately still differ.
    if (m_class != other.m_class)
        return false;
    for (int i = 0; i < m_class->memberCount(); ++i) {
        // An optional member unspecified in both objects counts as equal whatever its values; one
        // specified in only one object does not. Non-optional members are always compared.
        const bool optional = m_class->member(i).flags.testFlag(Flag::Optional);
        if (optional && m_specified[size_t(i)] != other.m_specified[size_t(i)])
            return false;
        if (optional && !m_specified[size_t(i)])
            continue;
        if (!(m_values[size_t(i)] == other.m_values[size_t(i)]))
            return false;
    }
    return true;
}

} // namespace soap
