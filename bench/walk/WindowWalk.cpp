// The long random walk over the window: window_walk [--steps N] [--seed S]
// runs N steps (10^5 unless told) from seed S (1 unless told) on the
// offscreen platform, checking the window against its model after each, and
// on a difference prints the step, the difference and the shortest sequence
// that fails the same way. Exits 0 when the walk agreed with the model.

#include "WalkDriver.h"
#include "WalkRunner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    std::size_t steps = 100000;
    std::uint64_t seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--steps") == 0)
            steps = std::stoull(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = std::stoull(argv[i + 1]);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    tumblepick::walk::QuietMenuComplaints();

    QElapsedTimer timer;
    timer.start();
    const tumblepick::walk::WalkOutcome outcome = tumblepick::walk::RunRandomWalk(seed, steps);
    const double seconds = static_cast<double>(timer.elapsed()) / 1000.0;
    if (outcome.failure) {
        std::printf("FAILED after %zu steps over %zu windows, %.1f s\n%s", outcome.steps,
                    outcome.windows, seconds,
                    qPrintable(tumblepick::walk::Report(seed, *outcome.failure)));
        return 1;
    }
    std::printf("seed %llu: %zu steps over %zu windows agreed with the model, %.1f s "
                "(%zu runs, %zu sheets handed over, %zu message boxes)\n",
                static_cast<unsigned long long>(seed), outcome.steps, outcome.windows, seconds,
                outcome.runs, outcome.sheets, outcome.boxes);
    return 0;
}
