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

    // Starts a program on the desktop in its own session; returns its pid.
    pid_t Spawn(const std::vector<std::string>& argv, const std::string& logName);
    // Waits for a program started by Spawn to end; its exit status, or -1.
    int Wait(pid_t pid, double timeoutSeconds);
    // Ends a program started by Spawn (its process group) when still running.
    void End(pid_t pid);

private:
    std::vector<std::string> Environment() const;

    std::string m_tmp;
    std::string m_display;
    std::string m_bus;
    std::string m_cupsDir;
    std::string m_cupsServer;
    std::string m_privateCups;
    std::vector<pid_t> m_daemons;
};

} // namespace bench
