#include "PrinterDocument.h"

#include <cmath>
#include <utility>

namespace tumblepick {

namespace {

// Positions are sums of whole cells, so they can differ from a column's start
// only by rounding; this much is still "at" the column.
constexpr double Tolerance = 1e-6;

} // namespace

PrinterDocument::PrinterDocument(PrintMetrics metrics) : m_metrics(metrics) {}

PrinterDocument::PrinterDocument(std::function<PrintMetrics()> measure)
    : m_measure(std::move(measure))
{
}

const PrintMetrics& PrinterDocument::Metrics() const
{
    if (!m_metrics)
        m_metrics = m_measure ? m_measure() : PrintMetrics{};
    return *m_metrics;
}

void PrinterDocument::SetCurrentX(double twips)
{
    m_x = twips;
}

void PrinterDocument::SetCurrentY(double twips)
{
    m_topY = twips;
    m_linesBelowTop = 0;
}

void PrinterDocument::Print(const PrintStatement& items)
{
    const PrintMetrics& metrics = Metrics();
    m_statements.append(Statement{m_x, m_topY, m_linesBelowTop, items});
    PrintedLine line;
    line.y = CurrentY();
    for (const PrintItem& item : items) {
        if (item.column >= 1) {
            const double columnX = (item.column - 1) * metrics.cellWidth;
            // A column only ever moves the position to the right. When the
            // line has already run past it, the item follows where the line
            // has got to instead: nothing is printed over what is there, and
            // the line stays one line. With the fixed-pitch print font and
            // the sheet's columns this never happens; it guards a text longer
            // than the gap to its next column.
            if (columnX > m_x - Tolerance)
                m_x = columnX;
        }
        line.items.append(PlacedItem{m_x, item.text});
        // The print font is fixed-pitch: every character is one cell wide.
        m_x += item.text.size() * metrics.cellWidth;
    }
    m_lines.append(line);
    m_x = 0;
    ++m_linesBelowTop;
}

void PrinterDocument::Clear()
{
    m_lines.clear();
    m_statements.clear();
    m_x = 0;
    m_topY = 0;
    m_linesBelowTop = 0;
}

PrinterDocument PrinterDocument::LaidOutWith(PrintMetrics metrics) const
{
    PrinterDocument copy(metrics);
    for (const Statement& statement : m_statements) {
        copy.m_x = statement.startX;
        copy.m_topY = statement.topY;
        copy.m_linesBelowTop = statement.linesBelowTop;
        copy.Print(statement.items);
    }
    copy.m_x = m_x;
    copy.m_topY = m_topY;
    copy.m_linesBelowTop = m_linesBelowTop;
    return copy;
}

// The grid form shows the lines in the order they were printed, the first at
// the top: the one-inch drop before the header is not written as blank lines,
// since it is no whole number of lines; Lines() keeps each line's true height.
// Across, an item stands in the cell nearest its x, so the header's one-inch
// indent shows as the cells it covers.
QStringList PrinterDocument::TextLines() const
{
    QStringList text;
    text.reserve(m_lines.size());
    if (m_lines.isEmpty())
        return text;
    const PrintMetrics& metrics = Metrics();
    for (const PrintedLine& line : m_lines) {
        QString row;
        for (const PlacedItem& item : line.items) {
            qsizetype cell =
                metrics.cellWidth > 0 ? std::lround(item.x / metrics.cellWidth) : row.size();
            if (cell < 0)
                cell = 0;
            if (cell > row.size())
                row.append(QString(cell - row.size(), QLatin1Char(' ')));
            // Within a line the position only moves right, so items do not
            // overlap; were one to, the later one is drawn over the cells.
            row.replace(cell, item.text.size(), item.text);
        }
        while (row.endsWith(QLatin1Char(' ')))
            row.chop(1);
        text.append(row);
    }
    return text;
}

} // namespace tumblepick
