#pragma once
// The command line both window benchmarks take:
//   [--rounds N] [--csv FILE] [--before PROGRAM] PROGRAM FLOOR...
// where --before, which only the start-up benchmark takes, names an earlier
// build of the program to measure beside it (the run benchmark drives every
// window at once, and two builds' windows would share their title). Parsing
// only; each benchmark says which programs it wants.

#include <string>
#include <vector>

struct BenchArguments
{
    int rounds = 0;
    std::string csv;
    std::string before; // empty unless given
    std::vector<std::string> programs;
};

enum class EarlierBuild
{
    Taken,
    Refused,
};

// The arguments with the given defaults, or nothing usable (rounds 0) when
// they do not hold `programs` programs, or hold a refused --before; the
// usage is then printed naming them.
BenchArguments ParseBenchArguments(int argc, char* argv[], int defaultRounds,
                                   const std::string& defaultCsv,
                                   const std::vector<std::string>& programs,
                                   EarlierBuild earlierBuild);
