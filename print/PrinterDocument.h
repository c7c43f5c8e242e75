#pragma once
// The pending printer document, held in memory: the print statements as they
// were written, each with the position it was printed from. It measures no
// font and places nothing: Printer hands it to a destination, and LayOut
// places its items for the print font at whatever size the sheet is printed
// in, on the thread that renders it.

#include <QList>
#include <QString>

namespace tumblepick {

// One item of a print statement. column 0 means the item follows the one
// before it with no gap; column n (n >= 1) starts it at cell n of the line.
struct PrintItem
{
    int column = 0;
    QString text;
};
using PrintStatement = QList<PrintItem>;

// One statement and where it was printed from: the CurrentX it began at (in
// twips: only a line's end or SetCurrentX put it there), and its height as
// the CurrentY last put plus the whole lines printed below it since.
struct WrittenStatement
{
    double startX = 0;
    double topY = 0;
    int linesBelowTop = 0;
    PrintStatement items;
};

class PrinterDocument
{
public:
    double CurrentX() const { return m_x; }
    void SetCurrentX(double twips);
    void SetCurrentY(double twips);

    // Writes one statement at the current position and ends the line; an
    // empty statement is a blank line.
    void Print(const PrintStatement& items);

    // True once anything has been printed since the document was last emptied.
    bool IsPending() const { return !m_statements.isEmpty(); }
    const QList<WrittenStatement>& Statements() const { return m_statements; }
    // Goes up whenever the contents change, so that a copy sent away can be
    // told from what was written since.
    quint64 Revision() const { return m_revision; }

    // Forgets everything printed and puts the position back at the top left.
    void Clear();

private:
    double m_x = 0;
    double m_topY = 0;       // the CurrentY last put
    int m_linesBelowTop = 0; // lines ended since then
    QList<WrittenStatement> m_statements;
    quint64 m_revision = 0;
};

} // namespace tumblepick
