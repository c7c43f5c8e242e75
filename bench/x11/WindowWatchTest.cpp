// WindowWatch finds a window whose map it could not hear. The watch reads the
// server's reports only while it waits, so on a busy machine the window
// manager can frame and map a new window before the watch has read that the
// window was made, and so before it listens to the window: the benchmark
// then stopped with "no window" although the window was on the screen.
//
// Here the windows are made, mapped and framed before the watch reads
// anything, which is that late watch every time.

// GoogleTest before Xlib, whose macro None clashes with one of its names.
// clang-format off
#include <gtest/gtest.h>
// clang-format on

#include "WindowWatch.h"

#include "XSession.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

namespace bench {
namespace {

constexpr double WaitSeconds = 30;

struct DisplayCloser
{
    void operator()(::Display* display) const { XCloseDisplay(display); }
};
using Connection = std::unique_ptr<::Display, DisplayCloser>;

// A top-level window of a program other than the watch, titled and mapped.
Window MapWindow(::Display* display, const std::string& title, int width, int height)
{
    const int screen = DefaultScreen(display);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, width, height, 0,
                            BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, title.c_str());
    XMapWindow(display, window);
    XSync(display, False);
    return window;
}

// Waits until the window manager has framed and shown the window.
bool AwaitViewable(::Display* display, Window window)
{
    const auto end = Clock::now() + std::chrono::duration<double>(WaitSeconds);
    while (Clock::now() < end) {
        XWindowAttributes attributes;
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        const bool framed =
            XQueryTree(display, window, &root, &parent, &children, &count) && parent != root;
        if (children != nullptr)
            XFree(children);
        if (framed && XGetWindowAttributes(display, window, &attributes) &&
            attributes.map_state == IsViewable)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

struct LateCase
{
    const char* name;
    // A window of the same title is made, shown and destroyed first, so the
    // watch meets a window that is gone when it looks at it.
    bool namesakeDestroyedFirst;
};

void PrintTo(const LateCase& late, std::ostream* out)
{
    *out << late.name;
}

class LateWatch : public ::testing::TestWithParam<LateCase>
{
protected:
    static void SetUpTestSuite() { s_session = new XSession(800, 600); }
    static void TearDownTestSuite()
    {
        delete s_session;
        s_session = nullptr;
    }
    static XSession* s_session;
};

XSession* LateWatch::s_session = nullptr;

TEST_P(LateWatch, FindsAWindowMappedBeforeItListened)
{
    const LateCase& late = GetParam();
    const std::string title = std::string("Mapped early, ") + late.name;
    Connection program(XOpenDisplay(s_session->Display().c_str()));
    ASSERT_NE(program, nullptr);
    WindowWatch watch(s_session->Display());

    if (late.namesakeDestroyedFirst) {
        const Window namesake = MapWindow(program.get(), title, 120, 90);
        ASSERT_TRUE(AwaitViewable(program.get(), namesake));
        XDestroyWindow(program.get(), namesake);
        XSync(program.get(), False);
    }
    const Window window = MapWindow(program.get(), title, 320, 200);
    ASSERT_TRUE(AwaitViewable(program.get(), window));

    ASSERT_TRUE(watch.WaitMapped(title, WaitSeconds).has_value());
    EXPECT_EQ(watch.Width(), 320);
    EXPECT_EQ(watch.Height(), 200);
    // The window was painted (its background) before the watch could see
    // paints; the picture it shows counts as its first.
    EXPECT_TRUE(watch.Settle(200, WaitSeconds).has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, LateWatch,
                         ::testing::Values(LateCase{"alone", false},
                                           LateCase{"after a destroyed namesake", true}),
                         [](const ::testing::TestParamInfo<LateCase>& info) {
                             return info.param.namesakeDestroyedFirst ? "AfterDestroyedNamesake"
                                                                      : "Alone";
                         });

} // namespace
} // namespace bench
