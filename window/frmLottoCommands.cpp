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
    // The user has chosen to leave and the sheet was thrown away on the way
    // out, so it could not be sent again: a refused sheet ends with the
    // program instead of holding it up for an OK.
    if (m_leaving)
        return;
    const QString text = SheetNotPrintedText(failure, sheetKept);
    // Only a sheet still kept can be saved; one that "&Clear", "Printing Off"
    // or leaving threw away meanwhile was thrown away on purpose.
    if (sheetKept) {
        OfferToSaveSheet(text);
        return;
    }
    MsgBox(text, WindowTitle, MsgBoxStyle::OkOnly + MsgBoxStyle::Exclamation, this);
}

void frmLotto::SheetQueued(const HandOverResult& notice)
{
    // The sheet waits in the queue; the program on its way out says nothing more.
    if (m_leaving)
        return;
    MsgBox(SheetQueuedText(notice), WindowTitle, MsgBoxStyle::OkOnly + MsgBoxStyle::Information,
           this);
}

} // namespace tumblepick
