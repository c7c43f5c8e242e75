/*
 * Starts and stops a scheduler through an outside script and runs client tools against its socket,
 * with everything kept under one temporary directory. Start has to succeed first, because it also
 * points this process's own environment at that socket. Start, Stop, Admin and Query go through
 * Run, which builds a separate environment for each child and turns failures into m_error.
 * Delivered jobs are not asked of the scheduler but read as PDF files from the jobs folder.
 * m_running records whether the destructor still has a scheduler to stop.
 */
#include "PrivateCups.h"

#include "PdfReadBack.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <optional>
#include <sys/types.h>

namespace tumblepick::test {
namespace {

const QStringList SbinFolders{QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                              QStringLiteral("/usr/bin"), QStringLiteral("/bin")};

// Searches PATH first and the fixed folders second, since an ordinary user's PATH often lacks the
// sbin folders. The result is empty when neither search finds the tool.
QString FindTool(const QString& name)
{
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QStandardPaths::findExecutable(name, SbinFolders) : found;
}

} // namespace

// A short path: the domain socket's name must fit in 107 bytes.
PrivateCups::PrivateCups() : m_dir(QStringLiteral("/tmp/tumblepick-cups-XXXXXX")) {}

PrivateCups::~PrivateCups()
{
    // This body runs before m_dir is destroyed, so the script still finds its directory when it is
    // told to stop.
    if (m_running) {
        Stop();
    }
}

QString PrivateCups::MissingTools()
{
    const QList<std::pair<QString, QString>> tools{
        {QStringLiteral("cupsd"), QStringLiteral("cups (cups-daemon)")},
        {QStringLiteral("lpadmin"), QStringLiteral("cups-client")},
        {QStringLiteral("lpstat"), QStringLiteral("cups-client")},
        {QStringLiteral("cupsreject"), QStringLiteral("cups-client")},
        {QStringLiteral("pdftotext"), QStringLiteral("poppler-utils")},
        {QStringLiteral("pdfinfo"), QStringLiteral("poppler-utils")},
    };
    for (const auto& [tool, package] : tools) {
        if (FindTool(tool).isEmpty()) {
            return QStringLiteral("%1 is missing: install the Debian package %2")
                .arg(tool, package);
        }
    }
    return QString();
}

std::unique_ptr<PrivateCups> PrivateCups::Started(QString* why)
{
    *why = MissingTools();
    if (!why->isEmpty()) {
        return nullptr;
    }
    auto cups = std::make_unique<PrivateCups>();
    // The reason is copied out before the object goes. Its destructor then stops a scheduler that
    // came up but failed the later check in Start.
    if (!cups->Start()) {
        *why = cups->Error();
        return nullptr;
    }
    return cups;
}

QString PrivateCups::Socket() const
{
    return m_dir.filePath(QStringLiteral("cups.sock"));
}

bool PrivateCups::Start()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary directory: ") + m_dir.errorString();
        return false;
    }
    QString output;
    if (!Run(QStringLiteral(TUMBLEPICK_PRIVATE_CUPS), {QStringLiteral("start"), Dir()}, &output)) {
        return false;
    }
    // Set before the output is checked, so that a scheduler whose script printed something
    // unexpected is still stopped by the destructor.
    m_running = true;
    const QString expected = QStringLiteral("CUPS_SERVER=") + Socket();
    if (output.trimmed() != expected) {
        m_error = QStringLiteral("private-cups printed \"%1\", not \"%2\"")
                      .arg(output.trimmed(), expected);
        return false;
    }
    // Every CUPS client in this process, each worker thread included, talks to
    // this scheduler and to nothing of the user's or the machine's.
    qputenv("CUPS_SERVER", Socket().toLocal8Bit());
    qputenv("CUPS_SERVERROOT", m_dir.filePath(QStringLiteral("client")).toLocal8Bit());
    qputenv("HOME", m_dir.filePath(QStringLiteral("home")).toLocal8Bit());
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    return true;
}

bool PrivateCups::Stop()
{
    QString output;
    if (!Run(QStringLiteral(TUMBLEPICK_PRIVATE_CUPS), {QStringLiteral("stop"), Dir()}, &output)) {
        return false;
    }
    // Reached only after the script succeeded. After a failed stop the flag stays true, and the
    // destructor tries once more.
    m_running = false;
    return true;
}

bool PrivateCups::Signal(int signal)
{
    QFile pidFile(m_dir.filePath(QStringLiteral("cupsd.pid")));
    if (!pidFile.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("no scheduler runs: ") + pidFile.errorString();
        return false;
    }
    const pid_t pid = static_cast<pid_t>(pidFile.readAll().trimmed().toLongLong());
    // Empty or unreadable text converts to 0, and kill() takes 0 as the caller's whole process
    // group and negative numbers as other groups, so only a positive number may get through.
    if (pid <= 0 || ::kill(pid, signal) != 0) {
        m_error = QStringLiteral("the scheduler (%1) could not be signalled").arg(pid);
        return false;
    }
    return true;
}

bool PrivateCups::Admin(const QString& program, const QStringList& arguments)
{
    QString output;
    // The -h option goes ahead of the caller's arguments and names the private socket. A tool that
    // was not found gives an empty program name, which Run reports as a failure.
    return Run(FindTool(program), QStringList{QStringLiteral("-h"), Socket()} + arguments, &output);
}

QString PrivateCups::Query(const QString& program, const QStringList& arguments)
{
    QString output;
    // The result of Run is dropped on purpose of the return type: a command that exits with an
    // error still yields what it printed, while one that never finished yields an empty text.
    Run(FindTool(program), QStringList{QStringLiteral("-h"), Socket()} + arguments, &output);
    return output;
}

QStringList PrivateCups::Jobs() const
{
    QStringList jobs = QDir(m_dir.filePath(QStringLiteral("jobs")))
                           .entryList({QStringLiteral("*.pdf")}, QDir::Files);
    // By job number: a collator's numeric mode is lost in the C locale,
    // where "10.pdf" would come before "9.pdf".
    std::sort(jobs.begin(), jobs.end(), [](const QString& a, const QString& b) {
        // The number is the part before the first dot, so "12.pdf" sorts as 12. A name that is not
        // a number counts as 0 and comes first.
        return QFileInfo(a).baseName().toInt() < QFileInfo(b).baseName().toInt();
    });
    return jobs;
}

void PrivateCups::ForgetJobs()
{
    QDir jobs(m_dir.filePath(QStringLiteral("jobs")));
    for (const QString& job : Jobs()) {
        jobs.remove(job);
    }
}

bool PrivateCups::WaitForJobs(int count, int msecs) const
{
    QElapsedTimer clock;
    clock.start();
    // The jobs are counted before the clock is looked at, so even a wait of 0 ms checks once. The
    // sleep blocks the calling thread without handling events, and the wait can overrun msecs by
    // about one 50 ms step.
    while (Jobs().size() < count) {
        if (clock.elapsed() > msecs) {
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

QString PrivateCups::JobText(const QString& job)
{
    const std::optional<QByteArray> pdf =
        ReadPdfFile(m_dir.filePath(QStringLiteral("jobs/") + job), &m_error);
    // Text is extracted only if the file could be read, so m_error keeps the first failure.
    const std::optional<QString> text = pdf ? ReadPdfLayoutText(*pdf, &m_error) : std::nullopt;
    return text.value_or(QString());
}

QString PrivateCups::JobPageSize(const QString& job)
{
    const std::optional<QByteArray> pdf =
        ReadPdfFile(m_dir.filePath(QStringLiteral("jobs/") + job), &m_error);
    const std::optional<QString> size =
        pdf ? ReadPdfInfo(*pdf, QStringLiteral("Page size"), &m_error) : std::nullopt;
    return size.value_or(QString());
}

bool PrivateCups::Run(const QString& program, const QStringList& arguments, QString* output)
{
    QProcess process;
    // A copy of this process's environment, changed for the child alone. The script's first start
    // needs these values too, and at that point Start has not yet set them for the process.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("CUPS_SERVERROOT"), m_dir.filePath(QStringLiteral("client")));
    environment.insert(QStringLiteral("CUPS_SERVER"), Socket());
    environment.remove(QStringLiteral("LPDEST"));
    environment.remove(QStringLiteral("PRINTER"));
    // Should this test die without stopping its scheduler, the scheduler
    // stops by itself.
    environment.insert(QStringLiteral("PRIVATE_CUPS_WATCH_PID"),
                       QString::number(QCoreApplication::applicationPid()));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const QString command =
        QFileInfo(program).fileName() + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    // Also false straight away when the program could not be started, in which case the kill below
    // has nothing to do.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(5000);
        m_error = QStringLiteral("%1 did not finish: %2").arg(command, process.errorString());
        return false;
    }
    *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    // The output was stored above, before this check, which is how Query can return the text of a
    // failed command. The exit status is tested as well because the exit code means nothing after
    // a crash.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_error = QStringLiteral("%1 failed (%2): %3")
                      .arg(command)
                      .arg(process.exitCode())
                      .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

} // namespace tumblepick::test
