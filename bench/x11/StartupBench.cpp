// Start-up benchmark: starts the program, the bare Qt window and the captions
// floor one after the other, round by round, on a private X server with
// openbox, and measures for each start the time to the mapped window, the
// time to the first complete paint (the first picture of the window that
// equals the one it settles on), the peak memory (VmHWM) and the time from
// Escape to the end of the process. The first paint's goal is a ratio to the
// captions floor, the same window as plain Qt makes it; memory's and the
// exit's are ratios to the bare window.
//
//   tumblepick_startup_bench [--rounds N] [--csv FILE] [--before PROGRAM]
//       PROGRAM BARE_WINDOW CAPTIONS_FLOOR

#include "BenchArguments.h"
#include "ProgramTitle.h"
#include "Statistics.h"
#include "WindowWatch.h"
#include "XSession.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace bench;

namespace {

struct Subject
{
    std::string name;
    std::string path;
    std::string title;
};

double PeakMegabytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

bool Round(XSession& session, WindowWatch& watch, const Subject& subject, int round,
           Samples& samples)
{
    const auto started = Clock::now();
    const pid_t pid = session.Spawn({subject.path}, subject.name);
    const auto mapped = watch.WaitMapped(subject.title, 30);
    const auto painted = mapped ? watch.Settle(400, 30) : std::nullopt;
    if (!mapped || !painted) {
        std::fprintf(stderr, "%s: %s in round %d\n", subject.name.c_str(),
                     mapped ? "no paint of its window" : "no window", round);
        session.End(pid);
        watch.Forget();
        return false;
    }
    const double peak = PeakMegabytes(pid);
    const auto escape = watch.Key("Escape");
    const int status = session.Wait(pid, 20);
    const auto ended = Clock::now();
    watch.Forget();
    if (status != 0) {
        std::fprintf(stderr, "%s: Escape did not end it cleanly in round %d (%d)\n",
                     subject.name.c_str(), round, status);
        session.End(pid);
        return false;
    }
    if (round >= 0) {
        samples.Add(subject.name, "mapped_ms", round, Milliseconds(started, *mapped));
        samples.Add(subject.name, "first_complete_paint_ms", round,
                    Milliseconds(started, *painted));
        samples.Add(subject.name, "peak_memory_mb", round, peak);
        samples.Add(subject.name, "exit_after_escape_ms", round, Milliseconds(escape, ended));
    }
    return true;
}

double MedianRatio(const Samples& samples, const char* metric,
                   const char* floorName = "bare_qt_window", const char* subject = "tumblepick")
{
    const double floor = Summarise(samples.Of(floorName, metric)).median;
    return floor > 0 ? Summarise(samples.Of(subject, metric)).median / floor : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const BenchArguments arguments = ParseBenchArguments(
        argc, argv, 30, "startup_bench.csv", {"PROGRAM", "BARE_WINDOW", "CAPTIONS_FLOOR"});
    if (arguments.rounds < 1)
        return 2;
    const int rounds = arguments.rounds;
    const std::string& csv = arguments.csv;
    const std::vector<std::string>& paths = arguments.programs;
    std::vector<Subject> subjects = {
        {"tumblepick", paths[0], tumblepick::WindowTitleText},
        {"bare_qt_window", paths[1], "Bare Qt window"},
        {"captions_floor", paths[2], "Captions floor"},
    };
    if (!arguments.before.empty())
        subjects.push_back({"earlier_build", arguments.before, tumblepick::WindowTitleText});
    const std::size_t count = subjects.size();
    Samples samples;
    int failures = 0;
    try {
        XSession session(1280, 1024);
        WindowWatch watch(session.Display());
        // A first start of each fills the caches (files, fonts, the bus) for both.
        for (const Subject& subject : subjects)
            Round(session, watch, subject, -1, samples);
        for (int round = 0; round < rounds; ++round) {
            // Interleaved, and which goes first turns round by round.
            for (std::size_t k = 0; k < count; ++k) {
                const Subject& subject = subjects[(static_cast<std::size_t>(round) + k) % count];
                if (!Round(session, watch, subject, round, samples))
                    ++failures;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup bench: %s\n", error.what());
        return 1;
    }

    std::printf("Start-up, %d rounds of each, interleaved (times in ms from the start of the "
                "process)\n",
                rounds);
    PrintHeader();
    for (const Subject& subject : subjects) {
        samples.PrintRow(subject.name, "mapped_ms", "ms");
        samples.PrintRow(subject.name, "first_complete_paint_ms", "ms");
        samples.PrintRow(subject.name, "peak_memory_mb", "MB");
        samples.PrintRow(subject.name, "exit_after_escape_ms", "ms");
    }
    std::printf("Ratios, program / bare Qt window, medians:\n");
    PrintRatio("mapped window", MedianRatio(samples, "mapped_ms"), "-");
    PrintRatio("first complete paint", MedianRatio(samples, "first_complete_paint_ms"), "-");
    PrintRatio("peak memory", MedianRatio(samples, "peak_memory_mb"), "<= 1.35");
    PrintRatio("exit after Escape", MedianRatio(samples, "exit_after_escape_ms"), "<= 1.00");
    std::printf("Ratios to the captions floor (the same window as plain Qt makes it), medians:\n");
    PrintRatio("first complete paint, program / captions floor",
               MedianRatio(samples, "first_complete_paint_ms", "captions_floor"), "<= 0.95");
    PrintRatio("first complete paint, captions floor / bare",
               MedianRatio(samples, "first_complete_paint_ms", "bare_qt_window", "captions_floor"),
               "-");
    PrintRatio("peak memory, captions floor / bare",
               MedianRatio(samples, "peak_memory_mb", "bare_qt_window", "captions_floor"), "-");
    if (!arguments.before.empty()) {
        std::printf("Ratios, program / earlier build, medians:\n");
        for (const char* metric :
             {"mapped_ms", "first_complete_paint_ms", "peak_memory_mb", "exit_after_escape_ms"})
            PrintRatio(metric, MedianRatio(samples, metric, "earlier_build"), "-");
    }
    if (!samples.WriteCsv(csv, "startup"))
        std::fprintf(stderr, "could not write %s\n", csv.c_str());
    else
        std::printf("samples written to %s\n", csv.c_str());
    return failures == 0 ? 0 : 1;
}
