// A sheet that did not reach a printer, offered for saving as a PDF file: the
// message that says why it was not printed has "Save as PDF..." beside OK,
// which asks where to save it, writes the same PDF the printer would have had
// and says where it went. A sheet still pending stays so either way, so
// "&Print" can still send it and "&Clear" still throws it away; one that is
// no longer pending (the program is on its way out, or the sheet may still
// print) is saved from the copy that was sent.

#include "MsgBox.h"
#include "OfferBox.h"
#include "SaveDialog.h"
#include "SheetPdfFile.h"
#include "frmLotto.h"

#include <QDateTime>
#include <QDir>

namespace tumblepick {

namespace {

const QString SaveAsPdf = QStringLiteral("&Save as PDF\u2026");

QString SuggestedPath()
{
    return QDir(SuggestedSheetFolder())
        .filePath(SuggestedSheetFileName(QDateTime::currentDateTime()));
}

} // namespace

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
