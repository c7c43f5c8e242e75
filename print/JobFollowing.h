#pragma once
// Follows the jobs a destination made for sheets it took, each on a thread
// of its own, for a bounded time, and hands the one piece of news about a job
// (if any) to a callback on the owner's thread. Destroying it ends every
// following at once and waits for none: a follower still in a request leaves
// it at its next look, on its own, and tells nobody.

#include "HandOverResult.h"
#include "JobNews.h"
#include "SheetDestination.h"

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

namespace tumblepick {

class JobFollowing
{
public:
    // tell runs on receiver's thread; neither may be null.
    JobFollowing(QObject* receiver, std::function<void(const JobNews&)> tell);
    ~JobFollowing();
    JobFollowing(const JobFollowing&) = delete;
    JobFollowing& operator=(const JobFollowing&) = delete;

    // How long a job is followed at most, and the pause between two looks.
    void SetLimits(std::chrono::milliseconds followFor, std::chrono::milliseconds pause);

    // Follows accepted.jobId through the destination that made it; a result
    // without a job is not followed.
    void Follow(const std::shared_ptr<SheetDestination>& destination,
                const HandOverResult& accepted);

    // Jobs still followed (for tests).
    int Following() const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::chrono::milliseconds m_followFor{std::chrono::minutes(2)};
    std::chrono::milliseconds m_pause{std::chrono::seconds(1)};
};

} // namespace tumblepick
