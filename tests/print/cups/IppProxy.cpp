/*
 * Runs the proxy program as a child process and follows it through the lines it prints. Start
 * blocks until the line "ready" shows up, and Lines gathers the output both for that wait and for
 * later callers.
 */
#include "IppProxy.h"

#include <QElapsedTimer>

namespace tumblepick::test {
namespace {

// Long enough for the slowest case on a loaded machine, short enough that a
// proxy left behind goes soon.
constexpr int ProxySeconds = 90;

} // namespace

IppProxy::IppProxy(QString listen, QString target)
    : m_listen(std::move(listen)), m_target(std::move(target))
{
}

IppProxy::~IppProxy()
{
    Stop();
}

bool IppProxy::Start(const QString& fault, const QString& where)
{
    // A "ready" left from an earlier run would end the wait below at once.
    m_lines.clear();
    m_process.start(QStringLiteral(TUMBLEPICK_IPP_PROXY),
                    {m_listen, m_target, fault, where, QString::number(ProxySeconds)});
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("ipp-proxy did not start: ") + m_process.errorString();
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (!Lines().contains(QStringLiteral("ready"))) {
        if (clock.elapsed() > 10000 || m_process.state() == QProcess::NotRunning) {
            m_error = QStringLiteral("ipp-proxy never listened: ") +
                      QString::fromLocal8Bit(m_process.readAllStandardError());
            return false;
        }
        m_process.waitForReadyRead(100);
    }
    return true;
}

void IppProxy::Stop()
{
    if (m_process.state() == QProcess::NotRunning) {
        return;
    }
    m_process.terminate();
    // A child still running 5 seconds after the polite request is killed.
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QStringList IppProxy::Lines()
{
    // With no event loop running, this call is what takes in new output. A half-written line stays
    // buffered until its newline arrives.
    m_process.waitForReadyRead(0);
    while (m_process.canReadLine()) {
        m_lines.append(QString::fromUtf8(m_process.readLine()).trimmed());
    }
    return m_lines;
}

} // namespace tumblepick::test
