/*
 * Turns the counted sets of each game into p-values, tables, charts and prose, joined in one
 * Markdown string. RowsOf runs the tests and pairs the cell of the real clock with that of the
 * frozen one. MakeReport collects the rows of all games before it writes anything, because the
 * verdict near the top needs the smallest p-value among them, and prints the same rows again in
 * the game sections. The choice of tests and their labels come from the real-clock tally, so both
 * tallies of a GameRuns have to be of the same game.
 */
#include "Report.h"

#include "ChiSquare.h"
#include "CountChart.h"
#include "IncompleteGamma.h"
#include "MappingBias.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace tumblepick::fairness {

namespace {

// The format must take exactly one double. snprintf cuts the text at 63 characters, so a longer
// result is shortened rather than written past the buffer.
std::string Format(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Below 0.001 three decimals would lose the value, so the exponent form takes over: 0.00004 is
// shown as 4.0e-05, not as 0.000.
std::string PValue(double p)
{
    return p >= 0.001 ? Format("%.3f", p) : Format("%.1e", p);
}

std::string Whole(std::uint64_t value)
{
    // Thousands set apart by spaces, built from the right.
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes in front of a digit when the digits from it to the end are a multiple of
        // three. 16777216 has eight digits, so the spaces fall at i = 2 and i = 5 and give 16 777
        // 216. The test on i keeps a number such as 123 from starting with a space.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped.push_back(' ');
        }
        grouped.push_back(digits[i]);
    }
    return grouped;
}

std::string Numbers(const Set& set)
{
    std::string text;
    for (const std::int16_t number : set) {
        if (!text.empty()) {
            text.push_back(' ');
        }
        text.append(std::to_string(number));
    }
    return text;
}

// Works with logarithms of factorials, as lgamma(n + 1) is ln n!, so the large factorials
// themselves are never formed. The result is a double that may lie slightly beside the whole
// number; a caller that needs an integer has to round it.
double Choose(int n, int k)
{
    return std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0));
}

// One side of a row: what was seen and its p-value.
struct Cell
{
    std::string shown;
    double p = 1;
};

// One test under both clocks. It becomes one line of the table, but MakeReport counts its two
// cells as two tests.
struct Row
{
    std::string test;
    Cell real;
    Cell frozen;
};

Cell ChiSquareCell(const ChiSquareResult& result)
{
    return {"χ² = " + Format("%.1f", result.statistic) + ", df " + Format("%.0f", result.df),
            result.p};
}

// The first and last number of the game's main range, as shown.
std::string RangeText(const GameTally& tally)
{
    return tally.Digits() ? "0–9" : "1–" + std::to_string(tally.Range());
}

// The numbers within a set differ from each other, which ties their counts together. The set count
// and the set size go along so that the test can allow for this; by the factor the report's last
// section gives, (N − 1)/(N − k), 5 numbers of 50 call for 49/45, about 1.09.
ChiSquareResult NumbersTest(const GameTally& tally)
{
    // Digits are drawn independently of each other, so their counts are a
    // plain multinomial sample.
    return tally.Digits() ? UniformChiSquare(tally.Numbers())
                          : NumberChiSquare(tally.Numbers(), tally.Sets(), tally.Count());
}

std::vector<ChiSquareResult> PlaceTests(const GameTally& tally)
{
    std::vector<ChiSquareResult> results;
    const auto range = static_cast<std::size_t>(tally.Range());
    for (std::size_t place = 0; place < static_cast<std::size_t>(tally.Count()); ++place) {
        // Places() is one flat table with range counters for each place, so with a range of 50 the
        // counters of the third place start at index 100. The span only looks into the tally and
        // copies nothing.
        const std::span<const std::uint64_t> row(tally.Places().data() + place * range, range);
        results.push_back(UniformChiSquare(row));
    }
    return results;
}

// The smallest p of the places, times their number: valid however the places
// depend on each other.
Cell PlacesCell(const GameTally& tally)
{
    const std::vector<ChiSquareResult> places = PlaceTests(tally);
    double smallest = 1;
    for (const ChiSquareResult& place : places) {
        smallest = std::min(smallest, place.p);
    }
    // With five places a smallest p of 0.03 becomes 0.15; one of 0.3 would become 1.5, which is no
    // probability, hence the cap at 1.
    const double corrected = std::min(1.0, smallest * static_cast<double>(places.size()));
    // The text shows the uncorrected smallest p, while the cell's own p, which the verdict uses,
    // is the corrected one.
    return {"smallest p " + PValue(smallest) + " of " + std::to_string(places.size()), corrected};
}

// The chance that one independent set repeats a given one. Digits must agree place by place, so
// three of them give 0.001. Numbers may come in any order, so 5 of 50 give 1 in 2 118 760, and an
// extra number from 1 to 25 makes that 1 in 52 969 000.
double SameTicketChance(const GameTally& tally)
{
    if (tally.Digits()) {
        return std::pow(0.1, tally.Count());
    }
    const double extra = tally.HasExtra() ? 1.0 / tally.ExtraRange() : 1.0;
    return extra / Choose(tally.Range(), tally.Count());
}

Cell SameTicketCell(const GameTally& tally)
{
    // The first set has none before it, so n sets give n − 1 comparisons.
    const double mean = static_cast<double>(tally.Sets() - 1) * SameTicketChance(tally);
    // Too many repeats would mean sets that follow each other; too few would
    // too. Both tails count, each doubled.
    const auto seen = static_cast<long long>(tally.SameAsBefore());
    // Both tails include the count seen, so twice the smaller one can pass 1 and is capped. With a
    // mean of 0.04, no repeat gives 2 × 0.961, cut to 1, while one repeat gives 2 × 0.039, about
    // 0.078.
    const double p =
        std::min(1.0, 2 * std::min(PoissonAtLeast(seen, mean), PoissonAtMost(seen, mean)));
    return {Whole(tally.SameAsBefore()) + " (expected " +
                (mean >= 0.01 ? Format("%.2f", mean) : Format("%.1e", mean)) + ")",
            p};
}

Cell SharedCell(const GameTally& tally)
{
    // The probabilities must stand in the same order as the counters of SharedWithBefore, since
    // GoodnessOfFit gets the two lists side by side with nothing else to match them by.
    const std::vector<double> probabilities =
        tally.Digits() ? MatchingDigitProbabilities(tally.Count())
                       : SharedNumberProbabilities(tally.Range(), tally.Count());
    return ChiSquareCell(GoodnessOfFit(tally.SharedWithBefore(), probabilities));
}

Cell ExtraEqualsCell(const GameTally& tally)
{
    // Each main number is one of N = 50, so the B number meets one of the
    // five with chance 5/50 whatever it is.
    const double chance = static_cast<double>(tally.Count()) / tally.Range();
    const double sets = static_cast<double>(tally.Sets());
    const double expected = sets * chance;
    // The count is binomial, and over many sets z is close to a standard normal variable, whose
    // square is chi-square with one degree of freedom. Squaring also makes the test two-sided. For
    // a million sets and a chance of 0.1, 100 600 hits against 100 000 expected with a deviation
    // of 300 give z = 2 and p of about 0.046.
    const double z = (static_cast<double>(tally.ExtraEqualsMain()) - expected) /
                     std::sqrt(sets * chance * (1 - chance));
    return {Whole(tally.ExtraEqualsMain()) + " (expected " +
                Whole(static_cast<std::uint64_t>(std::llround(expected))) + ")",
            ChiSquarePValue(z * z, 1)};
}

// The order of the rows here is their order in the table. Each row added also raises the number of
// tests in MakeReport, and with it the bar that the smallest p-value has to clear.
std::vector<Row> RowsOf(const GameRuns& runs)
{
    const GameTally& real = runs.realClock;
    const GameTally& frozen = runs.frozenClock;
    std::vector<Row> rows;
    const std::string numbers =
        real.Digits() ? "Each digit " + RangeText(real)
                      : "Each number " + RangeText(real) + " (corrected for " +
                            std::to_string(real.Count()) + " different numbers a set)";
    rows.push_back({numbers, ChiSquareCell(NumbersTest(real)), ChiSquareCell(NumbersTest(frozen))});
    rows.push_back({"Each place " + std::string(real.Digits() ? "(digit" : "(number") +
                        " by place; smallest p times " + std::to_string(real.Count()) + ")",
                    PlacesCell(real), PlacesCell(frozen)});
    if (real.Digits()) {
        const std::size_t outcomes = real.Outcomes().size();
        // The labels of the first and last outcome are the digits 0 and 9 repeated once for each
        // place, so a game of three digits reads 000–999.
        rows.push_back({"Every outcome " + std::string(real.Count(), '0') + "–" +
                            std::string(real.Count(), '9') + " (" + Whole(outcomes) + ")",
                        ChiSquareCell(UniformChiSquare(real.Outcomes())),
                        ChiSquareCell(UniformChiSquare(frozen.Outcomes()))});
    } else {
        // Adding 0.5 before the cast rounds to the nearest whole number. Choose(50, 2) may come
        // out a hair below 1225, and a plain cast would then print 1224.
        const auto pairs = static_cast<std::uint64_t>(Choose(real.Range(), 2) + 0.5);
        auto test = [](const GameTally& tally) {
            return PairChiSquare(tally.Pairs(), tally.Sets(), tally.Range(), tally.Count());
        };
        rows.push_back({"All " + Whole(pairs) + " pairs, beyond what the numbers' counts explain",
                        ChiSquareCell(test(real)), ChiSquareCell(test(frozen))});
    }
    // Games without an extra number get neither of these two rows.
    if (real.HasExtra()) {
        rows.push_back({"B number 1–" + std::to_string(real.ExtraRange()),
                        ChiSquareCell(UniformChiSquare(real.Extras())),
                        ChiSquareCell(UniformChiSquare(frozen.Extras()))});
        rows.push_back({"B number equals one of the five main numbers", ExtraEqualsCell(real),
                        ExtraEqualsCell(frozen)});
    }
    rows.push_back({real.Digits() ? "Places matching the set before (binomial)"
                                  : "Numbers shared with the set before (hypergeometric)",
                    SharedCell(real), SharedCell(frozen)});
    rows.push_back({"Same ticket as the set before (Poisson, two-sided)", SameTicketCell(real),
                    SameTicketCell(frozen)});
    return rows;
}

ChartPanel MainPanel(const GameTally& tally)
{
    const double sets = static_cast<double>(tally.Sets());
    ChartPanel panel;
    panel.counts = tally.Numbers();
    if (tally.Digits()) {
        // Every digit of every set is one draw of ten.
        const double draws = sets * tally.Count();
        panel.title = "Each digit, " + Whole(static_cast<std::uint64_t>(draws)) + " digits";
        // Digits start at 0. The other panels leave firstNumber at its default.
        panel.firstNumber = 0;
        // A million sets of three digits are 3 000 000 draws, so each digit expects 300 000 with a
        // standard deviation of about 520.
        panel.expected = draws / 10;
        panel.sigma = std::sqrt(draws * 0.1 * 0.9);
    } else {
        // Each set holds a given number with chance k/N.
        const double chance = static_cast<double>(tally.Count()) / tally.Range();
        panel.title = "Each number " + RangeText(tally) + ", " + Whole(tally.Sets()) + " sets";
        panel.expected = sets * chance;
        panel.sigma = std::sqrt(sets * chance * (1 - chance));
    }
    return panel;
}

// Meant for games with an extra number only, as it divides by ExtraRange(); MakeReport asks
// HasExtra() first. One extra number is drawn per set, so the sets are the trials.
ChartPanel ExtraPanel(const GameTally& tally)
{
    const double sets = static_cast<double>(tally.Sets());
    const double chance = 1.0 / tally.ExtraRange();
    ChartPanel panel;
    panel.title = "B number 1–" + std::to_string(tally.ExtraRange());
    panel.counts = tally.Extras();
    panel.expected = sets * chance;
    panel.sigma = std::sqrt(sets * chance * (1 - chance));
    return panel;
}

// The texts go into the table as they are, so a test name or a shown value must not contain a
// vertical bar, which would split the column.
void WriteRows(std::ostringstream& out, const std::vector<Row>& rows)
{
    out << "| Test | Real clock | p | Frozen clock | p |\n|---|---|---|---|---|\n";
    for (const Row& row : rows) {
        out << "| " << row.test << " | " << row.real.shown << " | " << PValue(row.real.p) << " | "
            << row.frozen.shown << " | " << PValue(row.frozen.p) << " |\n";
    }
}

// Runs the place tests again, because PlacesCell keeps only the smallest p. The p-values here are
// not multiplied by the number of places. The loop takes its length from the real clock and reads
// the frozen results by the same index, so both must have equally many places.
void WritePlaces(std::ostringstream& out, const GameRuns& runs)
{
    const std::vector<ChiSquareResult> real = PlaceTests(runs.realClock);
    const std::vector<ChiSquareResult> frozen = PlaceTests(runs.frozenClock);
    // The blank line after the summary matters: without it Markdown would treat the table as part
    // of the HTML block and not render it.
    out << "\n<details><summary>Each place on its own</summary>\n\n"
        << "| Place | Real clock | p | Frozen clock | p |\n|---|---|---|---|---|\n";
    for (std::size_t i = 0; i < real.size(); ++i) {
        out << "| " << i + 1 << " | " << ChiSquareCell(real[i]).shown << " | " << PValue(real[i].p)
            << " | " << ChiSquareCell(frozen[i]).shown << " | " << PValue(frozen[i].p) << " |\n";
    }
    out << "\n</details>\n";
}

// How far above its share one number would have to come up to stand four
// standard deviations out in this many sets.
double VisibleBias(const GameTally& tally)
{
    const double sets = static_cast<double>(tally.Sets());
    const double draws = tally.Digits() ? sets * tally.Count() : sets;
    const double chance = tally.Digits() ? 0.1 : static_cast<double>(tally.Count()) / tally.Range();
    // Follows from setting the surplus, draws × chance × bias, equal to four binomial standard
    // deviations and solving for the bias. A million sets of 5 from 50 give 4 × √(0.9 / 100 000),
    // about 0.012 or 1.2 %. Four times as many sets halve it.
    return 4 * std::sqrt((1 - chance) / (draws * chance));
}

} // namespace

// The slug becomes both the chart's file name and part of its link, so it has to stay free of
// spaces and differ from game to game.
std::string SlugOf(GameKind game)
{
    switch (game) {
    case GameKind::BigGame:
        return "big-game";
    case GameKind::Lotto:
        return "lotto";
    case GameKind::Cash5:
        return "cash-5";
    case GameKind::Keno:
        return "keno";
    case GameKind::Pick4:
        return "pick-4";
    case GameKind::Pick3:
        return "pick-3";
    }
    // Reached only by a value outside the cases above. Leaving out a default label lets compilers
    // warn when a new enumerator has no case.
    return "game";
}

std::string TitleOf(GameKind game)
{
    switch (game) {
    case GameKind::BigGame:
        return "The Big Game";
    case GameKind::Lotto:
        return "Lotto";
    case GameKind::Cash5:
        return "Cash 5";
    case GameKind::Keno:
        return "Keno";
    case GameKind::Pick4:
        return "Pick 4";
    case GameKind::Pick3:
        return "Pick 3";
    }
    return "game";
}

// Writes no files. The links in the Markdown point to chartFolder and each chart's fileName, so
// the caller has to store the SVG texts there under those names.
Report MakeReport(const ReportInput& input, const std::string& chartFolder)
{
    Report report;

    // Every row of every game, for the verdict at the top.
    std::vector<std::vector<Row>> rowsByGame;
    std::size_t tests = 0;
    double smallest = 1;
    std::string smallestWhere;
    std::size_t belowOnePercent = 0;
    double fewestVisible = 1;
    double mostVisible = 0;
    std::string fewestVisibleGame;
    std::string mostVisibleGame;
    for (const GameRuns& runs : input.games) {
        // Kept in the order of input.games, because the game sections below look up their rows by
        // the same index.
        rowsByGame.push_back(RowsOf(runs));
        for (const Row& row : rowsByGame.back()) {
            for (const auto& [cell, clock] :
                 {std::pair{&row.real, "real clock"}, std::pair{&row.frozen, "frozen clock"}}) {
                ++tests;
                // Counts p-values as they stand in the tables, not corrected for the number of
                // tests; the text sets this count beside the tests / 100 that chance alone would
                // give.
                belowOnePercent += cell->p < 0.01 ? 1 : 0;
                // On a tie the earlier test keeps its place. If no p is below 1, smallestWhere
                // stays empty, but the branch that prints it is for small p-values only.
                if (cell->p < smallest) {
                    smallest = cell->p;
                    smallestWhere = TitleOf(runs.realClock.Game()) + ", " + row.test + ", " + clock;
                }
            }
        }
        // Depends on the number of sets and the shape of the game, not on what was counted.
        const double visible = VisibleBias(runs.realClock);
        if (visible < fewestVisible) {
            fewestVisible = visible;
            fewestVisibleGame = TitleOf(runs.realClock.Game());
        }
        if (visible > mostVisible) {
            mostVisible = visible;
            mostVisibleGame = TitleOf(runs.realClock.Game());
        }
    }
    // The same correction as for the places, now over all tests of all games. With 60 tests a
    // smallest p of 0.0005 gives 0.03 and counts as chance, while 0.0001 gives 0.006 and does not.
    const double anyByChance = std::min(1.0, smallest * static_cast<double>(tests));
    // This limit is the "once in a hundred runs" of the text below; change the two together.
    const bool clean = anyByChance >= 0.01;

    double largestRatio = 0;
    std::vector<MappingBias> biases;
    // A fixed list, not taken from input.games, so a game with a new range needs its range added
    // here to appear in the bias table and in the largest ratio.
    for (const int range : {50, 25, 49, 39, 80}) {
        biases.push_back(BiasOf(range, false));
    }
    // The digits must stay last: the table further down knows their row by its position.
    biases.push_back(BiasOf(10, true));
    for (const MappingBias& bias : biases) {
        // The ratio is 1 / q, so the widest range, with the fewest values per number, decides. For
        // 80, q is 209715 and the text says 4.8 in a million.
        largestRatio = std::max(largestRatio, bias.ratio);
    }

    std::ostringstream out;
    out << "# How fair are the quick picks?\n\n"
        << "Made by `" << input.command << "`: " << Whole(input.setsPerGame)
        << " sets of every game, drawn through the same run the window uses (the engine's "
           "quick-pick run and the program's generator, re-seeded before every set), once "
           "with the real clock and once with a clock frozen at one reading. Drawing and "
           "counting took "
        << Format("%.1f", input.drawSeconds) << " s.\n\n";

    out << "## What this tells you\n\n";
    // The first bullets state their result in fixed words, so they may only appear when the
    // smallest p-value has passed the limit. The bullets after this branch are printed either way.
    if (clean) {
        out << "- **Every number is equally likely.** In " << Whole(input.setsPerGame)
            << " sets of each game every number, every place in a set, every pair of numbers "
               "and every Pick 3 and Pick 4 outcome came up as often as chance allows. The "
               "only bias is built into turning the generator's 2^24 possible values into "
               "numbers: some numbers get one value more than others, which makes the likeliest "
               "number of any game at most "
            << Format("%.1f", largestRatio * 1e6)
            << " in a million more likely than the rarest (exact figures below). No one could "
               "notice that.\n"
            << "- **Sets do not depend on each other.** A set shares numbers with the set before "
               "it as often as two sets drawn independently do, and the same ticket twice in a "
               "row turns up as often as chance says. This holds with the clock frozen "
               "too: each re-seed mixes the clock with the generator's state, so a clock that "
               "does not move still gives fresh sets.\n";
    } else {
        out << "- **A test stands out.** The smallest p-value, " << PValue(smallest) << " ("
            << smallestWhere << "), is smaller than " << tests
            << " tests would give by chance more than once in a hundred runs. Run "
               "`scripts/fairness --sets` with more sets: a real bias grows with the number "
               "of sets, a fluke does not.\n";
    }
    out << "- **Every start of the program is different.** The generator's first state comes "
           "from the system's entropy as well as the clock, so two starts under one stuck "
           "clock reading make different picks (below). On this run the entropy "
        << (input.startedFromEntropy ? "was" : "was **not**") << " available.\n"
        << "- **What the tests can show.** " << tests << " tests (" << belowOnePercent
        << " of them below p = 0.01, where about " << Format("%.1f", tests / 100.0)
        << " are expected by chance; the smallest p is " << PValue(smallest)
        << "). With this many sets a single number that came up more often than its share "
           "by "
        << Format("%.1f", fewestVisible * 100) << " % (" << fewestVisibleGame << ") to "
        << Format("%.1f", mostVisible * 100) << " % (" << mostVisibleGame
        << ") would stand four standard deviations out; smaller biases would "
           "need more sets.\n"
        << "- **What they cannot show.** Passing tests is not proof: a test only fails to find "
           "a pattern it looks for. The generator (PCG32) is made for statistics, not secrecy: "
           "whoever knew its state could work out the next sets. And no quick pick is more or "
           "less likely to win than any other ticket.\n\n";

    out << "Each p-value is the chance that fair draws would look at least this far from "
           "the expected; fair draws spread their p-values evenly between 0 and 1, so a few "
           "small ones among many tests are expected. The frozen clock reads one fixed time "
           "for every re-seed.\n\n";

    // The two sets are printed for the reader to compare; neither the verdict nor a p-value
    // depends on them.
    out << "## Two starts under one stuck clock\n\n"
        << "The first Lotto set of two generators started under the same frozen clock reading: "
        << "`" << Numbers(input.stuckStart) << "` and `" << Numbers(input.stuckStartAgain)
        << "`.\n\n";

    for (std::size_t g = 0; g < input.games.size(); ++g) {
        const GameRuns& runs = input.games[g];
        const GameKind game = runs.realClock.Game();
        out << "## " << TitleOf(game) << "\n\n";
        WriteRows(out, rowsByGame[g]);
        WritePlaces(out, runs);

        // The charts show the real clock only. An extra number has its own range and expected
        // count, so it gets a second panel in the same SVG.
        std::vector<ChartPanel> panels{MainPanel(runs.realClock)};
        if (runs.realClock.HasExtra()) {
            panels.push_back(ExtraPanel(runs.realClock));
        }
        const Chart chart{SlugOf(game) + ".svg", CountChart(panels)};
        out << "\n![How often each number of " << TitleOf(game) << " came up, real clock]("
            << chartFolder << "/" << chart.fileName << ")\n\n"
            << "How often each " << (runs.realClock.Digits() ? "digit" : "number")
            << " came up with the real clock, against the band that chance keeps a count in "
               "19 times out of 20 (one in twenty bars outside it is what chance does).\n\n";
        // The charts end up in the order of input.games, one for each game.
        report.charts.push_back(chart);
    }

    out << "## The one built-in bias: 2^24 values onto N numbers\n\n"
        << "The generator yields one of 2^24 = 16 777 216 equally likely values; a number from "
           "1 to N is the whole part of N × value + 1, a digit the whole part of 10 × value. With "
           "2^24 = q·N + r, r numbers get "
           "q + 1 of the values and the other N − r get q. For a set of different numbers the "
           "redraw of a clash keeps the same proportions among the numbers still free.\n\n"
        << "| Numbers | q | r | likelier numbers | their excess over 1/N | rarer numbers | "
           "their shortfall | likeliest ÷ rarest − 1 | checked on all 2^24 values |\n"
        << "|---|---|---|---|---|---|---|---|---|\n";
    for (const MappingBias& bias : biases) {
        // Compares addresses, so the loop has to bind by reference; a copy would never be the last
        // element, and the digits would be labelled as 1–10.
        const bool digits = &bias == &biases.back();
        // r fills two columns, as the remainder and as the count of likelier numbers. For 1–50
        // that is 16 likelier and 34 rarer ones, with an excess of 34 / 2^24, about 2.03e-06, and
        // a shortfall of 16 / 2^24, about 9.54e-07.
        out << "| " << (digits ? "digits 0–9" : "1–" + std::to_string(bias.range)) << " | "
            << Whole(bias.q) << " | " << bias.r << " | " << bias.r << " | "
            << Format("%.2e", bias.likelierExcess) << " | " << bias.range - bias.r << " | "
            << Format("%.2e", bias.rarerShortfall) << " | " << Format("%.2e", bias.ratio) << " | "
            << (bias.matchesTheMapping ? "yes" : "**no**") << " |\n";
    }
    out << "\n";

    // Goes in unchanged, so the caller's text has to be valid Markdown by itself.
    out << "## dieharder\n\n" << input.dieharder << "\n";

    // Fixed prose that nothing ties to the code: a change to a test, such as the correction in
    // PlacesCell or the doubled tail in SameTicketCell, needs the matching change here.
    out << "## How the tests work\n\n"
        << "- *Each number*: how often each number came up in all sets. A set holds k "
           "different numbers of N, so the counts are not independent; the usual χ² is "
           "multiplied by (N − 1)/(N − k), which makes it χ² with N − 1 degrees of freedom.\n"
        << "- *Each place*: the number drawn first, second, ...; each place on its own is "
           "uniform over the range. The places of one set depend on each other, so the "
           "smallest of their p-values is multiplied by their number (Bonferroni).\n"
        << "- *Pairs*: how often each pair of numbers came up in one set. The pair counts' "
           "deviations are split into the part the single numbers' counts explain and the "
           "rest; the rest, scaled by the covariance drawing without replacement gives it, is "
           "χ² with N(N − 3)/2 degrees of freedom.\n"
        << "- *Numbers shared with the set before*: should follow the hypergeometric "
           "distribution (binomial for matching digits) if sets are independent; rare counts "
           "are pooled so every cell expects five or more.\n"
        << "- *Same ticket as the set before*: same numbers in any order (and the same B "
           "number); for Pick 3 and Pick 4 the same digits in the same order. Expected "
           "(sets − 1) × the chance of one ticket; the p-value is twice the smaller Poisson "
           "tail (too many repeats and too few both mean dependent sets).\n"
        << "- P-values come from the regularised incomplete gamma function (series and "
           "continued fraction), tested against known values.\n";

    report.markdown = out.str();
    return report;
}

} // namespace tumblepick::fairness
