#pragma once
// A picture, in SVG, of how often each number came up against the band that
// chance alone would keep it in. One panel per range of numbers (The Big
// Game has two: the main numbers and the B number). It draws; it does not
// test.

#include <cstdint>
#include <string>
#include <vector>

namespace tumblepick::fairness {

struct ChartPanel
{
    std::string title;
    std::vector<std::uint64_t> counts;
    int firstNumber = 1; // the number of counts[0]: 1, or 0 for digits
    double expected = 0; // each count's mean
    double sigma = 0;    // each count's standard deviation
};

// The whole SVG document.
std::string CountChart(const std::vector<ChartPanel>& panels);

} // namespace tumblepick::fairness
