// Starts and stops the private desktop of the window benchmarks.

#include "XSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace bench {

namespace {

// Every process group the benchmark started, so that a benchmark stopped by
// a signal ends them too instead of leaving an X server behind.
constexpr int MaxGroups = 64;
volatile sig_atomic_t g_groupCount = 0;
pid_t g_groups[MaxGroups];

// The session's folder, for a signal to remove once it is written out in
// full; not when it is kept or there is none. A handler may only call what
// is safe in one, so the folder is removed by rm, started once the
// processes have had a moment to end.
char g_folderToRemove[4096] = {};
volatile sig_atomic_t g_folderWritten = 0;
// The private CUPS scheduler, when one runs. It is no child of the
// benchmark: its watcher would stop it a second later, but it needs the
// session's folder to, so a signal stops the scheduler itself.
volatile sig_atomic_t g_scheduler = 0;

void EndGroupsAndLeave(int signal)
{
    for (sig_atomic_t i = 0; i < g_groupCount; ++i)
        if (g_groups[i] > 0)
            kill(-g_groups[i], SIGTERM);
    if (g_scheduler > 0)
        kill(g_scheduler, SIGTERM);
    if (g_folderWritten != 0 && fork() == 0) {
        const timespec moment{1, 0};
        nanosleep(&moment, nullptr);
        char rm[] = "/bin/rm";
        char options[] = "-rf";
        char end[] = "--";
        char* argv[] = {rm, options, end, g_folderToRemove, nullptr};
        char* envp[] = {nullptr};
        execve(rm, argv, envp);
        _exit(127);
    }
    _exit(128 + signal);
}

void Remember(pid_t pid)
{
    for (sig_atomic_t i = 0; i < g_groupCount; ++i) {
        if (g_groups[i] <= 0) {
            g_groups[i] = pid;
            return;
        }
    }
    if (g_groupCount < MaxGroups) {
        g_groups[g_groupCount] = pid;
        g_groupCount = g_groupCount + 1;
    }
}

void Forget(pid_t pid)
{
    for (sig_atomic_t i = 0; i < g_groupCount; ++i)
        if (g_groups[i] == pid)
            g_groups[i] = 0;
}

// The session that is open, closed at exit as well as by its destructor.
XSession* g_open = nullptr;

void CloseOpenSession()
{
    if (g_open != nullptr)
        g_open->Close();
}

const char* const OpenboxRc = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy><center>no</center></placement>
  <theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout><keepBorder>yes</keepBorder>
    <animateIconify>no</animateIconify></theme>
  <desktops><number>1</number></desktops>
  <margins><top>0</top><bottom>0</bottom><left>0</left><right>0</right></margins>
  <keyboard/>
  <mouse/>
  <applications/>
</openbox_config>
)";

// Reads one line a starting daemon writes to the pipe it was given.
std::string ReadLine(int fd, int timeoutMs, const char* what)
{
    std::string line;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (line.empty() || line.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0)
            throw std::runtime_error(std::string("no answer from ") + what);
        char buffer[256];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            throw std::runtime_error(std::string(what) + " ended before it answered");
        line.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

pid_t Launch(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             const std::string& cwd, const std::string& log, int keepFd = -1)
{
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        setsid();
        const int devnull = open("/dev/null", O_RDONLY);
        dup2(devnull, 0);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keepFd)
                close(fd);
        if (chdir(cwd.c_str()) != 0)
            _exit(126);
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    Remember(pid);
    return pid;
}

std::string Which(const std::string& name)
{
    for (const char* dir : {"/usr/bin", "/usr/sbin", "/bin", "/sbin"}) {
        const std::string path = std::string(dir) + "/" + name;
        if (access(path.c_str(), X_OK) == 0)
            return path;
    }
    throw std::runtime_error(name + " is missing (see debian/control's Build-Depends)");
}

void Stop(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(-pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            Forget(pid);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    Forget(pid);
}

bool WindowManagerReady(::Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    const bool found =
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &after, &data) == Success &&
        data != nullptr && count == 1;
    if (data != nullptr)
        XFree(data);
    return found;
}

// Whether the window manager frames a new window: openbox names its check
// window before it handles requests, and a window mapped in between is never
// framed. A probe that is not framed soon is given up and another is tried.
bool WindowManagerFrames(::Display* display)
{
    const Window root = DefaultRootWindow(display);
    for (int attempt = 0; attempt < 15; ++attempt) {
        const Window probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
        XMapWindow(display, probe);
        XSync(display, False);
        bool framed = false;
        for (int i = 0; i < 100 && !framed; ++i) {
            Window rootReturn, parent, *children = nullptr;
            unsigned count = 0;
            framed = XQueryTree(display, probe, &rootReturn, &parent, &children, &count) &&
                     parent != root;
            if (children != nullptr)
                XFree(children);
            if (!framed)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        XDestroyWindow(display, probe);
        XSync(display, False);
        if (framed)
            return true;
    }
    return false;
}

} // namespace

XSession::XSession(int width, int height)
{
    struct sigaction action
    {
    };
    action.sa_handler = EndGroupsAndLeave;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
        sigaction(signal, &action, nullptr);
    static const bool closedAtExit = std::atexit(CloseOpenSession) == 0;
    if (!closedAtExit)
        throw std::runtime_error("cannot close the session at exit");
    // A desktop that fails half-way is taken down again before the error
    // goes on.
    try {
        Open(width, height);
    } catch (...) {
        Close();
        throw;
    }
    g_open = this;
}

void XSession::Open(int width, int height)
{
    char pattern[] = "/tmp/tumblepick-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        throw std::runtime_error("no temporary directory");
    m_tmp = pattern;
    m_keepFolder = std::getenv("TUMBLEPICK_BENCH_KEEP") != nullptr;
    if (!m_keepFolder && m_tmp.size() < sizeof g_folderToRemove) {
        g_folderWritten = 0;
        std::memcpy(g_folderToRemove, m_tmp.c_str(), m_tmp.size() + 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        g_folderWritten = 1;
    }
    for (const char* sub : {"/home", "/run", "/logs"})
        std::filesystem::create_directory(m_tmp + sub);
    std::filesystem::permissions(m_tmp + "/run", std::filesystem::perms::owner_all);

    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("no pipe");
    m_daemons.push_back(Launch({Which("Xvfb"), "-displayfd", std::to_string(pipeFds[1]), "-screen",
                                "0", std::to_string(width) + "x" + std::to_string(height) + "x24",
                                "-dpi", "96", "-nolisten", "tcp", "-noreset"},
                               Environment(), m_tmp + "/home", m_tmp + "/logs/xvfb.log",
                               pipeFds[1]));
    close(pipeFds[1]);
    m_display = ":" + ReadLine(pipeFds[0], 30000, "Xvfb");

    if (pipe(pipeFds) != 0)
        throw std::runtime_error("no pipe");
    m_daemons.push_back(Launch({Which("dbus-daemon"), "--session", "--nofork", "--nopidfile",
                                "--address=unix:path=" + m_tmp + "/run/bus",
                                "--print-address=" + std::to_string(pipeFds[1])},
                               Environment(), m_tmp + "/home", m_tmp + "/logs/dbus.log",
                               pipeFds[1]));
    close(pipeFds[1]);
    m_bus = ReadLine(pipeFds[0], 30000, "dbus-daemon");

    const std::string rc = m_tmp + "/openbox-rc.xml";
    std::ofstream(rc) << OpenboxRc;
    m_daemons.push_back(Launch({Which("openbox"), "--sm-disable", "--config-file", rc},
                               Environment(), m_tmp + "/home", m_tmp + "/logs/openbox.log"));
    ::Display* display = XOpenDisplay(m_display.c_str());
    if (display == nullptr)
        throw std::runtime_error("cannot open the benchmark's display");
    bool ready = false;
    for (int i = 0; i < 300 && !ready; ++i) {
        ready = WindowManagerReady(display);
        if (!ready)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ready = ready && WindowManagerFrames(display);
    XCloseDisplay(display);
    if (!ready)
        throw std::runtime_error("openbox did not start");
}

XSession::~XSession()
{
    Close();
    if (g_open == this)
        g_open = nullptr;
}

void XSession::Close()
{
    if (m_closed)
        return;
    m_closed = true;
    g_scheduler = 0;
    if (!m_cupsDir.empty()) {
        const std::string stop = "'" + m_privateCups + "' stop '" + m_cupsDir + "' >/dev/null 2>&1";
        if (std::system(stop.c_str()) != 0)
            std::fprintf(stderr, "private-cups stop failed\n");
    }
    // The programs on the desktop first (the benchmark has ended those it
    // waited for), then the desktop itself.
    for (sig_atomic_t i = 0; i < g_groupCount; ++i) {
        const pid_t group = g_groups[i];
        if (group > 0 && std::find(m_daemons.begin(), m_daemons.end(), group) == m_daemons.end())
            Stop(group);
    }
    for (auto it = m_daemons.rbegin(); it != m_daemons.rend(); ++it)
        Stop(*it);
    g_folderWritten = 0;
    if (m_tmp.empty())
        return;
    if (!m_keepFolder) {
        std::error_code ignored;
        std::filesystem::remove_all(m_tmp, ignored);
    } else {
        std::fprintf(stderr, "kept %s\n", m_tmp.c_str());
    }
}

void XSession::StartPrinter(const std::string& privateCups)
{
    m_privateCups = privateCups;
    m_cupsDir = m_tmp + "/cups";
    // The scheduler is no child of the benchmark: the script leaves a watcher
    // that stops it once the benchmark has gone, however it ended.
    const std::string command = "PRIVATE_CUPS_WATCH_PID=" + std::to_string(getpid()) + " '" +
                                privateCups + "' start '" + m_cupsDir + "'";
    FILE* out = popen(command.c_str(), "r");
    if (out == nullptr)
        throw std::runtime_error("cannot run private-cups");
    char line[512];
    while (std::fgets(line, sizeof line, out) != nullptr) {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        if (text.rfind("CUPS_SERVER=", 0) == 0)
            m_cupsServer = text.substr(12);
    }
    if (pclose(out) != 0 || m_cupsServer.empty())
        throw std::runtime_error("private-cups did not start");
    // The script names the running scheduler's pid in its folder.
    int scheduler = 0;
    if (std::ifstream(m_cupsDir + "/cupsd.pid") >> scheduler && scheduler > 0)
        g_scheduler = scheduler;
}

std::vector<std::string> XSession::Environment() const
{
    std::vector<std::string> env = {"PATH=/usr/sbin:/usr/bin:/sbin:/bin", "LANG=C.UTF-8",
                                    "HOME=" + m_tmp + "/home", "XDG_RUNTIME_DIR=" + m_tmp + "/run",
                                    "QT_QPA_PLATFORM=xcb"};
    if (!m_display.empty())
        env.push_back("DISPLAY=" + m_display);
    if (!m_bus.empty())
        env.push_back("DBUS_SESSION_BUS_ADDRESS=" + m_bus);
    // No printer of the machine is ever reached: without the private
    // scheduler the programs are pointed at a socket nobody listens on.
    env.push_back("CUPS_SERVER=" + (m_cupsServer.empty() ? m_tmp + "/no-cups.sock" : m_cupsServer));
    return env;
}

pid_t XSession::Spawn(const std::vector<std::string>& argv, const std::string& logName)
{
    // The programs start in the desktop's home folder; their path must not
    // depend on where the benchmark was started.
    std::vector<std::string> absolute = argv;
    absolute.at(0) = std::filesystem::absolute(argv.at(0)).string();
    return Launch(absolute, Environment(), m_tmp + "/home", m_tmp + "/logs/" + logName + ".log");
}

int XSession::Wait(pid_t pid, double timeoutSeconds)
{
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::microseconds(static_cast<long>(timeoutSeconds * 1e6));
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            Forget(pid);
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return -1;
}

void XSession::End(pid_t pid)
{
    Stop(pid);
}

} // namespace bench
