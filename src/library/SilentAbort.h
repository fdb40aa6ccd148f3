#pragma once

#include <exception>

namespace library {

// Ends a user action without a message: the application's handler drops it.
class SilentAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "SilentAbort"; }
};

} // namespace library
