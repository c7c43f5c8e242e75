#include "SheetRenderer.h"

#include "PrintFont.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace tumblepick {

namespace {

constexpr double kTwipsPerPoint = 20.0;

RenderResult Failure(const QString& why)
{
    RenderResult result;
    result.error = why;
    return result;
}

} // namespace

// Everything here is a paint device in memory and a painter on it, with no
// widget or pixmap, so it may run on a worker thread.
RenderResult RenderSheetPdf(const PrinterDocument& document, const PageGeometry& page)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return Failure(QStringLiteral("The sheet could not be prepared for printing: "
                                      "no memory buffer could be opened."));

    QPdfWriter writer(&buffer);
    // The document's unit: one painter unit is one twip.
    writer.setResolution(PrintDotsPerInch);
    writer.setTitle(QStringLiteral("Tumblepick Lakemark for Windows 95"));
    writer.setCreator(QStringLiteral("Tumblepick"));
    // The writer would round the margins to whole points; the page is laid
    // out edge to edge instead and the painter moved to the printable area's
    // top left corner exactly, which is the document's (0, 0).
    const QPageLayout layout(page.size, QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
    if (!page.size.isValid() || !writer.setPageLayout(layout))
        return Failure(QStringLiteral("The sheet could not be prepared for printing: "
                                      "the printer's page size is not usable."));
    const QSizeF paper = page.size.size(QPageSize::Point);
    const QMarginsF& edges = page.margins;
    const double pageWidth = paper.width() - edges.left() - edges.right();
    const double pageHeight = (paper.height() - edges.top() - edges.bottom()) * kTwipsPerPoint;
    const double lineHeight = document.Metrics().lineHeight;
    if (edges.left() < 0 || edges.top() < 0 || edges.right() < 0 || edges.bottom() < 0 ||
        pageWidth <= 0 || pageHeight <= 0)
        return Failure(QStringLiteral("The sheet could not be prepared for printing: "
                                      "the printer's margins leave no printable area."));
    if (lineHeight > pageHeight)
        return Failure(QStringLiteral("The sheet could not be prepared for printing: "
                                      "the printer's page has no room for one line."));

    QPainter painter;
    if (!painter.begin(&writer) || !painter.isActive())
        return Failure(QStringLiteral("The sheet could not be prepared for printing: "
                                      "the PDF could not be started."));
    painter.translate(edges.left() * kTwipsPerPoint, edges.top() * kTwipsPerPoint);
    const QFont font = PrintFont();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double ascent = QFontMetricsF(font, &writer).ascent();

    // Lines follow one another down the document with no regard for pages.
    // A line that would not lie wholly on the current page starts the next
    // one at its top; blank lines only hold their space and never start a
    // page of their own, so the sheet does not end on an empty page. Lines
    // are not wrapped: the widest line of the sheet, a Keno line, ends well
    // inside the printable width of any paper a printer takes.
    double pageTop = 0;
    bool pageHasInk = false;
    int pages = 1;
    for (const PrintedLine& line : document.Lines()) {
        if (line.items.isEmpty())
            continue;
        double top = line.y - pageTop;
        if (top < 0 || top + lineHeight > pageHeight) {
            if (pageHasInk) {
                if (!writer.newPage()) {
                    painter.end();
                    return Failure(QStringLiteral("The sheet could not be prepared for "
                                                  "printing: a new page could not be started."));
                }
                ++pages;
            }
            pageTop = line.y;
            top = 0;
        }
        for (const PlacedItem& item : line.items)
            painter.drawText(QPointF(item.x, top + ascent), item.text);
        pageHasInk = true;
    }

    if (!painter.end())
        return Failure(QStringLiteral("The sheet could not be prepared for printing: "
                                      "the PDF could not be finished."));
    buffer.close();
    if (bytes.isEmpty())
        return Failure(QStringLiteral("The sheet could not be prepared for printing: "
                                      "the PDF came out empty."));

    RenderResult result;
    result.pdf = bytes;
    result.pages = pages;
    return result;
}

} // namespace tumblepick
