#pragma once
// Watches top-level windows of programs on the benchmark's X server (one of
// them, the current, is the one asked about and sent input) and says when a
// window has been painted: the server reports every change of the
// window's pixels (XDamage), and after each report the window's picture is
// read back (XShm) and fingerprinted. A paint is complete once the picture
// equals the one the window settles on; its time is that of the damage
// report that came before the matching picture was read. Keys and mouse
// clicks are sent through XTEST, as a person's would arrive.

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to);

class WindowWatch
{
public:
    explicit WindowWatch(const std::string& display);
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // Waits until a new top-level window with this title is mapped and makes
    // it the current window; the time it was mapped, or nothing on time-out.
    std::optional<Clock::time_point> WaitMapped(const std::string& title, double timeoutSeconds);

    // Reads paints until none has come for quietMs (or timeoutSeconds have
    // passed); the time of the first paint that shows the settled picture,
    // or nothing when no paint came at all since the last Forget or input.
    std::optional<Clock::time_point> Settle(int quietMs, double timeoutSeconds);

    // Sends a key (an X keysym name such as "Return" or "c"), with Alt held
    // when asked; the time the press was sent.
    Clock::time_point Key(const char* keysym, bool alt = false);
    // Moves the pointer to a point of the watched window.
    void MoveTo(int x, int y);
    // Moves the pointer to a point of the screen.
    void MoveToScreen(int x, int y);
    // Presses and releases the left button where the pointer is.
    Clock::time_point Click();
    // Asks the window manager to activate the watched window, and moves it.
    void Activate();
    void Move(int x, int y);

    // Makes the window of this title, watched already, the current one.
    void Use(const std::string& title);

    int Width() const { return m_current ? m_current->width : 0; }
    int Height() const { return m_current ? m_current->height : 0; }
    // Stops watching the current window (its program is ending).
    void Forget();

private:
    struct Paint
    {
        Clock::time_point reported;
        std::uint64_t fingerprint;
    };
    struct Target
    {
        std::string title;
        Window window = 0;
        std::optional<Clock::time_point> mapped;
        int width = 0;
        int height = 0;
        XImage* image = nullptr;
        XShmSegmentInfo shm{};
        bool damaged = false;
        Clock::time_point lastReport;
        std::vector<Paint> paints;
    };

    bool Pump(int timeoutMs);
    void Handle(XEvent& event);
    // A watched window has been seen mapped: it becomes its title's target
    // if one waits for it. When it was mapped before the watch could listen,
    // its present picture is read as its first paint.
    void Noticed(Window window, bool mappedBefore);
    std::optional<std::uint64_t> Grab(Target& target);
    std::string Title(Window window);
    void Track(Target& target, Window window);
    void Untrack(Target& target);
    Target* ByWindow(Window window);

    ::Display* m_display = nullptr;
    Window m_root = 0;
    int m_damageEvent = 0;
    int m_damageError = 0;
    std::map<Window, Damage> m_damages;
    std::map<std::string, Target> m_targets;
    Target* m_current = nullptr;
};

} // namespace bench
