#pragma once
// Paints a printer document into a PDF with QPdfWriter, page by page. The
// renderer owns no printer and sends nothing; it lays the statements out for
// the print font at the size that fits (the only layout a sheet gets) and
// turns the lines into pages of the given size, starting a new page when a
// line would pass the bottom of the printable area. It sends no sheet that would not come
// out whole: one whose print font cannot draw its characters, or whose widest
// line does not fit across the page even in the smallest legible print.

#include "PrinterDocument.h"

#include <QByteArray>
#include <QMarginsF>
#include <QPageSize>
#include <QString>

namespace tumblepick {

struct PageGeometry
{
    QPageSize size = QPageSize(QPageSize::Letter);
    QMarginsF margins; // unprintable edges, in points
};

struct RenderResult
{
    QByteArray pdf; // empty on failure
    QString error;  // why it failed, for the user
    int pages = 0;
    double points = 0; // the size the print font was printed at
};

// Safe to call from a worker thread.
RenderResult RenderSheetPdf(const PrinterDocument& document, const PageGeometry& page);

} // namespace tumblepick
