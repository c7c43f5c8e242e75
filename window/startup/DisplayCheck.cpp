#include "DisplayCheck.h"

#include "ProgramInfo.h"

#include <QtGlobal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <latch>
#include <string>
#include <string_view>
#include <thread>
#include <xcb/xcb.h>

namespace tumblepick {

namespace {

// The platform asked for: -platform wins over QT_QPA_PLATFORM, as in Qt.
// Only the plugin's name counts ("offscreen:configfile=..." is offscreen).
std::string ChosenPlatform(int argc, char* argv[])
{
    std::string chosen;
    if (const char* variable = std::getenv("QT_QPA_PLATFORM"))
        chosen = variable;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform")
            chosen = argv[i + 1];
    }
    return chosen.substr(0, chosen.find(':'));
}

// The display -display names, else DISPLAY; empty when there is none.
std::string ChosenDisplay(int argc, char* argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-display" || argument == "--display")
            return argv[i + 1];
    }
    const char* variable = std::getenv("DISPLAY");
    return variable ? variable : "";
}

std::string Shown(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(name) + "=\"" + value + "\"" : std::string(name) + " unset";
}

void ReportNoDisplay()
{
    std::fprintf(stderr, "%s: no X11 or Wayland display could be opened (%s, %s)\n", ProgramName,
                 Shown("DISPLAY").c_str(), Shown("WAYLAND_DISPLAY").c_str());
}

// Connects and disconnects; xcb_connect blocks until the server has sent its
// set-up reply, so the caller bounds the wait.
bool Connects(const std::string& display)
{
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

// Qt's messages from before the display answered, held until it has.
class HeldMessages
{
public:
    static void Hold() { s_previous = qInstallMessageHandler(&HeldMessages::Handle); }

    // The display answered: the messages waiting, and all after them, go on.
    static void Release()
    {
        qInstallMessageHandler(s_previous);
        s_answered.count_down();
    }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // A display that fails ends the process while this waits.
        s_answered.wait();
        s_previous(type, context, message);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline std::latch s_answered{1};
};

// Waits for the display's answer, bounded: a server that accepts and never
// answers would hold the connecting thread for ever, so that one is left
// behind, and the process ends without joining it.
void AwaitAnswer(const std::string& display)
{
    std::packaged_task<bool()> attempt([display] { return Connects(display); });
    std::future<bool> result = attempt.get_future();
    std::thread(std::move(attempt)).detach();
    const bool answered =
        result.wait_for(std::chrono::seconds(DisplayAnswerSeconds)) == std::future_status::ready &&
        result.get();
    if (answered) {
        HeldMessages::Release();
        return;
    }
    ReportNoDisplay();
    std::fflush(stderr);
    // Qt is connecting on the window's thread, or waiting in a held message;
    // nothing it has started needs an orderly end.
    std::_Exit(NoDisplayStatus);
}

} // namespace

bool StartDisplayCheck(int argc, char* argv[])
{
    const std::string platform = ChosenPlatform(argc, argv);
    if (platform.empty())
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    else if (platform != "xcb")
        return true;

    const std::string display = ChosenDisplay(argc, argv);
    if (display.empty()) {
        ReportNoDisplay();
        return false;
    }
    HeldMessages::Hold();
    std::thread(AwaitAnswer, display).detach();
    return true;
}

} // namespace tumblepick
