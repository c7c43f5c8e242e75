/*
 * Keeps samples in one flat list in order of arrival and summarises them on demand: a row is
 * printed by filtering the list for a subject and metric, then sorting a copy to read off its
 * order statistics. Nothing is cached, so a summary covers whatever was added before the call.
 */
#include "Statistics.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace bench {

double Percentile(std::vector<double> samples, double fraction)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    // Nearest rank: the smallest sample with at least this fraction at or below it.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * samples.size()));
    // Ranks count from 1: 40 samples at 0.99 give ceil(39.6) = 40, the largest. The clamp keeps a
    // fraction of 0 from indexing before the start.
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

Summary Summarise(std::vector<double> samples)
{
    Summary s;
    s.count = samples.size();
    // Leaves every figure at zero; front() below needs at least one sample.
    if (samples.empty())
        return s;
    std::sort(samples.begin(), samples.end());
    s.min = samples.front();
    const std::size_t n = samples.size();
    // An even count averages the middle two, indexes 1 and 2 of 4, so the median may be a value
    // never measured.
    s.median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    s.p90 = Percentile(samples, 0.90);
    s.p99 = Percentile(samples, 0.99);
    return s;
}

void Samples::Add(const std::string& subject, const std::string& metric, int round, double value)
{
    m_samples.push_back({subject, metric, round, value});
}

std::vector<double> Samples::Of(const std::string& subject, const std::string& metric) const
{
    std::vector<double> values;
    // A pair never added gives an empty vector, which prints as n 0.
    for (const Sample& s : m_samples)
        if (s.subject == subject && s.metric == metric)
            values.push_back(s.value);
    return values;
}

void PrintHeader()
{
    std::printf("%-16s %-26s %4s %9s %9s %9s %9s\n", "subject", "metric", "n", "min", "median",
                "p90", "p99");
}

void Samples::PrintRow(const std::string& subject, const std::string& metric,
                       const char* unit) const
{
    const Summary s = Summarise(Of(subject, metric));
    std::printf("%-16s %-26s %4zu %9.2f %9.2f %9.2f %9.2f %s\n", subject.c_str(), metric.c_str(),
                s.count, s.min, s.median, s.p90, s.p99, unit);
}

bool Samples::WriteCsv(const std::string& path, const std::string& bench) const
{
    std::ofstream out(path);
    out << "bench,subject,metric,round,value\n";
    for (const Sample& s : m_samples)
        out << bench << ',' << s.subject << ',' << s.metric << ',' << s.round << ',' << s.value
            << '\n';
    return bool(out);
}

void PrintRatio(const char* what, double ratio, const char* goal)
{
    std::printf("  %-52s %6.2f   (goal %s)\n", what, ratio, goal);
}

} // namespace bench
