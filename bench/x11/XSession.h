#pragma once
// A private desktop for the window benchmarks: an Xvfb server at 96 dpi with
// the openbox window manager and a D-Bus session bus, started by the
// benchmark itself on a display it chooses (-displayfd), and the processes
// started on it. It measures nothing; WindowWatch does.

#include <string>
#include <sys/types.h>
#include <vector>

namespace bench {

class XSession
{
public:
    // An X server with one screen of this many pixels.
    XSession(int width, int height);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts the private CUPS scheduler of the tests (its default queue keeps
    // every job as a file) and points the programs started later at it.
    void StartPrinter(const std::string& privateCups);

    const std::string& Display() const { return m_display; }
    // The session's own folder (the desktop's home, its runtime folder and
    // the logs), removed when the session ends.
    const std::string& Folder() const { return m_tmp; }

    // Starts a program on the desktop in its own session; returns its pid.
    pid_t Spawn(const std::vector<std::string>& argv, const std::string& logName);
    // Waits for a program started by Spawn to end; its exit status, or -1.
    int Wait(pid_t pid, double timeoutSeconds);
    // Ends a program started by Spawn (its process group) when still running.
    void End(pid_t pid);

    // Stops the scheduler, the desktop and every program still running on
    // it, and removes the session's folder; once only. The destructor calls
    // it, and so does the process's exit: Xlib ends the process with exit()
    // when the X server goes away, and no destructor runs then.
    void Close();

private:
    // Starts the server, the bus and the window manager.
    void Open(int width, int height);
    std::vector<std::string> Environment() const;

    std::string m_tmp;
    std::string m_display;
    std::string m_bus;
    std::string m_cupsDir;
    std::string m_cupsServer;
    std::string m_privateCups;
    std::vector<pid_t> m_daemons;
    bool m_keepFolder = false; // TUMBLEPICK_BENCH_KEEP: the logs stay for reading
    bool m_closed = false;
};

} // namespace bench
