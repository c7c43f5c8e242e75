#pragma once
// Finds one icon's files in the desktop's icon themes, the way the desktop's
// own icon loaders do: the theme the desktop chose, then the themes it
// inherits from (depth first, each once), then hicolor. The first theme that
// has any file of the icon gives all of its files; themes are never mixed.
//
// Qt's own icon loader reads a theme's whole index.theme with QSettings and
// keeps it: for hicolor that is 650 sections and some 800 KB of heap, which
// is most of what reading the window's icon from the theme cost. This reads
// an index in small pieces and keeps only its Inherits: the listed
// directories are looked through as the list is read, and the sections of
// the few that hold the icon are read in a second pass. It does not load
// any image and knows nothing of QIcon.

#include <QList>
#include <QString>
#include <QStringList>

namespace tumblepick {

// One file of the icon, with the sizes its theme directory is drawn for,
// in pixels (the directory's Size, MinSize, MaxSize and Threshold, each
// times its Scale).
struct ThemeIconFile
{
    QString path;
    int pixels = 0;   // the nominal size
    int smallest = 0; // the size range the file may be used for
    int largest = 0;
    bool scalable = false; // from a directory of Type Scalable

    bool operator==(const ThemeIconFile&) const = default;
};

// The files of iconName (.png, .svg or .xpm) in the first theme of the chain
// that has any: themeName and its Inherits, then fallbackTheme and its
// Inherits, then hicolor. A theme's index is the first
// <base>/<theme>/index.theme under the search paths; its directories are
// looked for under every search path, so a theme may be split over several.
// A theme without an index is skipped, as is a directory its index does not
// give a Size. Empty when no theme has the icon.
QList<ThemeIconFile> FindThemeIcon(const QStringList& searchPaths, const QString& themeName,
                                   const QString& iconName, const QString& fallbackTheme = {});

} // namespace tumblepick
