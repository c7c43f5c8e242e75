// The save dialog over QFileDialog, and its seam.

#include "SaveDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <utility>

namespace tumblepick {

namespace {

QString ShowQtDialog(const QString& caption, const QString& startPath, const QString& filter,
                     const QString& suffix, QWidget* parent)
{
    QFileDialog dialog(parent != nullptr ? parent : QApplication::activeWindow(), caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Lets the user name a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    // Splits the path without needing the file to exist: "/tmp/sheet.pdf" opens the dialog in /tmp
    // with sheet.pdf suggested. A relative path is resolved against the current directory.
    const QFileInfo start(startPath);
    dialog.setDirectory(start.absolutePath());
    dialog.selectFile(start.fileName());
    dialog.setWindowModality(Qt::ApplicationModal);
    // The list is tested as well as the answer, because constFirst must not be called on an empty
    // list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

SaveDialogFunction& Current()
{
    static SaveDialogFunction current;
    return current;
}

} // namespace

QString SaveDialog(const QString& caption, const QString& startPath, const QString& filter,
                   const QString& suffix, QWidget* parent)
{
    if (const SaveDialogFunction& function = Current())
        return function(caption, startPath, filter, suffix, parent);
    return ShowQtDialog(caption, startPath, filter, suffix, parent);
}

SaveDialogFunction SetSaveDialogFunction(SaveDialogFunction function)
{
    // Hands back the previous function, so that a caller can restore it when done.
    return std::exchange(Current(), std::move(function));
}

} // namespace tumblepick
