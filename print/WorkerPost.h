#pragma once
// Runs a piece of work on a thread of its own and hands what it made to a
// receiver on the receiver's thread, unless the receiver has gone by then.
// The receiver's owner drops the link before the receiver goes; a worker
// that finishes after that tells nobody. Nothing here waits for a worker:
// joining or detaching the thread is the caller's choice.

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

namespace tumblepick {

// Shared by a receiver's owner and its workers, so that either may outlive
// the other.
class ReceiverLink
{
public:
    // receiver must not be null.
    explicit ReceiverLink(QObject* receiver) : m_receiver(receiver) {}

    // From the receiver's thread: nothing is posted once this returns.
    void Drop()
    {
        const std::lock_guard lock(m_mutex);
        m_receiver = nullptr;
    }

    // From any thread: call runs on the receiver's thread, unless the link
    // has been dropped. Posting under the lock means the receiver cannot go
    // between the check and the post; a post that lands is dropped with it.
    void Post(std::function<void()> call)
    {
        const std::lock_guard lock(m_mutex);
        if (m_receiver)
            QMetaObject::invokeMethod(m_receiver, std::move(call), Qt::QueuedConnection);
    }

private:
    std::mutex m_mutex;
    QObject* m_receiver; // guarded by m_mutex; null once dropped
};

// Starts work() on a new thread; what it returns is then handed to
// deliver on the receiver's thread (deliver() when work returns nothing).
// Throws std::system_error when no thread could be started.
template <typename Work, typename Deliver>
std::thread RunThenPost(std::shared_ptr<ReceiverLink> link, Work work, Deliver deliver)
{
    return std::thread(
        [link = std::move(link), work = std::move(work), deliver = std::move(deliver)]() mutable {
            if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
                work();
                link->Post(std::move(deliver));
            } else {
                link->Post([deliver = std::move(deliver), result = work()]() mutable {
                    deliver(std::move(result));
                });
            }
        });
}

} // namespace tumblepick
