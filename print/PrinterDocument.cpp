#include "PrinterDocument.h"

namespace tumblepick {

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
    m_statements.append(WrittenStatement{m_x, m_topY, m_linesBelowTop, items});
    // The end of the line brings the position back to the left edge.
    m_x = 0;
    ++m_linesBelowTop;
    ++m_revision;
}

void PrinterDocument::Clear()
{
    m_statements.clear();
    m_x = 0;
    m_topY = 0;
    m_linesBelowTop = 0;
    ++m_revision;
}

} // namespace tumblepick
