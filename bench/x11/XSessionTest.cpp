// The benchmarks' private desktop is taken down however the benchmark ends.
// Its X server killed under it, Xlib ends the process with exit(), which runs
// no destructor: the bus was left running, with the session's folder.
// Stopped by a signal, it ended the desktop's processes but left the folder;
// the printing scheduler's own watcher needs that folder to stop it.

// GoogleTest before Xlib, whose macro None clashes with one of its names.
// clang-format off
#include <gtest/gtest.h>
// clang-format on

#include "XSession.h"

#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace bench {
namespace {

constexpr int WaitMs = 60000;

struct Process
{
    pid_t pid;
    std::string name;
};

// The processes that work in this folder or below it, or name it on their
// command line, with their names.
std::vector<Process> ProcessesOf(const std::string& folder)
{
    std::vector<Process> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::error_code gone;
        const std::string cwd = std::filesystem::read_symlink(entry.path() / "cwd", gone).string();
        std::string commandLine;
        std::getline(std::ifstream(entry.path() / "cmdline"), commandLine);
        if (cwd.rfind(folder, 0) != 0 && commandLine.find(folder) == std::string::npos)
            continue;
        std::string name;
        std::getline(std::ifstream(entry.path() / "comm"), name);
        found.push_back({static_cast<pid_t>(std::stoi(pid)), name});
    }
    return found;
}

// One line from the pipe, or nothing when none came in time.
std::string ReadLine(int fd)
{
    std::string line;
    char c = 0;
    pollfd p{fd, POLLIN, 0};
    while (poll(&p, 1, WaitMs) == 1 && read(fd, &c, 1) == 1 && c != '\n')
        line.push_back(c);
    return line;
}

// The child's exit status, or -1 when it did not end in time.
int WaitForExit(pid_t child)
{
    int status = 0;
    for (int waited = 0; waited < WaitMs; waited += 10) {
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return -1;
}

// A benchmark in a child process: it opens a session and asks the session's
// server over and over, until Xlib finds it gone.
struct Benchmark
{
    pid_t pid = -1;
    std::string folder; // empty when the session did not start
};

Benchmark StartBenchmark(bool withPrinter)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        XSession session(320, 240);
        if (withPrinter)
            session.StartPrinter(TUMBLEPICK_PRIVATE_CUPS);
        ::Display* display = XOpenDisplay(session.Display().c_str());
        if (display == nullptr)
            _exit(3);
        const std::string folder = session.Folder() + "\n";
        if (write(pipeFds[1], folder.data(), folder.size()) != static_cast<ssize_t>(folder.size()))
            _exit(3);
        for (int i = 0; i < WaitMs / 10; ++i) {
            XSync(display, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        _exit(4);
    }
    close(pipeFds[1]);
    Benchmark started{child, child > 0 ? ReadLine(pipeFds[0]) : std::string()};
    close(pipeFds[0]);
    return started;
}

// The desktop's processes: the server, the bus and the window manager run
// in its home folder, and so do the programs started on it; the printing
// scheduler names its folder.
std::vector<Process> DesktopOf(const Benchmark& benchmark)
{
    return ProcessesOf(benchmark.folder);
}

// Waits a little for the desktop to be gone, processes and folder; then
// clears what is left, so that a failure leaves nothing to the machine.
bool GoneAndCleared(const Benchmark& benchmark)
{
    for (int waited = 0; waited < 5000; waited += 20) {
        if (DesktopOf(benchmark).empty() && !std::filesystem::exists(benchmark.folder))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (const Process& process : DesktopOf(benchmark))
        kill(process.pid, SIGKILL);
    std::error_code ignored;
    std::filesystem::remove_all(benchmark.folder, ignored);
    return false;
}

TEST(XSessionTest, DesktopEndsWithTheBenchmarkWhenItsServerDies)
{
    const Benchmark benchmark = StartBenchmark(false);
    ASSERT_FALSE(benchmark.folder.empty()) << "the session did not start";
    const std::vector<Process> desktop = DesktopOf(benchmark);
    EXPECT_GE(desktop.size(), 3u);
    pid_t server = 0;
    for (const Process& process : desktop)
        if (process.name == "Xvfb")
            server = process.pid;
    ASSERT_NE(server, 0);
    kill(server, SIGKILL);
    // Xlib's own exit status for a lost server.
    EXPECT_EQ(WaitForExit(benchmark.pid), 1);
    EXPECT_TRUE(GoneAndCleared(benchmark));
}

TEST(XSessionTest, DesktopEndsWithTheBenchmarkWhenItIsStopped)
{
    // With the printing scheduler too, which is no child of the benchmark.
    const Benchmark benchmark = StartBenchmark(true);
    ASSERT_FALSE(benchmark.folder.empty()) << "the session did not start";
    const std::vector<Process> desktop = DesktopOf(benchmark);
    EXPECT_GE(desktop.size(), 4u);
    EXPECT_TRUE(std::any_of(desktop.begin(), desktop.end(),
                            [](const Process& process) { return process.name == "cupsd"; }));
    kill(benchmark.pid, SIGTERM);
    EXPECT_EQ(WaitForExit(benchmark.pid), 128 + SIGTERM);
    EXPECT_TRUE(GoneAndCleared(benchmark));
}

} // namespace
} // namespace bench
