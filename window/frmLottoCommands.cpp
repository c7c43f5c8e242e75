// The quick-pick run and the commands on its outcome, both handed to the
// engine with the window as their host, and what the printer later says
// about a sheet that was sent.

#include "Commands.h"
#include "LabelArray.h"
#include "MsgBox.h"
#include "Notice.h"
#include "QuickPickRun.h"
#include "SheetReports.h"
#include "frmLotto.h"
#include "frmLottoHost.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace tumblepick {

namespace {

const QString SetsCleared = QStringLiteral("The sets are cleared.");
const QString SheetTaken = QStringLiteral("The pick sheet has gone to the printer.");

} // namespace

void frmLotto::connectPrinter()
{
    connect(m_printer.get(), &Printer::SheetNotPrinted, this, &frmLotto::SheetNotPrinted);
    connect(m_printer.get(), &Printer::SheetQueued, this, &frmLotto::SheetQueued);
    connect(m_printer.get(), &Printer::HandOverEnded, this, &frmLotto::HandOverEnded);
    connect(m_printer.get(), &Printer::JobNewsArrived, this, &frmLotto::JobNewsArrived);
    connect(m_printer.get(), &Printer::SheetPrinted, this, [this] {
        if (!m_leaving)
            m_notice->Say(SheetTaken, false);
    });
}

void frmLotto::cmdDoQuickPick_Click()
{
    if (!TakesInput(*m_cmdDoQuickPick))
        return;
    // The sets appear together once the run has made them all.
    const LabelArray::ShownTogether together(*m_lblSet);
    QuickPickRun(*m_host, *m_generator);
    SayRunOutcome();
}

void frmLotto::SayRunOutcome()
{
    // Each label's description already says its game and set in words.
    QStringList sets;
    for (std::int16_t i = 0; i < m_maxID; ++i)
        sets << m_lblSet->Label(i)->accessibleDescription();
    m_notice->Say(sets.join(QStringLiteral("; ")) + QLatin1Char('.'), true);
}

void frmLotto::cmdClear_Click()
{
    if (!TakesInput(*m_cmdClear))
        return;
    ClearResults(*m_host, *m_lblSet, *m_printer);
    m_notice->Say(SetsCleared, true);
}

void frmLotto::cmdPrint_Click()
{
    if (!TakesInput(*m_cmdPrint))
        return;
    PrintResults(*m_host, *m_printer);
    ShowHandOverBusy();
}

void frmLotto::ShowHandOverBusy()
{
    // Set on the window, the pointer shows busy over every control of it and
    // over its menus, which still take input.
    if (m_printer->IsHandingOver())
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void frmLotto::mnuPrintOn_Click()
{
    if (!TakesInput(*m_mnuPrintOn))
        return;
    SwitchPrintingOn(*m_host);
}

void frmLotto::mnuPrintOff_Click()
{
    if (!TakesInput(*m_mnuPrintOff))
        return;
    SwitchPrintingOff(*m_host, *m_printer);
}

void frmLotto::SheetNotPrinted(const HandOverResult& failure, bool sheetKept)
{
    ShowHandOverBusy();
    if (m_leaving) {
        TellFailureOnLeaving(failure);
        return;
    }
    const QString text = SheetNotPrintedText(failure, sheetKept);
    // A sheet still kept can be saved, and so can one that may or may not
    // print; one that "&Clear" or "Printing Off" threw away meanwhile was
    // thrown away on purpose.
    if (sheetKept) {
        OfferToSaveSheet(text, m_printer->Document(), true);
        return;
    }
    if (const PrinterDocument* unprinted = m_printer->UnprintedSheet();
        failure.mayStillPrint && unprinted != nullptr) {
        // A copy: another hand-over may end while the box is up.
        const PrinterDocument sheet = *unprinted;
        OfferToSaveSheet(text, sheet, false);
        return;
    }
    MsgBox(text, WindowTitle, MsgBoxStyle::OkOnly + MsgBoxStyle::Exclamation, this);
}

void frmLotto::SheetQueued(const HandOverResult& notice)
{
    ShowHandOverBusy();
    // The sheet waits in the queue; the program on its way out says nothing more.
    if (m_leaving)
        return;
    MsgBox(SheetQueuedText(notice), WindowTitle, MsgBoxStyle::OkOnly + MsgBoxStyle::Information,
           this);
}

} // namespace tumblepick
