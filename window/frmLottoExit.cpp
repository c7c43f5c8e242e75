// The About box and the three ways out of the program: the "E&xit" button
// (also Escape), the "E&xit" menu item and closing the window. Every way out
// discards a sheet that has not been sent with "&Print"; a sheet that
// "&Print" is still handing over is waited for, with the window answering.

#include "MsgBox.h"
#include "ProgramEnd.h"
#include "WaitBox.h"
#include "frmLotto.h"

#include <QAction>
#include <QCloseEvent>
#include <QPushButton>
#include <chrono>
#include <utility>

namespace tumblepick {

namespace {

QString AboutText()
{
    // The two paragraphs are parted by line feed, carriage return, line
    // feed, carriage return, in that order.
    const QString paragraphBreak = QString(QChar(10)) + QChar(13) + QChar(10) + QChar(13);
    return VersionLine + paragraphBreak + QStringLiteral("Lakemark Flag graphic Corel.");
}

// What leaving says while a sheet sent with "&Print" is on its way.
QString HandOverWaitText(std::chrono::milliseconds limit)
{
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(limit).count();
    return QStringLiteral("Sending the pick sheet to the printer\u2026\n\n"
                          "The program ends as soon as the printer has answered, "
                          "at the latest in %1 %2.")
        .arg(seconds)
        .arg(seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds"));
}

} // namespace

void frmLotto::mnuAbout_Click()
{
    // Chosen right behind a way out, the box would open over a program that
    // is ending.
    if (!TakesInput(*m_mnuAbout))
        return;
    MsgBox(AboutText(), AboutTitle, MsgBoxStyle::Information, this);
}

void frmLotto::cmdExit_Click()
{
    if (!TakesInput(*m_cmdExit))
        return;
    m_printer->KillDoc();
    LeaveProgram();
}

void frmLotto::mnuExit_Click()
{
    if (!TakesInput(*m_mnuExit))
        return;
    m_printer->KillDoc();
    LeaveProgram();
}

void frmLotto::Form_Unload()
{
    m_printer->KillDoc();
}

void frmLotto::closeEvent(QCloseEvent* event)
{
    // Leaving already waits for a sheet on its way, and ends the program
    // itself when that wait is over.
    if (m_handOverWait != nullptr) {
        event->ignore();
        return;
    }
    Form_Unload();
    if (!m_leaving && m_printer->IsHandingOver()) {
        // The window stays while it waits, and the wait ends the program.
        event->ignore();
        LeaveProgram();
        return;
    }
    // Nothing stops the close here: the window goes, and with it the program.
    event->accept();
}

void frmLotto::LeaveProgram()
{
    // A second way out while the first waits starts no second wait or end.
    if (m_leaving)
        return;
    m_leaving = true;
    if (!m_printer->IsHandingOver()) {
        EndProgram();
        return;
    }
    // A sheet already sent with "&Print" is not dropped on the way out: the
    // program waits, within the hand-over's time limit, for the printer to
    // take it, and the user may leave at once instead.
    const std::chrono::milliseconds left = m_printer->HandOverTimeLeft();
    m_handOverWait =
        new WaitBox(WindowTitle, HandOverWaitText(left), QStringLiteral("&Leave Now"), left, this);
    connect(m_handOverWait, &WaitBox::WaitOver, this, &frmLotto::EndLeaving);
    m_handOverWait->open();
}

void frmLotto::HandOverEnded()
{
    if (m_handOverWait != nullptr && !m_printer->IsHandingOver())
        EndLeaving();
}

void frmLotto::EndLeaving()
{
    if (m_handOverWait == nullptr)
        return;
    WaitBox* box = std::exchange(m_handOverWait, nullptr);
    box->hide();
    box->deleteLater();
    // A hand-over still under way gets a last few seconds from the printer
    // as the program ends; the window is not left on the screen, unanswering,
    // meanwhile.
    if (m_printer->IsHandingOver())
        hide();
    EndProgram();
}

} // namespace tumblepick
