// The About box and the three ways out of the program: the "E&xit" button
// (also Escape), the "E&xit" menu item and closing the window. Every way out
// discards a sheet that has not been sent with "&Print".

#include "MsgBox.h"
#include "ProgramEnd.h"
#include "frmLotto.h"

#include <QAction>
#include <QCloseEvent>
#include <QPushButton>

namespace tumblepick {

namespace {

// How long leaving the program waits for a sheet that "&Print" is still
// handing to the printing system.
constexpr int HandOverWaitMsecs = 5000;

QString AboutText()
{
    // The two paragraphs are parted by line feed, carriage return, line
    // feed, carriage return, in that order.
    const QString paragraphBreak = QString(QChar(10)) + QChar(13) + QChar(10) + QChar(13);
    return QStringLiteral("Tumblepick Lakemark for Windows 95 Version 1.0") + paragraphBreak +
           QStringLiteral("Lakemark Flag graphic Corel.");
}

} // namespace

void frmLotto::mnuAbout_Click()
{
    // Chosen right behind a way out, the box would open over a program that
    // is ending.
    if (!TakesInput(*m_mnuAbout))
        return;
    MsgBox(AboutText(), QStringLiteral("About ") + WindowTitle, MsgBoxStyle::Information, this);
}

void frmLotto::cmdExit_Click()
{
    if (!TakesInput(*m_cmdExit))
        return;
    m_leaving = true;
    m_printer->KillDoc();
    FinishHandOver();
    EndProgram();
}

void frmLotto::mnuExit_Click()
{
    if (!TakesInput(*m_mnuExit))
        return;
    m_leaving = true;
    m_printer->KillDoc();
    FinishHandOver();
    EndProgram();
}

void frmLotto::Form_Unload()
{
    m_printer->KillDoc();
    FinishHandOver();
}

void frmLotto::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    // The close is never cancelled; with its only window gone the program ends.
    event->accept();
}

void frmLotto::FinishHandOver()
{
    // A sheet already sent with "&Print" is not dropped on the way out: the
    // program waits a few seconds for the printing system to take it. The
    // printer then reports what became of it, and the user is told before
    // the program ends.
    if (m_printer->WaitForHandOver(HandOverWaitMsecs))
        return;
    MsgBox(QStringLiteral("The pick sheet is still on its way to the printer, which has not "
                          "answered.\n\nThe program ends now; the sheet may not be printed."),
           WindowTitle, MsgBoxStyle::OkOnly + MsgBoxStyle::Exclamation, this);
    // The printer still gives the hand-over a last few seconds as it goes;
    // the window is not left on the screen, unanswering, meanwhile.
    hide();
}

} // namespace tumblepick
