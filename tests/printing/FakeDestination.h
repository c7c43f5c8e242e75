#pragma once
// A sheet destination for tests: it records every sheet it is handed, answers
// with scripted outcomes and can be held shut, so a hand-over stays in flight
// for as long as a test wants. Its state is shared with the test, which keeps
// it after the Printer has taken the destination.

#include "SheetDestination.h"

#include <QList>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace tumblepick::test {

struct FakeDestinationState
{
    std::mutex mutex;
    std::condition_variable changed;
    bool open = true;                   // a hand-over waits while this is false
    std::chrono::milliseconds delay{0}; // and then takes this long
    QList<HandOverResult> answers;      // taken in order; Printed when none is left
    QList<QStringList> sheets;          // the text of every sheet handed over
    int finished = 0;                   // hand-overs that have returned
    bool destroyed = false;             // the destination itself is gone

    void SetOpen(bool isOpen)
    {
        {
            const std::lock_guard lock(mutex);
            open = isOpen;
        }
        changed.notify_all();
    }
    int Calls()
    {
        const std::lock_guard lock(mutex);
        return static_cast<int>(sheets.size());
    }
    // Waits until pred holds or msecs have passed; returns whether it holds.
    template <typename Pred> bool WaitFor(int msecs, Pred pred)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::milliseconds(msecs), pred);
    }
};

class FakeDestination : public SheetDestination
{
public:
    explicit FakeDestination(std::shared_ptr<FakeDestinationState> state)
        : m_state(std::move(state))
    {
    }
    ~FakeDestination() override
    {
        {
            const std::lock_guard lock(m_state->mutex);
            m_state->destroyed = true;
        }
        m_state->changed.notify_all();
    }

    HandOverResult HandOver(const PrinterDocument& document) override
    {
        std::unique_lock lock(m_state->mutex);
        m_state->sheets.append(document.TextLines());
        m_state->changed.notify_all();
        m_state->changed.wait(lock, [this] { return m_state->open; });
        const auto delay = m_state->delay;
        HandOverResult answer = m_state->answers.isEmpty()
                                    ? HandOverResult{HandOverKind::Printed, {}}
                                    : m_state->answers.takeFirst();
        lock.unlock();
        std::this_thread::sleep_for(delay);
        lock.lock();
        ++m_state->finished;
        m_state->changed.notify_all();
        return answer;
    }

private:
    std::shared_ptr<FakeDestinationState> m_state;
};

} // namespace tumblepick::test
