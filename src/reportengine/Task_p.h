#pragma once

// Internal: a minimal recursive coroutine task, so that nested layout routines can
// suspend the whole generation when a page is complete and resume it later from the
// event loop, without threads.

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace reportengine::detail {

class Task
{
public:
    struct promise_type
    {
        std::coroutine_handle<> continuation; // the awaiting coroutine, if any
        std::exception_ptr error;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter
        {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept
            {
                const auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task &&other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task &operator=(Task &&other) noexcept
    {
        if (this != &other) {
            if (m_handle)
                m_handle.destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Task(const Task &) = delete;
    ~Task()
    {
        if (m_handle)
            m_handle.destroy();
    }

    // Awaiting a task runs it to its end (or to a suspension of the whole chain).
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept
    {
        m_handle.promise().continuation = awaiting;
        return m_handle;
    }
    void await_resume()
    {
        if (m_handle.promise().error)
            std::rethrow_exception(m_handle.promise().error);
    }

    Handle handle() const { return m_handle; }
    bool done() const { return !m_handle || m_handle.done(); }
    std::exception_ptr error() const { return m_handle ? m_handle.promise().error : nullptr; }

private:
    explicit Task(Handle h) : m_handle(h) {}
    Handle m_handle;
};

// Awaits a task when there is one and nothing otherwise, so that work which rarely needs
// to suspend costs no coroutine frame when it does not.
class MaybeTask
{
public:
    MaybeTask() = default;
    MaybeTask(Task task) : m_task(std::move(task)) {}

    bool await_ready() const noexcept { return !m_task; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept
    {
        return m_task->await_suspend(awaiting);
    }
    void await_resume()
    {
        if (m_task)
            m_task->await_resume();
    }

private:
    std::optional<Task> m_task;
};

// Suspends the whole chain of awaiting tasks; whoever drives the chain resumes it at
// *resumePoint.
struct SuspendChain
{
    std::coroutine_handle<> *resumePoint;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) noexcept { *resumePoint = h; }
    void await_resume() const noexcept {}
};

} // namespace reportengine::detail
