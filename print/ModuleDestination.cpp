#include "ModuleDestination.h"

#include <QLibrary>

namespace tumblepick {

ModuleDestination::ModuleDestination(QString file, QByteArray factory)
    : m_file(std::move(file)), m_factory(std::move(factory))
{
}

// The destination goes before the library object; the library stays loaded,
// as code of it may still be running on a worker that was left to finish.
ModuleDestination::~ModuleDestination()
{
    m_loaded = nullptr;
    m_destination.reset();
}

SheetDestination* ModuleDestination::Loaded(QString& why)
{
    if (m_destination) {
        return m_destination.get();
    }
    if (!m_library) {
        m_library = std::make_unique<QLibrary>(m_file);
    }
    using Factory = SheetDestination* (*)();
    const auto factory = reinterpret_cast<Factory>(m_library->resolve(m_factory.constData()));
    if (!factory) {
        why = m_library->errorString();
        m_library.reset();
        return nullptr;
    }
    m_destination.reset(factory());
    if (!m_destination) {
        why = QStringLiteral("it made no destination");
        return nullptr;
    }
    m_timeLimitMs = m_destination->TimeLimit().count();
    m_loaded = m_destination.get();
    return m_destination.get();
}

std::chrono::milliseconds ModuleDestination::TimeLimit() const
{
    return std::chrono::milliseconds(m_timeLimitMs.load());
}

HandOverResult ModuleDestination::HandOver(const PrinterDocument& document)
{
    const std::lock_guard lock(m_mutex);
    QString why;
    SheetDestination* destination = Loaded(why);
    if (!destination) {
        return {HandOverKind::Unexpected,
                QStringLiteral("The program's printing module %1 could not be loaded (%2). "
                               "Install the program again.")
                    .arg(m_file, why)};
    }
    // Given up on while the module was being loaded: the hand-over is
    // abandoned before it starts.
    if (m_abandoned) {
        destination->Abandon();
    }
    return destination->HandOver(document);
}

JobNews ModuleDestination::FollowJob(const HandOverResult& accepted, const FollowControl& control)
{
    SheetDestination* destination = nullptr;
    {
        // Only a sheet the module's destination took has a job to follow, so
        // it is loaded by now; it stays until this object goes.
        const std::lock_guard lock(m_mutex);
        destination = m_destination.get();
    }
    return destination ? destination->FollowJob(accepted, control) : JobNews{};
}

void ModuleDestination::Abandon()
{
    m_abandoned = true;
    if (SheetDestination* destination = m_loaded.load()) {
        destination->Abandon();
    }
}

} // namespace tumblepick
