// The three ways out of the program: the "E&xit" button (also Escape), the
// "E&xit" menu item and closing the window, and a signal that asks the
// program to end. Every way out discards a sheet that has not been sent with
// "&Print"; a sheet that "&Print" is still handing over is waited for, with
// the window answering, and when it does not get to the printer the user is
// told, and may save it, before the program ends.

#include "MsgBox.h"
#include "ProgramEnd.h"
#include "SheetReports.h"
#include "WaitBox.h"
#include "frmLotto.h"

#include <QAction>
#include <QCloseEvent>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <utility>

namespace tumblepick {

namespace {

// The hand-over keeps to its own limit and tells its failure at it; the
// wait lasts a little longer, so that the failure is told rather than cut
// off. It ends by itself only should the hand-over overrun its limit.
constexpr std::chrono::milliseconds LeavingGrace{2000};
// A signal asks the program to end soon: the session that sends it waits a
// few seconds at most before it kills it.
constexpr std::chrono::milliseconds SignalWait{2000};

// What leaving says while a sheet sent with "&Print" is on its way.
QString HandOverWaitText(std::chrono::milliseconds limit, bool tellsFailure)
{
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(limit).count();
    QString text = QStringLiteral("Sending the pick sheet to the printer\u2026\n\n"
                                  "The program ends as soon as the printer has answered, "
                                  "at the latest in %1 %2.")
                       .arg(seconds)
                       .arg(seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds"));
    if (tellsFailure)
        text += QStringLiteral(" Should the printer not take the sheet, you are told first.");
    return text;
}

} // namespace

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

void frmLotto::LeaveOnSignal()
{
    // Asked again, or while leaving waits for the sheet or for the user's
    // answer: the program ends now, and the printer withdraws a job it has
    // not finished as it goes.
    if (m_leaving) {
        m_leavingOnSignal = true;
        if (m_handOverWait != nullptr)
            EndLeaving();
        else
            EndProgram();
        return;
    }
    m_leavingOnSignal = true;
    m_printer->KillDoc();
    LeaveProgram();
}

void frmLotto::closeEvent(QCloseEvent* event)
{
    // Leaving already waits for a sheet on its way, or for the user's
    // answer to why it was not printed, and ends the program itself when
    // that wait is over.
    if (m_handOverWait != nullptr || m_tellingOnLeaving) {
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
    const std::chrono::milliseconds left = m_leavingOnSignal
                                               ? std::min(m_printer->HandOverTimeLeft(), SignalWait)
                                               : m_printer->HandOverTimeLeft() + LeavingGrace;
    m_handOverWait = new WaitBox(WindowTitle, HandOverWaitText(left, !m_leavingOnSignal),
                                 QStringLiteral("&Leave Now"), left, this);
    connect(m_handOverWait, &WaitBox::WaitOver, this, &frmLotto::EndLeaving);
    m_handOverWait->open();
}

void frmLotto::HandOverEnded()
{
    ShowHandOverBusy();
    if (m_handOverWait != nullptr && !m_printer->IsHandingOver())
        EndLeaving();
}

void frmLotto::TellFailureOnLeaving(const HandOverResult& failure)
{
    // Told only while the user waits for the sheet: "Leave Now" and a
    // signal mean leaving at once, and the program may be gone already.
    if (m_handOverWait == nullptr || m_leavingOnSignal)
        return;
    WaitBox* box = std::exchange(m_handOverWait, nullptr);
    box->hide();
    box->deleteLater();
    // The sheet was sent, not thrown away: the user hears that it did not
    // get there, and may save it, before the program ends. It is no longer
    // pending, so Print is not offered.
    m_tellingOnLeaving = true;
    const QString text = SheetNotPrintedText(failure, false);
    if (const PrinterDocument* unprinted = m_printer->UnprintedSheet()) {
        const PrinterDocument sheet = *unprinted;
        OfferToSaveSheet(text, sheet, false);
    } else {
        MsgBox(text, WindowTitle, MsgBoxStyle::OkOnly + MsgBoxStyle::Exclamation, this);
    }
    m_tellingOnLeaving = false;
    EndProgram();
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
