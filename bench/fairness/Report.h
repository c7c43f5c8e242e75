#pragma once
// The fairness report: the tests of each game's counted sets, made once with
// the real clock and once with a frozen one, written as Markdown for people,
// with one SVG chart per game. It runs nothing; the caller draws the sets.

#include "GameTally.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tumblepick::fairness {

struct GameRuns
{
    GameTally realClock;
    GameTally frozenClock;
};

struct ReportInput
{
    std::uint64_t setsPerGame = 0;
    std::vector<GameRuns> games;
    double drawSeconds = 0; // drawing and counting every set of both clocks
    std::string command;    // how the report was made
    bool startedFromEntropy = false;
    // The first Lotto set of two starts of the program under one frozen clock.
    Set stuckStart;
    Set stuckStartAgain;
    // A Markdown summary of the dieharder run, or why it did not run.
    std::string dieharder;
};

struct Chart
{
    std::string fileName; // relative to the report's folder of charts
    std::string svg;
};

struct Report
{
    std::string markdown;
    std::vector<Chart> charts;
};

// chartFolder is the charts' folder as the Markdown links to it.
Report MakeReport(const ReportInput& input, const std::string& chartFolder);

// The file name part of a game's chart: "big-game", "lotto", ...
std::string SlugOf(GameKind game);
std::string TitleOf(GameKind game);

} // namespace tumblepick::fairness
