// XDamage, XShm and XTEST behind WindowWatch.

#include "WindowWatch.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <stdexcept>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace bench {

namespace {

// Xlib reports errors asynchronously, so this flag is cleared before a request and is meaningful
// only after a round trip has brought the server's answer back.
bool g_xError = false;

// Replaces Xlib's default handler, which would end the process. A watched window can vanish
// between two requests, so an error is recorded here and the caller decides.
int NoteError(::Display*, XErrorEvent*)
{
    g_xError = true;
    return 0;
}

// Mixes eight bytes at a time by xor and multiply, then the leftovers singly: 20 bytes give two
// words and four single bytes. Equal pictures give equal values, which is what Settle compares.
std::uint64_t Fingerprint(const char* data, std::size_t bytes)
{
    std::uint64_t hash = 1469598103934665603ull;
    std::size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        std::uint64_t word;
        // Copying with memcpy reads a word without needing aligned data or breaking the aliasing
        // rules.
        __builtin_memcpy(&word, data + i, 8);
        hash = (hash ^ word) * 1099511628211ull;
        // Multiplication carries differences only towards the high bits; the shift brings them
        // back down so that they also affect the low ones.
        hash ^= hash >> 29;
    }
    for (; i < bytes; ++i)
        hash = (hash ^ static_cast<unsigned char>(data[i])) * 1099511628211ull;
    return hash;
}

} // namespace

// Keeps fractions and the sign: 1500 microseconds give 1.5, and a "to" before "from" gives a
// negative value.
double Milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

WindowWatch::WindowWatch(const std::string& display)
{
    m_display = XOpenDisplay(display.c_str());
    if (m_display == nullptr)
        throw std::runtime_error("cannot open display " + display);
    XSetErrorHandler(NoteError);
    int major, minor, opcode, event, error;
    // The server assigns event numbers at run time, so Handle adds m_damageEvent to XDamageNotify
    // to recognise a damage report.
    if (!XDamageQueryExtension(m_display, &m_damageEvent, &m_damageError) ||
        !XShmQueryExtension(m_display) ||
        !XTestQueryExtension(m_display, &event, &error, &major, &minor) ||
        !XQueryExtension(m_display, "XTEST", &opcode, &event, &error))
        throw std::runtime_error("the X server lacks DAMAGE, MIT-SHM or XTEST");
    m_root = DefaultRootWindow(m_display);
    // Makes the server report windows created under the root from now on. Those that exist already
    // bring no CreateNotify and so never enter m_damages.
    XSelectInput(m_display, m_root, SubstructureNotifyMask);
    // The selection must be in force before the constructor returns, or a window another program
    // makes right afterwards could go unreported. False keeps events that have already arrived in
    // the queue.
    XSync(m_display, False);
}

WindowWatch::~WindowWatch()
{
    // Detaching the images and destroying the damage objects both need the connection, so it is
    // closed last.
    for (auto& [title, target] : m_targets)
        Untrack(target);
    for (auto& [window, damage] : m_damages)
        XDamageDestroy(m_display, damage);
    XCloseDisplay(m_display);
}

void WindowWatch::Untrack(Target& target)
{
    // A non-null image means that a shared segment goes with it. The server detaches first, then
    // the image structure, this process's mapping and the segment itself are released.
    if (target.image != nullptr) {
        XShmDetach(m_display, &target.shm);
        XDestroyImage(target.image);
        shmdt(target.shm.shmaddr);
        shmctl(target.shm.shmid, IPC_RMID, nullptr);
        target.image = nullptr;
    }
    // Zero marks the target as waiting for a window, which Noticed looks for. The recorded paints
    // stay, so Settle can still answer after the window has gone.
    target.window = 0;
}

// Erasing the entry destroys the Target that m_current points to, so the pointer is cleared too.
// The window's damage object stays; its later reports are acknowledged in Handle but match no
// target.
void WindowWatch::Forget()
{
    if (m_current == nullptr)
        return;
    Untrack(*m_current);
    m_targets.erase(m_current->title);
    m_current = nullptr;
}

// An unknown title leaves no current window, and Settle, MoveTo, Activate and Move then do
// nothing. The pointer survives changes to other entries because map nodes do not move.
void WindowWatch::Use(const std::string& title)
{
    const auto found = m_targets.find(title);
    m_current = found != m_targets.end() ? &found->second : nullptr;
}

WindowWatch::Target* WindowWatch::ByWindow(Window window)
{
    // Waiting targets hold window 0, so a search for 0 must not match them.
    for (auto& [title, target] : m_targets)
        if (target.window == window && window != 0)
            return &target;
    return nullptr;
}

std::string WindowWatch::Title(Window window)
{
    const Atom netName = XInternAtom(m_display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    // The length is counted in 32-bit units, so 1024 reads at most 4096 bytes of title. A window
    // without this property falls through to the older WM_NAME below.
    if (XGetWindowProperty(m_display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr)
        title.assign(reinterpret_cast<char*>(data), count);
    if (data != nullptr)
        XFree(data);
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(m_display, window, &name) && name != nullptr) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

// Binds a window to a target with a shared image of its present size. If the window has already
// gone, the target is left unchanged.
void WindowWatch::Track(Target& target, Window window)
{
    XWindowAttributes attributes;
    g_xError = false;
    if (!XGetWindowAttributes(m_display, window, &attributes) || g_xError)
        return;
    Untrack(target);
    target.window = window;
    target.width = attributes.width;
    target.height = attributes.height;
    target.image = XShmCreateImage(m_display, attributes.visual, attributes.depth, ZPixmap, nullptr,
                                   &target.shm, target.width, target.height);
    // The segment holds whole rows, padding included: 320 by 200 at four bytes a pixel takes 1280
    // * 200 = 256000 bytes.
    target.shm.shmid =
        shmget(IPC_PRIVATE, static_cast<size_t>(target.image->bytes_per_line) * target.height,
               IPC_CREAT | 0600);
    target.shm.shmaddr = target.image->data =
        static_cast<char*>(shmat(target.shm.shmid, nullptr, 0));
    // The server writes the picture into the segment, so it must not attach it read-only.
    target.shm.readOnly = False;
    XShmAttach(m_display, &target.shm);
    XSync(m_display, False);
}

// Gives nothing when there is no image or the server refuses the read, as it does for a window
// that is unmapped or partly off the screen.
std::optional<std::uint64_t> WindowWatch::Grab(Target& target)
{
    if (target.image == nullptr)
        return std::nullopt;
    g_xError = false;
    if (!XShmGetImage(m_display, target.window, target.image, 0, 0, AllPlanes) || g_xError)
        return std::nullopt;
    return Fingerprint(target.image->data,
                       static_cast<std::size_t>(target.image->bytes_per_line) * target.height);
}

void WindowWatch::Noticed(Window window, bool mappedBefore)
{
    // The same map can be told twice, through the root and through the window itself; the second
    // finds the window already bound and stops here.
    if (!m_damages.count(window) || ByWindow(window) != nullptr)
        return;
    const auto found = m_targets.find(Title(window));
    if (found == m_targets.end() || found->second.window != 0)
        return;
    Target& target = found->second;
    target.mapped = Clock::now();
    Track(target, window);
    // No damage report will come for what was painted earlier, so one is simulated, dated at the
    // moment of notice. Pump then reads the picture as usual.
    if (mappedBefore && target.window != 0) {
        target.damaged = true;
        target.lastReport = *target.mapped;
    }
}

void WindowWatch::Handle(XEvent& event)
{
    if (event.type == CreateNotify) {
        const XCreateWindowEvent& created = event.xcreatewindow;
        if (created.parent != m_root || created.override_redirect)
            return;
        g_xError = false;
        // Once the window manager reparents the window into a frame, the root no longer hears of
        // its map, so the window itself must be listened to.
        XSelectInput(m_display, created.window, StructureNotifyMask);
        const Damage damage = XDamageCreate(m_display, created.window, XDamageReportNonEmpty);
        // The attributes are a round trip: an error of the two requests above
        // (the window is gone already) has arrived once they are read.
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, created.window, &attributes) || g_xError)
            return;
        m_damages[created.window] = damage;
        // The window manager may have framed and mapped the window before
        // this report was read (a busy machine runs the watch late); its map
        // was told only to those already listening, so it is taken from the
        // window's state instead, and what it shows already is read as a
        // paint.
        if (attributes.map_state != IsUnmapped)
            Noticed(created.window, true);
        return;
    }
    if (event.type == DestroyNotify) {
        const auto found = m_damages.find(event.xdestroywindow.window);
        if (found != m_damages.end()) {
            // The server has destroyed the damage object with its window.
            m_damages.erase(found);
        }
        // The target goes back to waiting, so a new window with the same title can take its place.
        if (Target* target = ByWindow(event.xdestroywindow.window))
            Untrack(*target);
        return;
    }
    if (event.type == MapNotify) {
        Noticed(event.xmap.window, false);
        return;
    }
    if (event.type == m_damageEvent + XDamageNotify) {
        const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
        // With XDamageReportNonEmpty the server reports only when the damage goes from empty to
        // non-empty. Emptying it here is what lets the next report come.
        XDamageSubtract(m_display, notify.damage, None, None);
        if (Target* target = ByWindow(notify.drawable)) {
            target->damaged = true;
            // Later reports move this time forward and so restart the burst pause in Pump.
            target->lastReport = Clock::now();
        }
    }
}

// Handles events and reads due pictures until the time is up; true if an event was handled.
bool WindowWatch::Pump(int timeoutMs)
{
    // A flush of many rectangles comes as a burst of reports; the picture is
    // read once the burst has paused this long, so that reading it (a
    // millisecond or so) does not split one paint into several.
    constexpr auto BurstPause = std::chrono::microseconds(300);
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    bool any = false;
    for (;;) {
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            Handle(event);
            any = true;
        }
        auto now = Clock::now();
        std::optional<Clock::time_point> nextRead;
        for (auto& [title, target] : m_targets) {
            if (!target.damaged)
                continue;
            // With reports at 0, 100 and 250 microseconds, the picture is read at 550 at the
            // earliest and the paint is dated 250.
            if (now - target.lastReport >= BurstPause) {
                target.damaged = false;
                if (const auto fingerprint = Grab(target))
                    target.paints.push_back({target.lastReport, *fingerprint});
                // Grab waits for the server, so the time is read again before the next target is
                // judged.
                now = Clock::now();
            } else if (!nextRead || target.lastReport + BurstPause < *nextRead) {
                nextRead = target.lastReport + BurstPause;
            }
        }
        // A picture still waiting for its pause outlasts the deadline, so the call can take
        // slightly longer than timeoutMs.
        if (!nextRead && now >= deadline)
            return any;
        const auto until = nextRead ? std::min(*nextRead, std::max(deadline, now)) : deadline;
        const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(until - now);
        timespec timeout{};
        // A read can fall due while another target is being grabbed; the wait is then negative and
        // the timeout stays zero.
        if (wait.count() > 0) {
            timeout.tv_sec = static_cast<time_t>(wait.count() / 1000000000);
            timeout.tv_nsec = static_cast<long>(wait.count() % 1000000000);
        }
        pollfd p{ConnectionNumber(m_display), POLLIN, 0};
        // Takes nanoseconds, since poll's whole milliseconds could not express a 300 microsecond
        // pause.
        ppoll(&p, 1, &timeout, nullptr);
    }
}

std::optional<Clock::time_point> WindowWatch::WaitMapped(const std::string& title,
                                                         double timeoutSeconds)
{
    // An earlier target of this title is dropped first, so an old map time cannot answer. The new
    // entry must exist before Pump runs, because Noticed fills only waiting targets. After a
    // time-out it stays current and can still be filled.
    Use(title);
    Forget();
    Target& target = m_targets[title];
    target.title = title;
    m_current = &target;
    const auto end = Clock::now() + std::chrono::microseconds(long(timeoutSeconds * 1e6));
    while (!target.mapped && Clock::now() < end)
        Pump(5);
    return target.mapped;
}

std::optional<Clock::time_point> WindowWatch::Settle(int quietMs, double timeoutSeconds)
{
    if (m_current == nullptr)
        return std::nullopt;
    Target& target = *m_current;
    const auto end = Clock::now() + std::chrono::microseconds(long(timeoutSeconds * 1e6));
    auto quietSince = Clock::now();
    std::size_t seen = target.paints.size();
    while (Clock::now() < end) {
        Pump(2);
        // Only a new paint restarts the quiet time. With quietMs 200 and paints recorded at 10 and
        // 50 ms, the loop ends at about 250 ms.
        if (target.paints.size() != seen) {
            seen = target.paints.size();
            quietSince = Clock::now();
        } else if (Milliseconds(quietSince, Clock::now()) >= quietMs) {
            break;
        }
    }
    if (target.paints.empty())
        return std::nullopt;
    // The window is read once more for its final picture; if that fails, the last paint stands in.
    const std::uint64_t settled = Grab(target).value_or(target.paints.back().fingerprint);
    std::optional<Clock::time_point> first;
    // The earliest match wins: for pictures A, B, C, B with B settled, the time of the second
    // paint is returned.
    for (const Paint& paint : target.paints) {
        if (paint.fingerprint == settled) {
            first = paint.reported;
            break;
        }
    }
    // The final picture may match no recorded paint; the last report is then the closest time
    // known.
    if (!first)
        first = target.paints.back().reported;
    if (std::getenv("TUMBLEPICK_BENCH_TRACE") != nullptr) {
        // The paints of this answer, from the first: when each came and
        // whether it already showed the settled picture.
        for (const Paint& paint : target.paints)
            std::fprintf(stderr, " %+.2f%s",
                         Milliseconds(target.paints.front().reported, paint.reported),
                         paint.fingerprint == settled ? "=" : "");
        std::fprintf(stderr, "  [%s]\n", target.title.c_str());
    }
    // The next Settle must count only paints that come after this answer.
    target.paints.clear();
    return first;
}

Clock::time_point WindowWatch::Key(const char* keysym, bool alt)
{
    // Drops paints recorded before the key, so that the next Settle measures the response to it.
    if (m_current != nullptr)
        m_current->paints.clear();
    const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(keysym));
    const KeyCode altCode = XKeysymToKeycode(m_display, XK_Alt_L);
    // Alt goes down before the key and up after it, so the program sees the key with Alt held.
    if (alt)
        XTestFakeKeyEvent(m_display, altCode, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    // Taken before the flush, so the time spent sending counts towards the measured response.
    const auto pressed = Clock::now();
    XFlush(m_display);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    if (alt)
        XTestFakeKeyEvent(m_display, altCode, False, CurrentTime);
    XFlush(m_display);
    return pressed;
}

void WindowWatch::MoveTo(int x, int y)
{
    if (m_current == nullptr || m_current->window == 0)
        return;
    int rootX = 0, rootY = 0;
    Window child;
    // XTEST moves the pointer in screen coordinates. For a window whose contents start at (100,
    // 80), the point (10, 5) becomes (110, 85), frame offset included.
    XTranslateCoordinates(m_display, m_current->window, m_root, x, y, &rootX, &rootY, &child);
    MoveToScreen(rootX, rootY);
}

void WindowWatch::MoveToScreen(int x, int y)
{
    XTestFakeMotionEvent(m_display, DefaultScreen(m_display), x, y, CurrentTime);
    XFlush(m_display);
}

Clock::time_point WindowWatch::Click()
{
    if (m_current != nullptr)
        m_current->paints.clear();
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    const auto pressed = Clock::now();
    XFlush(m_display);
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XFlush(m_display);
    return pressed;
}

// Only sends the request; the window need not be active yet when this returns.
void WindowWatch::Activate()
{
    if (m_current == nullptr || m_current->window == 0)
        return;
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = m_current->window;
    message.xclient.message_type = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = 2; // asked for by a pager: the window manager obeys
    message.xclient.data.l[1] = CurrentTime;
    // The message goes to the root with these masks because the window manager listens there, not
    // on the window.
    XSendEvent(m_display, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask,
               &message);
    XFlush(m_display);
}

void WindowWatch::Move(int x, int y)
{
    if (m_current == nullptr || m_current->window == 0)
        return;
    // A window manager may intercept the move and adjust it, and this does not wait for the
    // result.
    XMoveWindow(m_display, m_current->window, x, y);
    XFlush(m_display);
}

} // namespace bench
