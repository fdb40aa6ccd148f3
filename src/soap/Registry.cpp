#include "soap/Registry.h"

namespace soap {

Registry::Registry() = default;
Registry::~Registry() = default;

// A function-local static, created on first call with thread-safe initialization.
Registry &Registry::global()
{
    static Registry registry;
    return registry;
}

} // namespace soap
