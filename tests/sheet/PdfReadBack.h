#pragma once
// Reads a rendered sheet back the way a reader of the paper would: the words
// poppler finds on each page, with their boxes in points from the page's top
// left corner. The tools are poppler-utils' pdftotext and pdfinfo, found
// through TUMBLEPICK_PDFTOTEXT and TUMBLEPICK_PDFINFO (set by ctest).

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

// The words of the pdf, or nothing with *error saying why.
std::optional<PdfReadBack> ReadPdfWords(const QByteArray& pdf, QString* error);

// One field of pdfinfo's report ("Title", "Creator", "Pages"), or nothing.
std::optional<QString> ReadPdfInfo(const QByteArray& pdf, const QString& field, QString* error);

} // namespace tumblepick::test
