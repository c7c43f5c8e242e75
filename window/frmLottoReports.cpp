// What becomes of a sheet sent with "&Print", told to the user: the printer
// service reports the hand-over's end and later a job's news, the window
// only words them (SheetReports, JobReports) in a message box, and offers a
// sheet that did not get to a printer for saving as PDF.

#include "JobReports.h"
#include "MsgBox.h"
#include "Notice.h"
#include "OfferBox.h"
#include "SaveDialog.h"
#include "SheetPdfFile.h"
#include "SheetReports.h"
#include "frmLotto.h"

#include <QDateTime>
#include <QDir>

namespace tumblepick {

namespace {

const QString SheetTaken = QStringLiteral("The pick sheet has gone to the printer.");

const QString SaveAsPdf = QStringLiteral("&Save as PDF\u2026");

QString SuggestedPath()
{
    return QDir(SuggestedSheetFolder())
        .filePath(SuggestedSheetFileName(QDateTime::currentDateTime()));
}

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

void frmLotto::JobNewsArrived(const JobNews& news)
{
    // The user has chosen to leave; a printer's later word does not hold
    // the program up for an OK.
    if (m_leaving)
        return;
    MsgBox(JobNewsText(news), WindowTitle, MsgBoxStyle::OkOnly + MsgBoxStyle::Exclamation, this);
}

// A sheet that did not reach a printer is offered for saving as a PDF file:
// the message that says why it was not printed has "Save as PDF..." beside
// OK, which asks where to save it, writes the same PDF the printer would have
// had and says where it went. A sheet still pending stays so either way, so
// "&Print" can still send it and "&Clear" still throws it away; one that is
// no longer pending (the program is on its way out, or the sheet may still
// print) is saved from the copy that was sent.
void frmLotto::OfferToSaveSheet(const QString& text, const PrinterDocument& sheet, bool kept)
{
    QString told = text;
    while (OfferBox(told, WindowTitle, MsgBoxStyle::OkOnly + MsgBoxStyle::Exclamation, SaveAsPdf,
                    this) == MsgBoxOffered) {
        // Nothing can take the sheet while the box is up, but a sheet that is
        // gone is not saved as an empty file.
        if (kept && !m_printer->Document().IsPending())
            return;
        const QString path =
            SaveDialog(QStringLiteral("Save the Pick Sheet as PDF"), SuggestedPath(),
                       QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf"), this);
        if (path.isEmpty())
            return;
        // No queue was reached to say its paper, so the sheet goes on the
        // locale's.
        const SaveResult saved = SaveSheetPdf(sheet, LocalePaper(), path);
        if (saved.saved) {
            const QString where = QStringLiteral("The pick sheet was saved as %1.")
                                      .arg(QDir::toNativeSeparators(path));
            MsgBox(kept ? where + QStringLiteral("\n\nIt is still kept: press Print to print it, "
                                                 "or Clear to throw it away.")
                        : where,
                   WindowTitle, MsgBoxStyle::OkOnly + MsgBoxStyle::Information, this);
            return;
        }
        // The box comes back, so another place can be chosen.
        told = saved.error +
               (kept ? QStringLiteral("\n\nThe sheet is still kept: press Print to try again, or "
                                      "save it somewhere else.")
                     : QStringLiteral("\n\nSave it somewhere else, or press OK to do without it."));
    }
}

} // namespace tumblepick
