#pragma once
// Saving a pick sheet as a PDF file, for a sheet that could not be printed.
// The file holds what the printer would have had: the same renderer, on the
// paper of the locale (A4, or Letter where the locale measures in inches).
// A save never leaves a half-written file behind: the PDF is written to a
// temporary file beside the chosen one, which replaces it only when whole.
// Nothing here asks the user anything; the window chooses the name.

#include "PrinterDocument.h"
#include "SheetRenderer.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace tumblepick {

struct SaveResult
{
    bool saved = false;
    QString error; // why not, for the user
};

// A4, or Letter where the locale measures in inches; no unprintable edges.
PageGeometry LocalePaper(const QLocale& locale = QLocale::system());

// "tumblepick-sheet-2026-12-22-1432.pdf" for a sheet saved at 14:32.
QString SuggestedSheetFileName(const QDateTime& when);

// The user's Documents folder, or the home folder when there is none.
QString SuggestedSheetFolder();

SaveResult SaveSheetPdf(const PrinterDocument& document, const PageGeometry& page,
                        const QString& path);

} // namespace tumblepick
