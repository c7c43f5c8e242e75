#include "SheetRenderer.h"

#include "PrintFont.h"
#include "ProgramTexts.h"
#include "SheetFit.h"
#include "TwipUnit.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace tumblepick {

namespace {

constexpr double TwipsPerPoint = 20.0;
constexpr double TwipsPerMillimetre = TwipsPerInch / 25.4;

RenderResult Failure(const QString& why)
{
    RenderResult result;
    result.error = why;
    return result;
}

// Every character the sheet prints.
QString TextOf(const PrinterDocument& document)
{
    QString text;
    for (const WrittenStatement& statement : document.Statements()) {
        for (const PrintItem& item : statement.items)
            text += item.text;
    }
    return text;
}

QString NoFontReason(const QString& lacking)
{
    // With no font at all every character is lacking; a few say enough.
    constexpr qsizetype MostCharactersShown = 12;
    const QString shown = lacking.size() > MostCharactersShown
                              ? lacking.left(MostCharactersShown) + QStringLiteral("...")
                              : lacking;
    return QStringLiteral("No font that can print the pick sheet was found: the print font "
                          "cannot draw \"%1\". Install the font DejaVu Sans Mono (Debian "
                          "package fonts-dejavu-core).")
        .arg(shown);
}

QString NoFitReason(double printableWidth, double widestLine)
{
    return QStringLiteral("The pick sheet does not fit across this printer's paper (%1 mm "
                          "printable; its widest line needs %2 mm even in %3-point print, the "
                          "smallest that is easy to read). Set the printer to wider paper.")
        .arg(printableWidth / TwipsPerMillimetre, 0, 'f', 0)
        .arg(widestLine / TwipsPerMillimetre, 0, 'f', 0)
        .arg(SmallestPrintFontPoints);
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
    writer.setTitle(WindowTitle);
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
    const double pageWidth = (paper.width() - edges.left() - edges.right()) * TwipsPerPoint;
    const double pageHeight = (paper.height() - edges.top() - edges.bottom()) * TwipsPerPoint;
    if (edges.left() < 0 || edges.top() < 0 || edges.right() < 0 || edges.bottom() < 0 ||
        pageWidth <= 0 || pageHeight <= 0)
        return Failure(QStringLiteral("The sheet could not be prepared for printing: "
                                      "the printer's margins leave no printable area."));

    // A font that cannot draw the sheet's characters would print a page of
    // empty boxes, or none at all, that still counts as printed.
    const QString lacking = CharactersPrintFontLacks(TextOf(document), writer);
    if (!lacking.isEmpty())
        return Failure(NoFontReason(lacking));

    // A line running past the printable width loses its last numbers at the
    // paper's edge, so the sheet is laid out for a font that fits or not sent.
    const SheetFit fit = FitAcross(document, pageWidth, writer);
    if (!fit.fits)
        return Failure(NoFitReason(pageWidth, fit.widest));
    const SheetLayout& sheet = fit.layout;
    const double lineHeight = sheet.metrics.lineHeight;
    if (lineHeight > pageHeight)
        return Failure(QStringLiteral("The sheet could not be prepared for printing: "
                                      "the printer's page has no room for one line."));

    QPainter painter;
    if (!painter.begin(&writer) || !painter.isActive())
        return Failure(QStringLiteral("The sheet could not be prepared for printing: "
                                      "the PDF could not be started."));
    painter.translate(edges.left() * TwipsPerPoint, edges.top() * TwipsPerPoint);
    const QFont font = PrintFont(fit.points);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double ascent = QFontMetricsF(font, &writer).ascent();

    // Lines follow one another down the document with no regard for pages.
    // A line that would not lie wholly on the current page starts the next
    // one at its top; blank lines only hold their space and never start a
    // page of their own, so the sheet does not end on an empty page. Lines
    // are not wrapped: the font has been chosen so that the widest fits.
    double pageTop = 0;
    bool pageHasInk = false;
    int pages = 1;
    for (const PrintedLine& line : sheet.lines) {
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
    result.points = fit.points;
    return result;
}

} // namespace tumblepick
