#include "SheetPdfFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

namespace tumblepick {

namespace {

SaveResult NotSaved(const QString& path, const QString& why)
{
    return {false, QStringLiteral("The pick sheet could not be saved as %1: %2")
                       .arg(QDir::toNativeSeparators(path), why)};
}

// A write the system cut short (a disk that fills up half-way) leaves Qt
// without a reason of its own: it says "Unknown error", while errno still
// holds the system's.
QString WriteFailure(const QFileDevice& file, int error)
{
    if (error != 0)
        return QString::fromLocal8Bit(std::strerror(error));
    return file.errorString();
}

} // namespace

PageGeometry LocalePaper(const QLocale& locale)
{
    PageGeometry page;
    page.size =
        QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                          : QPageSize::A4);
    return page;
}

QString SuggestedSheetFileName(const QDateTime& when)
{
    return QStringLiteral("tumblepick-sheet-%1.pdf")
        .arg(when.toString(QStringLiteral("yyyy-MM-dd-HHmm")));
}

QString SuggestedSheetFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

SaveResult SaveSheetPdf(const PrinterDocument& document, const PageGeometry& page,
                        const QString& path)
{
    if (QFileInfo(path).isDir())
        return NotSaved(path, QStringLiteral("that name is a folder."));

    const RenderResult rendered = RenderSheetPdf(document, page);
    if (rendered.pdf.isEmpty())
        return NotSaved(path, rendered.error);

    // QSaveFile writes beside the target and renames over it on commit, so
    // a full disk or a broken write leaves the old file, or none, untouched.
    // Unbuffered, because a buffered write that fails only when commit()
    // flushes it is not reported there, and an empty file would replace the
    // target as if it had been saved.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return NotSaved(path, file.errorString() + QLatin1Char('.'));
    errno = 0;
    if (file.write(rendered.pdf) != rendered.pdf.size()) {
        const QString why = WriteFailure(file, errno);
        file.cancelWriting();
        return NotSaved(path, why + QLatin1Char('.'));
    }
    if (!file.commit())
        return NotSaved(path, file.errorString() + QLatin1Char('.'));
    return {true, QString()};
}

} // namespace tumblepick
