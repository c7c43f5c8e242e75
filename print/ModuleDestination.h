#pragma once
// A destination that lives in a module (a shared library) loaded on the first
// hand-over, on the printer's worker thread, so that the program starts
// without the module and whatever it links. The module exports a C function,
// the factory, that returns a new destination; every hand-over is passed on to
// it. A module that cannot be loaded fails the hand-over with the reason, and
// the next hand-over tries again. The module is never unloaded.

#include "SheetDestination.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class QLibrary;

namespace tumblepick {

class ModuleDestination : public SheetDestination
{
public:
    // file is the module's path; factory the name of the function it
    // exports, of type SheetDestination* ().
    ModuleDestination(QString file, QByteArray factory);
    ~ModuleDestination() override;

    HandOverResult HandOver(const PrinterDocument& document) override;
    // The loaded destination's limit; before the first hand-over has loaded
    // it, the usual limit, which the module's destination keeps.
    std::chrono::milliseconds TimeLimit() const override;
    // Passed on to the module's destination without holding up hand-overs.
    JobNews FollowJob(const HandOverResult& accepted, const FollowControl& control) override;
    // Passed on to the module's destination, also when it is still being
    // loaded for the hand-over under way.
    void Abandon() override;

private:
    // The module's destination, loading it when needed; null with the
    // reason in why when it cannot be had.
    SheetDestination* Loaded(QString& why);

    QString m_file;
    QByteArray m_factory;
    std::mutex m_mutex; // hand-overs from a Printer's successive workers
    // Read on the Printer's thread, which never waits for a hand-over.
    std::atomic<std::int64_t> m_timeLimitMs{HandOverTimeLimit.count()};
    std::unique_ptr<QLibrary> m_library;
    std::unique_ptr<SheetDestination> m_destination;
    // The same destination, for Abandon, which must not wait for m_mutex;
    // set before m_abandoned is read, so that one of the two sides sees the
    // other.
    std::atomic<SheetDestination*> m_loaded{nullptr};
    std::atomic<bool> m_abandoned{false};
};

} // namespace tumblepick
