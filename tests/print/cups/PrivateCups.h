#pragma once
// A private CUPS scheduler for one test class, run by tests/support/private-cups
// in a temporary directory. It points this process's CUPS clients at it
// (CUPS_SERVER, and HOME and CUPS_SERVERROOT so that no user or machine
// setting leaks in), runs administration commands against it and lists the
// jobs its tumblesheet queue has received.

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace tumblepick::test {

class PrivateCups
{
public:
    PrivateCups();
    ~PrivateCups();

    // The reason a needed program is missing, naming its Debian package, or
    // an empty text when all are there.
    static QString MissingTools();

    // A scheduler started for a test class, or none with *why naming the
    // missing program or what failed.
    static std::unique_ptr<PrivateCups> Started(QString* why);

    bool Start();
    bool Stop();
    // What went wrong in the last call that failed.
    QString Error() const { return m_error; }

    QString Socket() const;
    // Sends signal to the running scheduler (SIGSTOP freezes it, SIGCONT
    // thaws it, SIGKILL ends it without a word); false when none runs.
    bool Signal(int signal);
    QString Dir() const { return m_dir.path(); }

    // Runs an administration command (cupsreject, cupsdisable, lpadmin ...)
    // against this scheduler; the arguments follow the program name.
    bool Admin(const QString& program, const QStringList& arguments);
    // Runs a client command and returns its output.
    QString Query(const QString& program, const QStringList& arguments);

    // The job files delivered so far, sorted by job number.
    QStringList Jobs() const;
    // Removes the delivered job files. A scheduler that was killed may hand
    // out a job number again, and its file would replace the old one's.
    void ForgetJobs();
    // Waits until at least count jobs have arrived or msecs have passed.
    bool WaitForJobs(int count, int msecs) const;

    // A delivered job read back through the tests' PDF reader
    // (PdfReadBack.h): its text as laid out, and the "Page size" of its
    // information; empty with Error() on failure.
    QString JobText(const QString& job);
    QString JobPageSize(const QString& job);

private:
    bool Run(const QString& program, const QStringList& arguments, QString* output);

    QTemporaryDir m_dir;
    bool m_running = false;
    QString m_error;
};

} // namespace tumblepick::test
