#pragma once

#include <QFlags>

namespace soap {

// Flags of a member, a parameter or a result element.
enum class Flag : unsigned {
    Optional = 0x01,    // may be absent: written only while the member's specified mark is set
    Nillable = 0x02,    // may be present with a nil value
    Unbounded = 0x04,   // array items repeat in place of the element, with no wrapper
    Unqualified = 0x08, // the element name carries no namespace
    Reference = 0x10,   // the element is a global element of another schema (held as XML)
};
Q_DECLARE_FLAGS(Flags, Flag)

// Which way a parameter travels: sent, sent and returned with a new value, or returned.
enum class Direction : unsigned char { In, InOut, Out };

enum class InvokeOption : unsigned {
    Document = 0x01, // document/literal with wrapped parameters; RPC/encoded without it
};
Q_DECLARE_FLAGS(InvokeOptions, InvokeOption)

} // namespace soap

Q_DECLARE_OPERATORS_FOR_FLAGS(soap::Flags)
Q_DECLARE_OPERATORS_FOR_FLAGS(soap::InvokeOptions)
