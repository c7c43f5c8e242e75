#include "JobFollowing.h"

#include <QMetaObject>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace tumblepick {

// Shared by the owner and every follower thread, so either may outlive the
// other; the receiver is null once the owner has gone.
struct JobFollowing::Shared
{
    mutable std::mutex mutex;
    QObject* receiver = nullptr; // guarded by mutex
    std::function<void(const JobNews&)> tell;
    std::list<std::shared_ptr<FollowControl>> controls; // guarded by mutex
};

namespace {

JobNews AskDestination(SheetDestination& destination, const HandOverResult& accepted,
                       const FollowControl& control)
{
    try {
        return destination.FollowJob(accepted, control);
    } catch (...) {
        // A destination that fails while following simply has no news.
        return {};
    }
}

} // namespace

JobFollowing::JobFollowing(QObject* receiver, std::function<void(const JobNews&)> tell)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->receiver = receiver;
    m_shared->tell = std::move(tell);
}

JobFollowing::~JobFollowing()
{
    const std::lock_guard lock(m_shared->mutex);
    m_shared->receiver = nullptr;
    for (const auto& control : m_shared->controls) {
        control->Stop();
    }
}

void JobFollowing::SetLimits(std::chrono::milliseconds followFor, std::chrono::milliseconds pause)
{
    m_followFor = followFor;
    m_pause = pause;
}

void JobFollowing::Follow(const std::shared_ptr<SheetDestination>& destination,
                          const HandOverResult& accepted)
{
    if (accepted.jobId <= 0 || accepted.IsFailure()) {
        return;
    }
    auto control =
        std::make_shared<FollowControl>(FollowControl::Clock::now() + m_followFor, m_pause);
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->controls.push_back(control);
    }
    const auto follow = [shared = m_shared, destination, accepted, control] {
        const JobNews news = AskDestination(*destination, accepted, *control);
        const std::lock_guard lock(shared->mutex);
        shared->controls.remove(control);
        // News comes only while the owner is there; a post that lands after
        // the receiver has gone is dropped with it.
        if (QObject* receiver = shared->receiver; receiver && news.IsNews()) {
            QMetaObject::invokeMethod(
                receiver, [tell = shared->tell, news] { tell(news); }, Qt::QueuedConnection);
        }
    };
    try {
        // Detached: the thread keeps its own share of what it uses, and
        // nobody ever waits for it.
        std::thread(follow).detach();
    } catch (const std::system_error&) {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->controls.remove(control);
    }
}

int JobFollowing::Following() const
{
    const std::lock_guard lock(m_shared->mutex);
    return static_cast<int>(m_shared->controls.size());
}

} // namespace tumblepick
