#pragma once
// The command line both window benchmarks take:
//   [--rounds N] [--csv FILE] [--before PROGRAM] PROGRAM FLOOR...
// where --before names an earlier build of the program to measure beside it.
// Parsing only; each benchmark says which programs it wants.

#include <string>
#include <vector>

struct BenchArguments
{
    int rounds = 0;
    std::string csv;
    std::string before; // empty unless given
    std::vector<std::string> programs;
};

// The arguments with the given defaults, or nothing usable (rounds 0) when
// they do not hold `programs` programs; the usage is then printed naming
// them.
BenchArguments ParseBenchArguments(int argc, char* argv[], int defaultRounds,
                                   const std::string& defaultCsv,
                                   const std::vector<std::string>& programs);
