/*
 * Reads a benchmark's options and program paths over the given defaults. A wrong number of
 * programs or a round count below one prints the usage and returns rounds as 0, which callers can
 * test for.
 */
#include "BenchArguments.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

BenchArguments ParseBenchArguments(int argc, char* argv[], int defaultRounds,
                                   const std::string& defaultCsv,
                                   const std::vector<std::string>& programs)
{
    BenchArguments arguments{defaultRounds, defaultCsv, {}, {}};
    for (int i = 1; i < argc; ++i) {
        // An option without a value after it falls through and is taken as a program.
        if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc)
            arguments.rounds = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--csv") && i + 1 < argc)
            arguments.csv = argv[++i];
        else if (!std::strcmp(argv[i], "--before") && i + 1 < argc)
            arguments.before = argv[++i];
        else
            arguments.programs.push_back(argv[i]);
    }
    // atoi gives 0 for text that is not a number, so that is caught here too.
    if (arguments.programs.size() != programs.size() || arguments.rounds < 1) {
        std::string names;
        for (const std::string& program : programs)
            names += " " + program;
        std::fprintf(stderr, "usage: %s [--rounds N] [--csv FILE] [--before PROGRAM]%s\n", argv[0],
                     names.c_str());
        arguments.rounds = 0;
    }
    return arguments;
}
