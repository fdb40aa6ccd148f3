#pragma once

#include "soap/DataType.h"
#include "soap/Flags.h"

#include <QAnyStringView>

#include <vector>

namespace soap {

class ClassType;

// A member of a data class. `index` is its position among all members of the class that
// declares it, base-class members first: the order on the wire.
struct MemberInfo
{
    QString name;
    TypeRef type;
    Flags flags;
    int index = 0;
    const ClassType *declaringClass = nullptr;
};

// A data class: its members follow those of its base class.
class ClassType final : public DataType
{
public:
    const ClassType *base() const { return m_base; }
    const std::vector<MemberInfo> &ownMembers() const { return m_own; }

    int memberCount() const { return int(m_all.size()); }
    const MemberInfo &member(int index) const { return *m_all[size_t(index)]; }
    int indexOf(QAnyStringView memberName) const; // -1 when the class has no such member

    // True when this class is `other` or derives from it.
    bool derivesFrom(const ClassType &other) const;

private:
    friend class TypeRegistry;
    ClassType(QString module, QString name);

    const ClassType *m_base = nullptr;
    std::vector<MemberInfo> m_own;
    std::vector<const MemberInfo *> m_all;
};

} // namespace soap
