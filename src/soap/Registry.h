#pragma once

#include "soap/InvocationRegistry.h"
#include "soap/TypeRegistry.h"

namespace soap {

// The runtime's two registries side by side. The process has one pair (global()), filled
// while the library loads; tests and benchmarks make fresh ones.
class Registry
{
public:
    Registry();
    ~Registry();
    Registry(const Registry &) = delete;
    Registry &operator=(const Registry &) = delete;

    InvocationRegistry &invocation() { return m_invocation; }
    const InvocationRegistry &invocation() const { return m_invocation; }
    TypeRegistry &types() { return m_types; }
    const TypeRegistry &types() const { return m_types; }

    // The process-wide registries; they live until the library is unloaded.
    static Registry &global();

private:
    InvocationRegistry m_invocation;
    TypeRegistry m_types;
};

} // namespace soap
