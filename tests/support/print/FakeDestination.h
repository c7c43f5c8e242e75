#pragma once
// The one sheet destination of the tests, in memory, never near a printer.
// A test keeps a SheetLog and gives a Printer (or a window) the destination
// the log makes; the log outlives the destination and is what the test reads
// and steers:
// - the answer: printed (the default), queued or failed with a kind, a
//   message and a printer, for every hand-over or for the next few in turn;
// - the pace: held back until released, and a delay after that;
// - the time limit the destination claims (the program's by default);
// - the record: the text of every sheet handed over (taken as it arrives,
//   before any hold), how many hand-overs have returned, and whether the
//   destination is gone;
// - with RenderFor, each sheet is rendered to PDF as a printer would get it,
//   and one that cannot be rendered fails with the reason;
// - the job a taken sheet gets, and the news that following it tells (none
//   by default), told at once or only once released.
// The destination is asked on the printer's worker thread and the log read
// on the test's, so every member is guarded. A held hand-over gives up after
// HandOverWait, so a failing test cannot hang. A hold is a gate, not a
// count: Release() lets every held hand-over go, and the ones after it.

#include "SheetDestination.h"
#include "SheetRenderer.h"
#include "TestWaits.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>

namespace tumblepick::test {

class SheetLog
{
public:
    SheetLog();

    // A destination that hands its sheets to this log. Each call makes a new
    // one, all sharing the log.
    std::unique_ptr<SheetDestination> Destination() const;
    // A destination for a printer whose sheets a test never sends: it
    // fails whatever reaches it, with the reason that nothing is sent.
    static std::unique_ptr<SheetDestination> NothingSent();

    // The answer to every hand-over from now on.
    void Answer(HandOverKind kind, const QString& message = {}, const QString& printer = {});
    // Answers for the next hand-overs, in turn, before the standing one.
    void AnswerNext(const QList<HandOverResult>& answers);
    // The sheets it takes get job jobId, whose following tells news (of
    // kind None: nothing).
    void TakeAsJob(int jobId, JobNews news);
    // Following a job waits until Release() before it tells its news.
    void NewsLater();
    // Following a job looks, pausing as its control says, until the control
    // ends it (a stop or the deadline), and then tells news.
    void FollowUntilEnded(JobNews news);
    // Hand-overs wait from HoldBack() until Release(); Release() also lets a
    // following held by NewsLater() tell its news.
    void HoldBack();
    void Release();
    // How long each hand-over takes once it is let go.
    void SetDelay(std::chrono::milliseconds delay);
    // The time limit the destination claims; a held hand-over does not keep
    // to it.
    void SetTimeLimit(std::chrono::milliseconds limit);
    // Renders each sheet for the page and keeps the PDF.
    void RenderFor(const PageGeometry& page);

    // The text lines of every sheet handed over, in order.
    QList<QStringList> Sheets() const;
    int Calls() const;
    // Hand-overs that have returned their answer.
    int Finished() const;
    // Whether a destination of this log has been destroyed.
    bool Destroyed() const;
    // How many jobs have been followed, the job last followed, how many
    // followings FollowUntilEnded saw ended, and how long the last one took
    // from its start to its end (-1 before any ended).
    int Followed() const;
    int FollowedJob() const;
    int FollowingsEnded() const;
    qint64 LastFollowingMs() const;
    // The PDFs rendered so far (with RenderFor).
    QList<QByteArray> Pdfs() const;

    // Wait, without running an event loop, for at least count sheets or for
    // the destination's end; false when msecs passed first.
    bool WaitForCalls(int count, int msecs = HandOverWaitMs) const;
    bool WaitForDestroyed(int msecs = HandOverWaitMs) const;

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};

} // namespace tumblepick::test
