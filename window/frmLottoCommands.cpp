// The quick-pick run and the commands on its outcome, handed to the engine
// and to present's commands with the window as their host, and what the
// printer later says about a sheet that was sent.

#include "Commands.h"
#include "LabelArray.h"
#include "MsgBox.h"
#include "QuickPickRun.h"
#include "frmLotto.h"
#include "frmLottoHost.h"

#include <QAction>
#include <QPushButton>

namespace tumblepick {

namespace {

// The printer's own words when they already say what happened, otherwise
// the headline followed by them.
QString Explained(const QString& headline, const QString& detail, const QString& keyword)
{
    if (detail.isEmpty())
        return headline;
    if (detail.contains(keyword, Qt::CaseInsensitive))
        return detail;
    return headline + QStringLiteral("\n\n") + detail;
}

} // namespace

void frmLotto::connectPrinter()
{
    connect(m_printer.get(), &Printer::SheetNotPrinted, this, &frmLotto::SheetNotPrinted);
    connect(m_printer.get(), &Printer::SheetQueued, this, &frmLotto::SheetQueued);
    connect(m_printer.get(), &Printer::HandOverEnded, this, &frmLotto::HandOverEnded);
}

void frmLotto::cmdDoQuickPick_Click()
{
    if (!TakesInput(*m_cmdDoQuickPick))
        return;
    QuickPickRun(*m_host, *m_generator);
}

void frmLotto::cmdClear_Click()
{
    if (!TakesInput(*m_cmdClear))
        return;
    ClearResults(*m_host, *m_lblSet, *m_printer);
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

void frmLotto::SheetNotPrinted(const QString& reason, bool sheetKept)
{
    // The user has chosen to leave and the sheet was thrown away on the way
    // out, so it could not be sent again: a refused sheet ends with the
    // program instead of holding it up for an OK.
    if (m_leaving)
        return;
    QString text = Explained(QStringLiteral("The pick sheet was not printed."), reason,
                             QStringLiteral("not printed"));
    // The printer keeps a sheet it could not hand over, unless "&Clear",
    // "Printing Off" or leaving the program has thrown it away meanwhile.
    if (sheetKept)
        text += QStringLiteral("\n\nThe sheet has been kept: press Print to try again.");
    MsgBox(text, WindowTitle, MsgBoxStyle::OkOnly + MsgBoxStyle::Exclamation, this);
}

void frmLotto::SheetQueued(const QString& notice)
{
    // The sheet waits in the queue; the program on its way out says nothing more.
    if (m_leaving)
        return;
    const QString text =
        Explained(QStringLiteral("The pick sheet is waiting in the printer's queue."), notice,
                  QStringLiteral("queue"));
    MsgBox(text, WindowTitle, MsgBoxStyle::OkOnly + MsgBoxStyle::Information, this);
}

} // namespace tumblepick
