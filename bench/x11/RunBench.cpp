// Run benchmark: drives the installed-as-built program with keys and clicks
// sent through XTEST on a private X server with openbox, and measures from
// the key press (or button press) to the painted result: a Lotto run of 20
// sets, a Keno run of 5, "Clear" by mouse and by Alt+C, and "Print" against a
// private CUPS scheduler whose queue accepts at once. Beside it, in the same
// rounds, the labels floor (a plain Qt window that makes the same 20 boxed
// labels over the flag on Enter) and the bare Qt window (a key and one
// repaint) are measured the same way. With --before, an earlier build's Lotto
// run of 20 is measured too, in turns with the program's at the end; with
// TUMBLEPICK_BENCH_POINTER=window set, the pointer rests on the window's flag
// through those turns instead of on the desktop.
//
//   tumblepick_run_bench [--rounds N] [--csv FILE] [--before PROGRAM]
//                        PROGRAM LABELS_FLOOR BARE_WINDOW

#include "BenchArguments.h"
#include "ProgramTitle.h"
#include "Statistics.h"
#include "WindowWatch.h"
#include "XSession.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

using namespace bench;

namespace {

const std::string ProgramTitle = tumblepick::WindowTitleText;
const std::string FloorTitle = "Labels floor";
const std::string BareTitle = "Bare Qt window";

// How long nothing may change before a window counts as settled; longer than
// any pause inside one answer, far shorter than the gap between two answers.
constexpr int QuietMs = 250;
// Half a frame at 60 Hz, rounded down: an answer within it is on screen by
// the next frame.
constexpr double HalfFrameMs = 8.0;

// Places on the program's window, in pixels at 96 dpi (15 twips to a pixel),
// below the menu bar; the client area is 412 pixels high.
struct Point
{
    int x, y;
};
constexpr Point ClearButton{8 + 36, 368 + 16};
constexpr Point PrintButton{32 + 56, 328 + 16};
constexpr Point CountLeftArrow{328 + 7, 40 + 8};
// On the flag right of the count box, where no control or result label is:
// the pointer rests here between clicks, so that no button under it lights
// up when it is enabled.
constexpr Point Aside{620, 30};
// The screen: wide enough that the three windows stand side by side (the
// program centres itself, the floors are moved to the left and right edges).
constexpr int ScreenWidth = 2560;
constexpr int ScreenHeight = 1200;
// On the desktop below all three windows, in screen pixels: the pointer rests
// here through the runs started by keys. Qt asks the X server where the
// pointer is whenever a widget is shown in the window the pointer is over,
// so a pointer resting on one window and not on the other would cost one of
// them a round trip per label shown, or per run, that the other never pays.
constexpr Point OnTheDesktop{ScreenWidth / 2, ScreenHeight - 40};
constexpr int ClientHeight = 412;
// How many counted rounds a build runs before the other build's turn.
constexpr int RoundsPerTurn = 10;

class Driver
{
public:
    Driver(WindowWatch& watch, Samples& samples) : m_watch(watch), m_samples(samples) {}

    pid_t Start(XSession& session, const std::string& path, const std::string& title,
                const std::string& log)
    {
        const pid_t pid = session.Spawn({path}, log);
        if (!m_watch.WaitMapped(title, 30) || !m_watch.Settle(400, 30))
            throw std::runtime_error(title + " did not show");
        return pid;
    }

    void Focus(const std::string& title)
    {
        m_watch.Use(title);
        m_watch.Activate();
        m_watch.Settle(QuietMs, 10);
    }

    int MenuBar() const { return m_watch.Height() - ClientHeight; }

    void Settle() { m_watch.Settle(QuietMs, 10); }

    void Key(const char* key, bool alt = false)
    {
        m_watch.Key(key, alt);
        Settle();
    }

    void ClickAt(Point where, bool onClient = true)
    {
        m_watch.MoveTo(where.x, where.y + (onClient ? MenuBar() : 0));
        Settle();
        m_watch.Click();
        Settle();
        Rest();
    }

    void Rest()
    {
        m_watch.MoveTo(Aside.x, Aside.y + MenuBar());
        Settle();
    }

    void RestOnTheDesktop()
    {
        m_watch.MoveToScreen(OnTheDesktop.x, OnTheDesktop.y);
        Settle();
    }

    // A key, timed to its painted answer.
    void TimeKey(const char* subject, const char* metric, int round, const char* key,
                 bool alt = false)
    {
        const auto pressed = m_watch.Key(key, alt);
        Record(subject, metric, round, pressed);
    }

    // A click, timed to its painted answer; the pointer is moved there first,
    // so that the hover highlight is not part of it.
    void TimeClick(const char* subject, const char* metric, int round, Point where)
    {
        m_watch.MoveTo(where.x, where.y + MenuBar());
        Settle();
        const auto pressed = m_watch.Click();
        Record(subject, metric, round, pressed);
        Rest();
    }

    // Sets the count to its maximum: a click on the scroll bar's left arrow
    // gives it the focus (and takes one off, or none at 1), End goes to the top.
    void CountToMaximum()
    {
        ClickAt(CountLeftArrow);
        Key("End");
    }

private:
    void Record(const char* subject, const char* metric, int round, Clock::time_point pressed)
    {
        const auto painted = m_watch.Settle(QuietMs, 10);
        if (!painted) {
            std::fprintf(stderr, "%s %s: nothing was painted in round %d\n", subject, metric,
                         round);
            return;
        }
        if (round >= 0)
            m_samples.Add(subject, metric, round, Milliseconds(pressed, *painted));
    }

    WindowWatch& m_watch;
    Samples& m_samples;
};

double Ratio(double value, double floor)
{
    return floor > 0 ? value / floor : 0;
}

// Whether the turns rest the pointer on the window. Both builds then pay Qt's
// pointer queries for the widgets a run shows, as a user who has just
// clicked in the window does; the floors are not in the turns.
bool PointerOnTheWindow()
{
    const char* where = std::getenv("TUMBLEPICK_BENCH_POINTER");
    return where != nullptr && std::strcmp(where, "window") == 0;
}

// Lotto 20, cleared by Tab and Space, by the program and by an earlier build
// in turns of a few rounds each, so that both meet the machine as it is at
// the time. The two windows share their title, so only one is open at once.
void CompareWithEarlierBuild(XSession& session, Driver& drive, const std::string& program,
                             const std::string& earlier, int rounds)
{
    const struct
    {
        const char* subject;
        const std::string& path;
    } builds[] = {{"tumblepick", program}, {"earlier_build", earlier}};
    for (int done = 0; done < rounds; done += RoundsPerTurn) {
        const int count = std::min(RoundsPerTurn, rounds - done);
        for (const auto& build : builds) {
            const pid_t pid = drive.Start(session, build.path, ProgramTitle, build.subject);
            drive.Focus(ProgramTitle);
            drive.CountToMaximum();
            if (PointerOnTheWindow())
                drive.Rest();
            else
                drive.RestOnTheDesktop();
            // The first run of each turn warms the build up and is not counted.
            for (int round = -1; round < count; ++round) {
                drive.Focus(ProgramTitle);
                drive.TimeKey(build.subject, "lotto20_in_turns_ms", round < 0 ? -1 : done + round,
                              "Return");
                drive.Key("Tab");
                drive.Key("space");
            }
            drive.Focus(ProgramTitle);
            drive.Key("Escape");
            if (session.Wait(pid, 20) != 0)
                throw std::runtime_error(std::string(build.subject) + " did not end on Escape");
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const BenchArguments arguments = ParseBenchArguments(
        argc, argv, 40, "run_bench.csv", {"PROGRAM", "LABELS_FLOOR", "BARE_WINDOW"});
    if (arguments.rounds < 1)
        return 2;
    const int rounds = arguments.rounds;
    const std::string& csv = arguments.csv;
    const std::vector<std::string>& paths = arguments.programs;
    Samples samples;
    try {
        XSession session(ScreenWidth, ScreenHeight);
        session.StartPrinter(TUMBLEPICK_PRIVATE_CUPS);
        WindowWatch watch(session.Display());
        Driver drive(watch, samples);
        drive.Start(session, paths[1], FloorTitle, "labels_floor");
        watch.Move(0, 0);
        drive.Start(session, paths[2], BareTitle, "bare_window");
        watch.Move(1900, 0);
        drive.Start(session, paths[0], ProgramTitle, "tumblepick");
        drive.Settle();

        // Lotto (selected at start), 20 sets, cleared from the keyboard (Tab
        // to "Clear", Space); beside it the labels floor making and deleting
        // its 20 labels. The mouse stays away from the buttons: a button
        // clicked and thereby disabled keeps Qt's hover mark while the
        // pointer leaves, and is repainted once more after it is enabled.
        drive.Focus(ProgramTitle);
        drive.CountToMaximum();
        drive.RestOnTheDesktop();
        for (int round = -1; round < rounds; ++round) {
            drive.Focus(ProgramTitle);
            drive.TimeKey("tumblepick", "lotto20_enter_to_painted_ms", round, "Return");
            drive.Key("Tab");
            drive.TimeKey("tumblepick", "clear_by_space_ms", round, "space");
            drive.Focus(FloorTitle);
            drive.TimeKey("labels_floor", "make20_enter_to_painted_ms", round, "Return");
            drive.TimeKey("labels_floor", "delete20_key_to_painted_ms", round, "Return");
            drive.Focus(BareTitle);
            drive.TimeKey("bare_qt_window", "key_to_repaint_ms", round, "space");
        }

        // Keno, 5 sets, cleared with Alt+C.
        drive.Focus(ProgramTitle);
        drive.Key("k", true);
        drive.CountToMaximum();
        drive.RestOnTheDesktop();
        for (int round = -1; round < rounds; ++round) {
            drive.Focus(ProgramTitle);
            drive.TimeKey("tumblepick", "keno5_enter_to_painted_ms", round, "Return");
            drive.TimeKey("tumblepick", "clear_by_alt_c_ms", round, "c", true);
        }

        // Lotto, 20 sets with printing on: the run, "Print" by mouse (the sheet
        // goes to the private scheduler), then "Clear".
        drive.Focus(ProgramTitle);
        drive.Key("l", true);
        drive.CountToMaximum();
        // Tumblepick > Printing Options > Printing On: the menu opened with
        // the mouse, then walked with the arrow keys.
        drive.ClickAt({30, drive.MenuBar() / 2}, false);
        drive.Key("Down");
        drive.Key("Right");
        drive.Key("Down");
        drive.Key("Return");
        for (int round = -1; round < rounds; ++round) {
            drive.Focus(ProgramTitle);
            drive.TimeKey("tumblepick", "lotto20_printing_on_ms", round, "Return");
            drive.TimeClick("tumblepick", "print_by_mouse_ms", round, PrintButton);
            drive.TimeClick("tumblepick", "clear_by_mouse_ms", round, ClearButton);
        }
        drive.Focus(ProgramTitle);
        drive.Key("Escape");
        if (!arguments.before.empty())
            CompareWithEarlierBuild(session, drive, paths[0], arguments.before, rounds);
        watch.Use(FloorTitle);
        watch.Activate();
        drive.Key("Escape");
        watch.Use(BareTitle);
        watch.Activate();
        drive.Key("Escape");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "run bench: %s\n", error.what());
        return 1;
    }

    std::printf("Key or click to painted result, %d rounds, interleaved (ms)\n", rounds);
    PrintHeader();
    const char* rows[][2] = {
        {"tumblepick", "lotto20_enter_to_painted_ms"},
        {"labels_floor", "make20_enter_to_painted_ms"},
        {"labels_floor", "delete20_key_to_painted_ms"},
        {"tumblepick", "keno5_enter_to_painted_ms"},
        {"bare_qt_window", "key_to_repaint_ms"},
        {"tumblepick", "clear_by_space_ms"},
        {"tumblepick", "clear_by_alt_c_ms"},
        {"tumblepick", "lotto20_printing_on_ms"},
        {"tumblepick", "print_by_mouse_ms"},
        {"tumblepick", "clear_by_mouse_ms"},
    };
    for (const auto& row : rows)
        samples.PrintRow(row[0], row[1], "ms");

    const auto lotto = samples.Of("tumblepick", "lotto20_enter_to_painted_ms");
    const auto floor = samples.Of("labels_floor", "make20_enter_to_painted_ms");
    const auto bare = samples.Of("bare_qt_window", "key_to_repaint_ms");
    const auto keno = samples.Of("tumblepick", "keno5_enter_to_painted_ms");
    int overHalfFrame = 0;
    for (double v : lotto)
        overHalfFrame += v > HalfFrameMs;
    std::printf("Ratios:\n");
    PrintRatio("Lotto 20 / labels floor, median",
               Ratio(Summarise(lotto).median, Summarise(floor).median), "<= 1.15");
    PrintRatio("Lotto 20 / labels floor, p99", Ratio(Summarise(lotto).p99, Summarise(floor).p99),
               "<= 1.25");
    PrintRatio("Keno 5 / labels floor, median",
               Ratio(Summarise(keno).median, Summarise(floor).median), "-");
    PrintRatio("Keno 5 / bare key to repaint, median",
               Ratio(Summarise(keno).median, Summarise(bare).median), "-");
    std::printf("  Lotto 20 runs over half a frame (%.1f ms): %d of %zu (goal 0)\n", HalfFrameMs,
                overHalfFrame, lotto.size());
    if (!arguments.before.empty()) {
        std::printf("Lotto 20 in turns of %d rounds, program and earlier build, the pointer on "
                    "the %s (ms)\n",
                    RoundsPerTurn, PointerOnTheWindow() ? "window" : "desktop");
        PrintHeader();
        samples.PrintRow("tumblepick", "lotto20_in_turns_ms", "ms");
        samples.PrintRow("earlier_build", "lotto20_in_turns_ms", "ms");
        const auto ours = Summarise(samples.Of("tumblepick", "lotto20_in_turns_ms"));
        const auto theirs = Summarise(samples.Of("earlier_build", "lotto20_in_turns_ms"));
        std::printf("Ratios, program / earlier build:\n");
        PrintRatio("Lotto 20, median", Ratio(ours.median, theirs.median), "-");
        PrintRatio("Lotto 20, p99", Ratio(ours.p99, theirs.p99), "-");
    }
    if (!samples.WriteCsv(csv, "run"))
        std::fprintf(stderr, "could not write %s\n", csv.c_str());
    else
        std::printf("samples written to %s\n", csv.c_str());
    return 0;
}
