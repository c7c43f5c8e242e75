#pragma once
// The pending printer document, held in memory: a current print position in
// twips, and the lines printed so far as items placed in twips. Nothing here
// talks to a printer; Printer hands a finished document to a destination and
// RenderSheetPdf paints it. Columns are cells of the fixed-pitch print font,
// so the document is built with that font's metrics in twips; it remembers
// how each line was printed, so that it can be laid out again for the print
// font at another size.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tumblepick {

// One item of a print statement. column 0 means the item follows the one
// before it with no gap; column n (n >= 1) starts it at cell n of the line.
struct PrintItem
{
    int column = 0;
    QString text;
};
using PrintStatement = QList<PrintItem>;

// The print font's cell, in twips.
struct PrintMetrics
{
    double cellWidth = 0;  // one column
    double lineHeight = 0; // the step down at the end of a line
};

struct PlacedItem
{
    double x = 0; // twips from the left edge of the printable area
    QString text;
};

struct PrintedLine
{
    double y = 0; // twips from the top of the printable area, continuous over pages
    QList<PlacedItem> items;
};

class PrinterDocument
{
public:
    explicit PrinterDocument(PrintMetrics metrics);
    // Measures the font only when a line is first printed or the metrics are
    // first asked for: a program that never prints never builds the font's
    // metrics. The measuring runs on the thread that first needs them; a
    // document with lines in it has them already.
    explicit PrinterDocument(std::function<PrintMetrics()> measure);

    const PrintMetrics& Metrics() const;

    double CurrentX() const { return m_x; }
    double CurrentY() const
    {
        return m_linesBelowTop == 0 ? m_topY : m_topY + m_linesBelowTop * Metrics().lineHeight;
    }
    void SetCurrentX(double twips);
    void SetCurrentY(double twips);

    // Prints the items of one statement at the current position and ends the
    // line; an empty statement prints a blank line.
    void Print(const PrintStatement& items);

    // True once anything has been printed since the document was last emptied.
    bool IsPending() const { return !m_lines.isEmpty(); }
    const QList<PrintedLine>& Lines() const { return m_lines; }

    // Forgets everything printed and puts the position back at the top left.
    void Clear();

    // The same print statements, from the same CurrentX and CurrentY, laid
    // out with other metrics: columns and line ends move with the cell and
    // the line height, while places put in twips stay where they were.
    PrinterDocument LaidOutWith(PrintMetrics metrics) const;

    // The lines as text on the character grid: each item at its column
    // (x / cellWidth), cells between items filled with spaces, trailing spaces
    // trimmed. For tests and for comparing a printed sheet with the screen.
    QStringList TextLines() const;

private:
    // How one line was printed: the statement, the CurrentX it began at (in
    // twips: only a line's end or SetCurrentX put it there) and its height
    // as the CurrentY last put plus whole lines below it.
    struct Statement
    {
        double startX = 0;
        double topY = 0;
        int linesBelowTop = 0;
        PrintStatement items;
    };

    std::function<PrintMetrics()> m_measure;
    mutable std::optional<PrintMetrics> m_metrics;
    double m_x = 0;
    double m_topY = 0;       // the CurrentY last put
    int m_linesBelowTop = 0; // lines ended since then
    QList<PrintedLine> m_lines;
    QList<Statement> m_statements; // one for each of m_lines
};

} // namespace tumblepick
