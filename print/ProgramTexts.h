#pragma once
// The program's own words that more than one part of it writes: the title on
// the window, its boxes and the PDF of a sheet, the About box's and the pick
// sheet's header. They live here, in the lowest layer that writes them, so
// that the window, the sheet and the tests all read the one copy. Texts that
// only one place writes (a caption, a message) stay with that place.

#include "ProgramTitle.h"

#include <QString>

namespace tumblepick {

// The window's title, the title of every message box it shows and the title
// of a sheet's PDF.
inline const QString WindowTitle = QString::fromUtf8(WindowTitleText);

// The About box's title and the first line of its text.
inline const QString AboutTitle = QStringLiteral("About ") + WindowTitle;
inline const QString VersionLine = WindowTitle + QStringLiteral(" Version 1.0");

// The pick sheet's header: the title, then this line under it.
inline const QString SheetGreeting = QStringLiteral("Good Luck !!!");

// A sheet whose job the printing system did not settle in time, so that it
// may or may not print: %1 the job's number, %2 the printer's name, then the
// details, then what to do.
inline const QString SheetMayStillPrint =
    QStringLiteral("The pick sheet may still print: the printing system has it as job %1 for the "
                   "printer %2, but did not say in time whether it will print it.");
inline const QString SheetMayStillPrintAdvice =
    QStringLiteral("Look at the printer and its queue before you print this sheet again.");

} // namespace tumblepick
