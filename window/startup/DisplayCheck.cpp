#include "DisplayCheck.h"

#include "ProgramInfo.h"

#include <QString>
#include <QtGlobal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <latch>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace tumblepick {

namespace {

// The platform asked for and where: -platform wins over QT_QPA_PLATFORM, as
// in Qt. Only the plugin's name counts ("offscreen:configfile=..." is
// offscreen).
struct Platform
{
    std::string name;
    std::string chosenBy; // "-platform wayland", or QT_QPA_PLATFORM="wayland"
};

Platform ChosenPlatform(int argc, char* argv[])
{
    Platform chosen;
    if (const char* variable = std::getenv("QT_QPA_PLATFORM")) {
        chosen.name = variable;
        chosen.chosenBy = std::string("QT_QPA_PLATFORM=\"") + variable + "\"";
    }
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform") {
            chosen.name = argv[i + 1];
            chosen.chosenBy = std::string(argument) + " " + argv[i + 1];
        }
    }
    chosen.name = chosen.name.substr(0, chosen.name.find(':'));
    return chosen;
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

void ReportNoDisplayNamed()
{
    // No Wayland display is ever tried: the window needs X11, which a Wayland
    // desktop offers through XWayland.
    if (std::getenv("WAYLAND_DISPLAY") != nullptr) {
        std::fprintf(stderr,
                     "%s: the window needs an X11 display and DISPLAY is unset; on a Wayland "
                     "desktop it runs through XWayland, which sets DISPLAY (%s)\n",
                     ProgramName, Shown("WAYLAND_DISPLAY").c_str());
        return;
    }
    std::fprintf(stderr, "%s: no X11 display to open the window on (DISPLAY unset)\n", ProgramName);
}

void ReportNoAnswer(const std::string& display)
{
    std::fprintf(stderr, "%s: the X11 display \"%s\" could not be opened (%s, %s)\n", ProgramName,
                 display.c_str(), Shown("DISPLAY").c_str(), Shown("WAYLAND_DISPLAY").c_str());
}

void ReportPlatformNotStarted(const Platform& platform)
{
    // Another platform than X11 was asked for, most likely Wayland's.
    const char* hint =
        platform.name == "xcb" ? "" : "; without a platform chosen the window opens on X11";
    std::fprintf(stderr, "%s: the Qt platform \"%s\" could not be loaded or started (%s)%s\n",
                 ProgramName, platform.name.c_str(), platform.chosenBy.c_str(), hint);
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

// Qt's messages from before the application started: each waits for the
// display's answer, and then is kept until the start is over. A fatal one
// means the platform would not start.
class HeldMessages
{
public:
    static void Hold(const Platform& platform)
    {
        s_platform = platform;
        s_previous = qInstallMessageHandler(&HeldMessages::Handle);
    }

    // The display answered, or there is none of ours to ask.
    static void Answered() { s_answered.count_down(); }

    // The messages kept, and all after them, go on.
    static void Release()
    {
        std::vector<Message> kept;
        {
            const std::lock_guard lock(s_mutex);
            s_started = true;
            kept.swap(s_kept);
        }
        qInstallMessageHandler(s_previous);
        for (const Message& message : kept) {
            const QMessageLogContext context(message.file.c_str(), message.line,
                                             message.function.c_str(), message.category.c_str());
            s_previous(message.type, context, message.text);
        }
    }

private:
    struct Message
    {
        QtMsgType type;
        std::string file;
        int line;
        std::string function;
        std::string category;
        QString text;
    };

    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        // A display that fails ends the process while this waits.
        s_answered.wait();
        {
            const std::lock_guard lock(s_mutex);
            if (!s_started) {
                if (type == QtFatalMsg) {
                    ReportPlatformNotStarted(s_platform);
                    std::fflush(stderr);
                    std::_Exit(NoDisplayStatus);
                }
                s_kept.push_back({type, context.file ? context.file : "", context.line,
                                  context.function ? context.function : "",
                                  context.category ? context.category : "", text});
                return;
            }
        }
        s_previous(type, context, text);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline std::latch s_answered{1};
    static inline std::mutex s_mutex;
    static inline bool s_started = false;
    static inline std::vector<Message> s_kept;
    static inline Platform s_platform;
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
        HeldMessages::Answered();
        return;
    }
    ReportNoAnswer(display);
    std::fflush(stderr);
    // Qt is connecting on the window's thread, or waiting in a held message;
    // nothing it has started needs an orderly end.
    std::_Exit(NoDisplayStatus);
}

} // namespace

bool StartDisplayCheck(int argc, char* argv[])
{
    Platform platform = ChosenPlatform(argc, argv);
    if (platform.name.empty()) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        platform = {"xcb", "the window's own platform"};
    }
    if (platform.name != "xcb") {
        HeldMessages::Hold(platform);
        HeldMessages::Answered();
        return true;
    }

    const std::string display = ChosenDisplay(argc, argv);
    if (display.empty()) {
        ReportNoDisplayNamed();
        return false;
    }
    HeldMessages::Hold(platform);
    std::thread(AwaitAnswer, display).detach();
    return true;
}

void EndDisplayCheck()
{
    HeldMessages::Release();
}

} // namespace tumblepick
