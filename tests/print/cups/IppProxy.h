#pragma once
// tests/support/ipp-proxy run for one test case: a stand-in for the
// scheduler's socket that passes everything on to the private scheduler until
// its fault point, then stalls or cuts that connection, or from there on
// passes every answer a byte at a time or late. It stops by itself after a
// while, should a test forget it.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tumblepick::test {

class IppProxy
{
public:
    // The proxy listens on listen and forwards to target.
    IppProxy(QString listen, QString target);
    ~IppProxy();

    // fault is "stall", "cut", "trickle" or "slow:SECONDS"; where is
    // "connect", "answer:OP" or
    // "after:OP" (see the script). Returns once the proxy listens.
    bool Start(const QString& fault, const QString& where);
    void Stop();
    QString Error() const { return m_error; }

    // What the proxy said so far: "request N OP" and "fault WHERE" lines.
    QStringList Lines();
    bool Fired() { return !Lines().filter(QStringLiteral("fault ")).isEmpty(); }

private:
    QString m_listen;
    QString m_target;
    QProcess m_process;
    QStringList m_lines;
    QString m_error;
};

} // namespace tumblepick::test
