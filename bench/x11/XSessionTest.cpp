// The benchmarks' private desktop is taken down however the benchmark ends.
// Here its X server is killed under it: Xlib then ends the process with
// exit(), which runs no destructor, and the bus and the window manager were
// left running with the session's folder.

// GoogleTest before Xlib, whose macro None clashes with one of its names.
// clang-format off
#include <gtest/gtest.h>
// clang-format on

#include "XSession.h"

#include <X11/Xlib.h>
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

// The processes whose working folder is this one, with their names.
std::vector<Process> ProcessesIn(const std::filesystem::path& folder)
{
    std::vector<Process> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::error_code gone;
        if (std::filesystem::read_symlink(entry.path() / "cwd", gone) != folder)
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

TEST(XSessionTest, DesktopEndsWithTheBenchmarkWhenItsServerDies)
{
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The benchmark: a session, and a connection that asks the server
        // until Xlib finds it gone.
        close(pipeFds[0]);
        XSession session(320, 240);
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
    const std::string folder = ReadLine(pipeFds[0]);
    close(pipeFds[0]);
    ASSERT_FALSE(folder.empty()) << "the session did not start";

    // The server, the bus and the window manager run in the desktop's home.
    const std::vector<Process> desktop = ProcessesIn(folder + "/home");
    pid_t server = 0;
    for (const Process& process : desktop)
        if (process.name == "Xvfb")
            server = process.pid;
    ASSERT_NE(server, 0);
    EXPECT_GE(desktop.size(), 3u);
    kill(server, SIGKILL);

    // Xlib's own exit status for a lost server.
    EXPECT_EQ(WaitForExit(child), 1);
    const std::vector<Process> left = ProcessesIn(folder + "/home");
    EXPECT_TRUE(left.empty()) << left.size() << " of the desktop's processes are still running";
    EXPECT_FALSE(std::filesystem::exists(folder));

    // What a failure left behind is cleared, so that it is not left to the
    // machine.
    for (const Process& process : left)
        kill(process.pid, SIGKILL);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace
} // namespace bench
