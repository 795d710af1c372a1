/*
 * Drives tasks on the main thread: other threads only post replies to the mailbox, and Resume runs
 * those and then each task whose wait is over. A task's outcome is shared with whoever holds the
 * Task, so it outlives the coroutine that Free destroys.
 */
#include "engine/scene/task.h"

#include <mutex>

#include "engine/core/log.h"
#include "engine/scene/fault.h"

namespace engine {
namespace {

struct TaskEnded : std::runtime_error {
    TaskEnded() : std::runtime_error("the task ended with its component") {}
};

bool IsOrphaned(const detail::TaskPromiseBase& promise) {
    // A task without an owner is never orphaned and runs until it ends or all tasks are ended.
    return promise.owner && promise.owner->IsDestroyed();
}

void Free(detail::TaskPromiseBase& promise) {
    if (!promise.outcome->done) {
        // Whoever still awaits the task sees it as over and gets this error; marking it observed
        // keeps the cut-off out of the log.
        promise.outcome->error = std::make_exception_ptr(TaskEnded());
        promise.outcome->done = promise.outcome->observed = true;
    }
    promise.coroutine.destroy();
}

}  // namespace

detail::TaskOutcome::~TaskOutcome() {
    if (!error || observed) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::runtime_error& failure) {
        Log("A background task ended early: {}", failure.what());
    } catch (const std::exception& fault) {
        ReportFault(typeid(Tasks), fault);
    }
}

class Tasks::Mailbox {
public:
    void Post(std::function<void()> reply) {
        const std::lock_guard lock(m_Mutex);
        m_Replies.push_back(std::move(reply));
    }

    std::vector<std::function<void()>> Take() {
        const std::lock_guard lock(m_Mutex);
        // Swapped out under the lock, so the replies run without it and other threads can go on
        // posting.
        return std::exchange(m_Replies, {});
    }

private:
    std::mutex m_Mutex;
    std::vector<std::function<void()>> m_Replies;
};

Tasks::Tasks() : m_Mailbox(std::make_shared<Mailbox>()) {
    SharedScope::BeforeEnd([] { Shared<Tasks>().EndAll(); });
}

Tasks::~Tasks() {
    EndAll();
}

void Tasks::EndAll() {
    for (auto* promise : std::exchange(m_Promises, {})) Free(*promise);
}

std::function<void(std::function<void()>)> Tasks::ExpectReply() {
    ++m_Expected;
    // The callback shares ownership of the mailbox, so a reply that comes after Tasks is gone
    // still has somewhere to land.
    return [mailbox = m_Mailbox](std::function<void()> reply) { mailbox->Post(std::move(reply)); };
}

void Tasks::Resume() {
    if (m_Expected > 0) {
        for (const auto& reply : m_Mailbox->Take()) {
            --m_Expected;
            Guarded(*this, reply);
            // Tasks move on after each reply, before the next one can change what they waited for.
            ResumeReady();
        }
    }
    ResumeReady();
    Sweep();
}

void Tasks::ResumeReady() {
    // One task's end may be what an earlier one waits for, so go round until nothing moves.
    for (bool again = true; std::exchange(again, false);) {
        // By index, since a resumed task may start another, which adds to this list.
        for (std::size_t i = 0; i < m_Promises.size(); ++i) {
            auto& promise = *m_Promises[i];
            if (promise.outcome->done || IsOrphaned(promise) || !promise.waitingFor->IsOver()) continue;
            promise.coroutine.resume();
            again = true;
        }
    }
}

void Tasks::Sweep() {
    std::erase_if(m_Promises, [](auto* promise) {
        if (!promise->outcome->done && !IsOrphaned(*promise)) return false;
        Free(*promise);
        return true;
    });
}

}  // namespace engine
