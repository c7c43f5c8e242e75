/*
 * Builds an SVG document as one string, stacking a panel of bars for each range of numbers and
 * closing with a legend. CountChart sets the page size and gives each panel its top edge; Panel
 * turns counts into coordinates and emits shapes through Rect and Text, which format numbers with
 * Number. SVG paints in document order, so backgrounds and bands have to be appended before the
 * line and bars that lie on them. Nothing is kept between calls.
 */
#include "CountChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tumblepick::fairness {

namespace {

// In SVG user units. The margins leave each panel a plot of 715 by 185, with the title above it
// and the number labels below.
constexpr double Width = 800;
constexpr double PanelHeight = 250;
constexpr double Left = 70;
constexpr double Right = 15;
constexpr double Top = 30;
constexpr double Bottom = 35;
// Two-sided 95 % and 99.9 % points of the normal distribution.
constexpr double Band95 = 1.959964;
constexpr double Band999 = 3.290527;

std::string Number(double value, int decimals = 1)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Works character by character, so the ampersand of a replacement is not escaped again. Quotes
// pass unchanged, which suits element content but not attribute values.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Rect(double x, double y, double w, double h, const std::string& fill)
{
    return "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(w) +
           "\" height=\"" + Number(h) + "\" fill=\"" + fill + "\"/>\n";
}

std::string Text(double x, double y, const std::string& text, const std::string& anchor,
                 int size = 11)
{
    return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" font-size=\"" +
           std::to_string(size) + "\" text-anchor=\"" + anchor + "\">" + Escaped(text) +
           "</text>\n";
}

std::string Panel(const ChartPanel& panel, double top)
{
    std::string svg;
    const double plotTop = top + Top;
    const double plotHeight = PanelHeight - Top - Bottom;
    const double plotWidth = Width - Left - Right;

    // Wide enough for the 99.9 % band and for every count, whichever is wider.
    double reach = 4 * panel.sigma;
    // With a mean of 1000 and a sigma of 30 the reach starts at 120; a count of 1150 widens it to
    // 165, a tenth more than its deviation.
    for (const std::uint64_t count : panel.counts) {
        reach = std::max(reach, 1.1 * std::fabs(static_cast<double>(count) - panel.expected));
    }
    const double low = panel.expected - reach;
    const double high = panel.expected + reach;
    // SVG's y grows downwards, so the highest value maps to plotTop and the mean, midway between
    // low and high, to half the plot's height.
    auto y = [&](double value) { return plotTop + (high - value) / (high - low) * plotHeight; };

    svg += Text(Left, top + 18, panel.title, "start", 13);
    // The wide band goes first; in the other order it would cover the narrow one.
    svg +=
        Rect(Left, y(panel.expected + Band999 * panel.sigma), plotWidth,
             y(panel.expected - Band999 * panel.sigma) - y(panel.expected + Band999 * panel.sigma),
             "#eef2f7");
    svg += Rect(Left, y(panel.expected + Band95 * panel.sigma), plotWidth,
                y(panel.expected - Band95 * panel.sigma) - y(panel.expected + Band95 * panel.sigma),
                "#d5e0ee");
    svg += "<line x1=\"" + Number(Left) + "\" x2=\"" + Number(Left + plotWidth) + "\" y1=\"" +
           Number(y(panel.expected)) + "\" y2=\"" + Number(y(panel.expected)) +
           "\" stroke=\"#333\" stroke-width=\"1\"/>\n";

    for (const double z : {-Band95, 0.0, Band95}) {
        const double value = panel.expected + z * panel.sigma;
        // The 4 added to y lowers the baseline so that the figure sits roughly level with its
        // value.
        svg += Text(Left - 5, y(value) + 4, Number(value, 0), "end", 10);
    }

    // Ten digits get slots of 71.5 and bars of 42.9, each centred in its slot.
    const double slot = plotWidth / static_cast<double>(panel.counts.size());
    const double bar = std::max(1.0, slot * 0.6);
    for (std::size_t i = 0; i < panel.counts.size(); ++i) {
        const double count = static_cast<double>(panel.counts[i]);
        const double x = Left + slot * static_cast<double>(i) + (slot - bar) / 2;
        const bool inside = std::fabs(count - panel.expected) <= Band95 * panel.sigma;
        // Bars start at the mean line and go up or down. A rectangle's height can't be negative,
        // so the upper edge is picked first; the minimum of 0.5 keeps a count equal to the mean
        // visible.
        const double from = std::min(y(count), y(panel.expected));
        const double length = std::max(0.5, std::fabs(y(count) - y(panel.expected)));
        svg += Rect(x, from, bar, length, inside ? "#2b6cb0" : "#dd6b20");
        const int number = panel.firstNumber + static_cast<int>(i);
        // Beyond 25 bars only the first number and multiples of five are labelled: 1, 5, 10 and so
        // on.
        const bool labelled =
            panel.counts.size() <= 25 || number == panel.firstNumber || number % 5 == 0;
        if (labelled) {
            svg +=
                Text(x + bar / 2, plotTop + plotHeight + 14, std::to_string(number), "middle", 9);
        }
    }
    return svg;
}

} // namespace

std::string CountChart(const std::vector<ChartPanel>& panels)
{
    // The extra 30 holds the legend: two panels make a height of 530, with the legend's baseline
    // at 518.
    const double height = PanelHeight * static_cast<double>(panels.size()) + 30;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(Width, 0) +
                      "\" height=\"" + Number(height, 0) + "\" viewBox=\"0 0 " + Number(Width, 0) +
                      " " + Number(height, 0) + "\" font-family=\"DejaVu Sans, sans-serif\">\n";
    svg += Rect(0, 0, Width, height, "#ffffff");
    for (std::size_t i = 0; i < panels.size(); ++i) {
        svg += Panel(panels[i], PanelHeight * static_cast<double>(i));
    }
    const double legend = height - 12;
    // The legend repeats the fill colours written in Panel, so a change there must be made here
    // too.
    svg += Rect(Left, legend - 9, 12, 10, "#d5e0ee");
    svg += Text(Left + 16, legend, "95 % band", "start", 10);
    svg += Rect(Left + 90, legend - 9, 12, 10, "#eef2f7");
    svg += Text(Left + 106, legend, "99.9 % band", "start", 10);
    svg += Rect(Left + 200, legend - 9, 12, 10, "#2b6cb0");
    svg += Text(Left + 216, legend, "count inside the 95 % band", "start", 10);
    svg += Rect(Left + 380, legend - 9, 12, 10, "#dd6b20");
    svg += Text(Left + 396, legend, "outside it (about 1 in 20 by chance)", "start", 10);
    svg += "</svg>\n";
    return svg;
}

} // namespace tumblepick::fairness
