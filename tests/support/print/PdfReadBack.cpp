/*
 * Turns a PDF in memory into words, a field or plain text by running a poppler tool on it and
 * reading the tool's output. RunTool() does the work with files and processes for the three
 * readers that need a tool, and it blocks the calling thread until the tool ends. ReadPdfWords()
 * then picks pages and words out of the markup and sorts them with InReadingOrder(). A failure
 * gives an empty optional and writes its reason to *error, so error must point to a string.
 */
#include "PdfReadBack.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QTemporaryDir>
#include <algorithm>
#include <numeric>

namespace tumblepick::test {

namespace {

// Runs a poppler tool on the pdf, written to a temporary file that stands in
// the arguments for "%1", and returns what it printed.
struct Tool
{
    const char* variable; // overrides where the build found it
    const char* built;    // the build's find, or ...-NOTFOUND
    const char* name;     // looked for on PATH when neither names it
};

// The quoted name is the environment variable; the bare one is a macro, which the build must
// define as a string literal.
const Tool PdfToText{"TUMBLEPICK_PDFTOTEXT", TUMBLEPICK_PDFTOTEXT, "pdftotext"};
const Tool PdfInfo{"TUMBLEPICK_PDFINFO", TUMBLEPICK_PDFINFO, "pdfinfo"};

std::optional<QByteArray> RunTool(const Tool& tool, const QStringList& arguments,
                                  const QByteArray& pdf, QString* error)
{
    // An unset, empty or -NOTFOUND value falls through to the next source. With the variable unset
    // and a built value ending in -NOTFOUND, the bare name is left, and QProcess looks for it on
    // PATH.
    QString program = qEnvironmentVariable(tool.variable);
    if (program.isEmpty() || program.endsWith(QLatin1String("-NOTFOUND")))
        program = QString::fromLocal8Bit(tool.built);
    if (program.isEmpty() || program.endsWith(QLatin1String("-NOTFOUND")))
        program = QString::fromLatin1(tool.name);

    // Removes itself and the file on every return. It is declared before the process, so it is
    // destroyed after it and outlives a tool still running.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        *error = QStringLiteral("no temporary directory: ") + dir.errorString();
        return std::nullopt;
    }
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
        *error = QStringLiteral("cannot write ") + path;
        return std::nullopt;
    }
    // Writes out what QFile still buffers, so the tool reads the whole PDF.
    file.close();

    QProcess process;
    QStringList filled;
    for (const QString& argument : arguments)
        filled.append(argument == QLatin1String("%1") ? path : argument);
    process.start(program, filled);
    if (!process.waitForStarted(10000)) {
        *error = program + QStringLiteral(" did not start (poppler-utils installed?): ") +
                 process.errorString();
        return std::nullopt;
    }
    // Fails on a time-out of 30 seconds, a crash or a non-zero exit code. The code means something
    // only after a normal exit, so that is checked first. A tool still running is killed when
    // process is destroyed.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        *error = program + QStringLiteral(" failed: ") +
                 QString::fromLocal8Bit(process.readAllStandardError());
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

QString Unescape(const QString& html)
{
    QString text = html;
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // The ampersand comes last so that nothing is unescaped twice: "&amp;lt;" becomes "&lt;", the
    // text on the page, where the other order would make it "<".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// Puts the words in the order a reader of the page reads them: page by page,
// line by line from the top, each line from the left. pdftotext's own order
// follows its guess at the text's flow, which for rows of short numbers
// sometimes reads a word of one line after the next line. A word belongs to
// the line above when its top is less than half its height below that line's.
void InReadingOrder(QList<PdfWord>& words)
{
    std::stable_sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return a.page != b.page ? a.page < b.page : a.yMin < b.yMin;
    });
    QList<int> lines;
    int line = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const PdfWord& word = words[i];
        // Compares with the word before it in the sorted list, not with the first of its line. For
        // words 10 high with tops at 100, 103 and 120, the gap of 3 is within 5 and stays on the
        // line, while 17 starts a new one.
        if (i > 0 && (word.page != words[i - 1].page ||
                      word.yMin - words[i - 1].yMin > (word.yMax - word.yMin) / 2))
            ++line;
        lines.append(line);
    }
    // Parentheses make a list of that many entries; braces would make a list holding the one
    // number.
    QList<qsizetype> order(words.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts positions, not the words themselves, because lines is matched to words by position and
    // moving the words would break that match.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return lines[a] != lines[b] ? lines[a] < lines[b] : words[a].xMin < words[b].xMin;
    });
    QList<PdfWord> sorted;
    sorted.reserve(words.size());
    for (const qsizetype i : order)
        sorted.append(words[i]);
    words = std::move(sorted);
}

} // namespace

std::optional<PdfReadBack> ReadPdfWords(const QByteArray& pdf, QString* error)
{
    const std::optional<QByteArray> html =
        RunTool(PdfToText, {QStringLiteral("-bbox"), QStringLiteral("%1"), QStringLiteral("-")},
                pdf, error);
    if (!html)
        return std::nullopt;

    static const QRegularExpression page(
        QString::fromLatin1(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re"));
    static const QRegularExpression word(QString::fromLatin1(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));

    PdfReadBack result;
    const QStringList lines = QString::fromUtf8(*html).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (const QRegularExpressionMatch m = page.match(line); m.hasMatch()) {
            result.pages.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
        } else if (const QRegularExpressionMatch w = word.match(line); w.hasMatch()) {
            // A word belongs to the last page seen, numbered pages.size() - 1, so without a page
            // its number would be -1.
            if (result.pages.isEmpty()) {
                *error = QStringLiteral("a word before any page");
                return std::nullopt;
            }
            result.words.append(PdfWord{int(result.pages.size() - 1), w.captured(1).toDouble(),
                                        w.captured(2).toDouble(), w.captured(3).toDouble(),
                                        w.captured(4).toDouble(), Unescape(w.captured(5))});
        }
    }
    InReadingOrder(result.words);
    return result;
}

std::optional<QString> ReadPdfInfo(const QByteArray& pdf, const QString& field, QString* error)
{
    const std::optional<QByteArray> report = RunTool(PdfInfo, {QStringLiteral("%1")}, pdf, error);
    if (!report)
        return std::nullopt;
    // The colon keeps a shorter name from matching a longer one: "Page:" does not match the line
    // "Pages: 1". A field that is present without a value gives an empty string, not an empty
    // optional.
    const QString prefix = field + QLatin1Char(':');
    for (const QString& line : QString::fromUtf8(*report).split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    }
    *error = QStringLiteral("pdfinfo reports no ") + field;
    return std::nullopt;
}

std::optional<QString> ReadPdfLayoutText(const QByteArray& pdf, QString* error)
{
    const std::optional<QByteArray> text =
        RunTool(PdfToText, {QStringLiteral("-layout"), QStringLiteral("%1"), QStringLiteral("-")},
                pdf, error);
    if (!text)
        return std::nullopt;
    return QString::fromUtf8(*text);
}

std::optional<QByteArray> ReadPdfFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // An empty file gives an empty array, which is not a failure here.
    return file.readAll();
}

} // namespace tumblepick::test
