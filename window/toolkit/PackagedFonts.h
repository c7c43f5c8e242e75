#pragma once
// The fonts the program cannot do without, loaded by file from the Debian
// packages that hold them when the system's font configuration does not
// offer them (an empty or broken fontconfig setup): DejaVu Sans Mono, the
// pick sheet's print font (fonts-dejavu-core), and Liberation Sans, which the
// window's "System" font is mapped to (fonts-liberation2). Without them the
// window would show empty boxes and the sheet could not be printed. This
// file only loads fonts; it chooses none.

#include <QString>
#include <QStringList>

namespace tumblepick {

// Where Debian installs the packages' TrueType files.
inline constexpr char DebianTrueTypeFolder[] = "/usr/share/fonts/truetype";

// Loads, from folder, the files of each family the font database lacks and
// returns the families it loaded. A family whose files are missing there is
// left out, and the program goes on without it. Call it once, after the
// application object is made and before any window.
QStringList LoadPackagedFonts(const QString& folder = QString::fromLatin1(DebianTrueTypeFolder));

} // namespace tumblepick
