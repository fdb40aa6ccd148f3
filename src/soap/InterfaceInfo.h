#pragma once

// Records of the invocation registry: a service interface with its operations, and the
// operation details registered for it afterwards.

#include "soap/DataType.h"
#include "soap/Flags.h"

#include <QUuid>

#include <optional>
#include <vector>

namespace soap {

struct ParameterInfo
{
    QString name;
    TypeRef type;
    Direction direction = Direction::In;
};

struct OperationInfo
{
    QString name;
    std::vector<ParameterInfo> params; // in order
    std::optional<TypeRef> result;     // none: the operation returns nothing
};

// What a module declares of an interface: its name, identifier and operations.
struct InterfaceDescription
{
    QString module;
    QString name;
    QUuid guid;
    std::vector<OperationInfo> operations; // interface order
};

// A registered interface. Immutable once registered; the SOAP action, invoke options
// and operation details live in the registry beside it (InvocationRegistry).
class InterfaceInfo
{
public:
    InterfaceInfo(InterfaceDescription description, QString namespaceUri, QString encoding,
                  QString documentation, QString externalName);

    const QString &module() const { return m_d.module; }
    const QString &name() const { return m_d.name; }
    const QUuid &guid() const { return m_d.guid; }
    const QString &namespaceUri() const { return m_namespace; }
    const QString &encoding() const { return m_encoding; } // empty: none registered
    const QString &documentation() const { return m_documentation; }
    const QString &externalName() const { return m_externalName; }
    const std::vector<OperationInfo> &operations() const { return m_d.operations; }
    const OperationInfo *operation(QStringView name) const;

private:
    InterfaceDescription m_d;
    QString m_namespace;
    QString m_encoding;
    QString m_documentation;
    QString m_externalName;
};

// RegisterMethodInfo: the result element's name and flags.
struct MethodInfo
{
    QString externalName;
    QString resultName;
    Flags resultFlags;
};

// RegisterParamInfo: details of a parameter or of the result element (by its name).
struct ParamInfo
{
    QString name;
    QString externalName;
    QString namespaceUri; // of the parameter's type; empty for none
    QString itemName;     // array parameters: item element name
    Flags flags;
};

} // namespace soap
