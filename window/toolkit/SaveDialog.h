#pragma once
// The desktop's dialog for choosing where a file is saved: a caption, the
// path it starts with (its folder and a suggested name) and a filter such as
// "PDF files (*.pdf)". This file owns showing the dialog and the seam that
// lets a test answer in its place, so that no test waits on a modal dialog.
// It writes nothing itself.

#include <QString>
#include <functional>

class QWidget;

namespace tumblepick {

// Shows the dialog modal to parent and returns the chosen path, with the
// suffix added when the user typed a name without one; an empty text when
// the user cancelled. The dialog asks before a chosen file is replaced.
QString SaveDialog(const QString& caption, const QString& startPath, const QString& filter,
                   const QString& suffix, QWidget* parent = nullptr);

// What SaveDialog calls; a test puts a function here that answers at once.
// Returns the one replaced; an empty function puts the real dialog back.
using SaveDialogFunction =
    std::function<QString(const QString& caption, const QString& startPath, const QString& filter,
                          const QString& suffix, QWidget* parent)>;
SaveDialogFunction SetSaveDialogFunction(SaveDialogFunction function);

} // namespace tumblepick
