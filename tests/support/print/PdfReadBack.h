#pragma once
// The tests' one way of reading a PDF back, the way a reader of the paper
// would: the words poppler finds on each page with their boxes in points from
// the page's top left corner, the page's text as it is laid out, and a field
// of the document's information. Every test that reads a sheet (one rendered
// in memory, saved to a file or delivered to the private scheduler) goes
// through here. The tools are poppler-utils' pdftotext and pdfinfo, where the
// build found them (TUMBLEPICK_PDFTOTEXT and TUMBLEPICK_PDFINFO in the
// environment override that); a missing tool fails the read with a message
// that names the package.

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>
#include <optional>

namespace tumblepick::test {

struct PdfWord
{
    int page = 0; // from 0
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    QString text;
};

struct PdfReadBack
{
    QList<QSizeF> pages; // each page's size in points
    QList<PdfWord> words;
};

// The words of the pdf in reading order (page by page, line by line from the
// top, each line from the left), or nothing with *error saying why.
std::optional<PdfReadBack> ReadPdfWords(const QByteArray& pdf, QString* error);

// One field of pdfinfo's report ("Title", "Creator", "Pages", "Page size"),
// or nothing.
std::optional<QString> ReadPdfInfo(const QByteArray& pdf, const QString& field, QString* error);

// The text of every page as pdftotext -layout places it, or nothing.
std::optional<QString> ReadPdfLayoutText(const QByteArray& pdf, QString* error);

// The contents of a PDF file, or nothing with *error saying why.
std::optional<QByteArray> ReadPdfFile(const QString& path, QString* error);

} // namespace tumblepick::test
