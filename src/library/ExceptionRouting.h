#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace library {

// The application's handler for exceptions that escape event handlers. DBSync installs
// the error window's Translate here; until then a plain message box shows them.
using ExceptionHandler = std::function<void(std::exception_ptr)>;
void setExceptionHandler(ExceptionHandler handler);
bool hasExceptionHandler();

// Routes the exception being handled (call inside catch) to the application's handler.
// SilentAbort is dropped; nothing escapes, even when the handler itself throws.
void handleCurrentException() noexcept;

// Wraps an event handler so that whatever it throws reaches the application's handler:
//   connect(button, &QPushButton::clicked, this, library::guarded([this] { B_SairClick(); }));
template <typename F>
auto guarded(F &&f)
{
    return [f = std::forward<F>(f)](auto &&...args) mutable {
        try {
            if constexpr (std::is_invocable_v<F &, decltype(args)...>)
                f(std::forward<decltype(args)>(args)...);
            else
                f();
        } catch (...) {
            handleCurrentException();
        }
    };
}

} // namespace library
