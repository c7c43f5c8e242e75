#include "JobFollowing.h"

#include "WorkerPost.h"

#include <list>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace tumblepick {

// Shared by the owner and every follower thread, so either may outlive the
// other; the link is dropped once the owner has gone.
struct JobFollowing::Shared
{
    std::shared_ptr<ReceiverLink> link;
    std::function<void(const JobNews&)> tell;
    mutable std::mutex mutex;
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
    m_shared->link = std::make_shared<ReceiverLink>(receiver);
    m_shared->tell = std::move(tell);
}

JobFollowing::~JobFollowing()
{
    // News comes only while the owner is there.
    m_shared->link->Drop();
    const std::lock_guard lock(m_shared->mutex);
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
        return news;
    };
    const auto tell = [tell = m_shared->tell](const JobNews& news) {
        if (news.IsNews())
            tell(news);
    };
    try {
        // Detached: the thread keeps its own share of what it uses, and
        // nobody ever waits for it.
        RunThenPost(m_shared->link, follow, tell).detach();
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
