#pragma once
// Summaries of the benchmark's samples (min, median, p90, p99 by nearest
// rank), a table printed on the terminal and every sample written as CSV.

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

struct Summary
{
    std::size_t count = 0;
    double min = 0, median = 0, p90 = 0, p99 = 0;
};

Summary Summarise(std::vector<double> samples);
double Percentile(std::vector<double> samples, double fraction);

class Samples
{
public:
    void Add(const std::string& subject, const std::string& metric, int round, double value);
    std::vector<double> Of(const std::string& subject, const std::string& metric) const;
    // One line of the table: the metric's summary in its unit.
    void PrintRow(const std::string& subject, const std::string& metric, const char* unit) const;
    bool WriteCsv(const std::string& path, const std::string& bench) const;

private:
    struct Sample
    {
        std::string subject, metric;
        int round;
        double value;
    };
    std::vector<Sample> m_samples;
};

void PrintHeader();
void PrintRatio(const char* what, double ratio, const char* goal);

} // namespace bench
