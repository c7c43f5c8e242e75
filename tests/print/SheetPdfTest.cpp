// The print font and the PDF a document is rendered into, read back with
// poppler: words stand on the column grid at the printable area's corner,
// the header one inch in and down, and lines that do not fit go to the next
// page whole. On paper too narrow for 12-point print the font shrinks until
// every line fits, down to 6 points, and a sheet narrower paper cannot hold
// is refused.

#include "FakeDestination.h"
#include "PdfReadBack.h"
#include "PickSheet.h"
#include "PrintFont.h"
#include "Printer.h"
#include "ProgramTexts.h"
#include "SheetRenderer.h"
#include "SheetText.h"

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(tumblepick::GameKind)

using namespace tumblepick;
using namespace tumblepick::test;

namespace {

constexpr double TwipsPerPoint = 20.0;
constexpr double Tolerance = 0.25; // points

struct ExpectedWord
{
    QString text;
    double x = 0; // twips in the printable area
    double y = 0; // top of the line, twips
};

// The words of a line of text whose first character stands at x: on a
// fixed-pitch font each character is one cell on from the one before.
QList<ExpectedWord> WordsOf(const QString& text, double x, double y, double cell)
{
    QList<ExpectedWord> words;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char(' '))
            continue;
        if (i == 0 || text.at(i - 1) == QLatin1Char(' '))
            words.append({QString(), x + i * cell, y});
        words.last().text.append(text.at(i));
    }
    return words;
}

// The words of a set line, each after the column its first letter stands
// in, counted from 1 at the printable area's left edge: "23:17 26:-" is 17
// from column 23 and a hyphen in column 26.
QList<ExpectedWord> WordsAt(const char* columnsAndWords, double y, double cell)
{
    QList<ExpectedWord> words;
    for (const QString& each : QString::fromLatin1(columnsAndWords).split(QLatin1Char(' '))) {
        const qsizetype colon = each.indexOf(QLatin1Char(':'));
        words.append({each.mid(colon + 1), (each.left(colon).toInt() - 1) * cell, y});
    }
    return words;
}

QString LineLabel(int i)
{
    return QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0'));
}

QPageSize SmallPage()
{
    return QPageSize(QSizeF(300, 150), QPageSize::Point, QStringLiteral("small"),
                     QPageSize::ExactMatch);
}
const QMarginsF SmallMargins(10, 10, 10, 10);

// The quarter inch CUPS gives a queue's paper when it names no margins.
const QMarginsF QuarterInch(18, 18, 18, 18);
constexpr double TwoMillimetres = 2 * 72 / 25.4; // in points

QPageSize Roll(double widthMm)
{
    return QPageSize(QSizeF(widthMm, 297), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

// A whole sheet as a run writes it: the header and sets of one game, the
// largest numbers so that every number is two digits wide.
struct WrittenSheet
{
    QStringList header; // its two lines, one inch in
    QStringList grid;   // every line on the grid of cells, as TextLines reads it
    PrinterDocument document;
};

WrittenSheet WriteSheet(GameKind game, int sets)
{
    Printer printer(test::SheetLog::NothingSent());
    PrintHeader(printer.Document());
    for (int i = 1; i <= sets; ++i) {
        Set numbers;
        const int count = game == GameKind::Keno ? 22 : game == GameKind::Pick3 ? 3 : 6;
        for (int n = 0; n < count; ++n)
            numbers.push_back(static_cast<std::int16_t>(game == GameKind::Pick3 ? 9 : 59 + n));
        PrintSet(printer.Document(), game, static_cast<std::int16_t>(i), numbers);
    }
    return {{WindowTitle, SheetGreeting}, SheetText(printer.Document()), printer.Document()};
}

} // namespace

class SheetPdfTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printFontIsFixedPitch();
    void wordsStandOnTheGrid_data();
    void wordsStandOnTheGrid();
    void carriesTitleAndCreator();
    void linesThatDoNotFitStartAPage_data();
    void linesThatDoNotFitStartAPage();
    void unusablePageFails_data();
    void unusablePageFails();
    void sheetFitsAcrossThePaper_data();
    void sheetFitsAcrossThePaper();
    void sheetTooWideForSmallestPrintIsRefused_data();
    void sheetTooWideForSmallestPrintIsRefused();
    void rendersOnAWorkerThread();
};

void SheetPdfTest::printFontIsFixedPitch()
{
    const QFontInfo info(PrintFont());
    QCOMPARE(info.family(), QStringLiteral("DejaVu Sans Mono"));
    QVERIFY(info.fixedPitch());

    // Every character the sheet prints is exactly one cell on the 1440-dpi
    // device, and the cell is that of a 12-point face in twips.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QPdfWriter device(&buffer);
    device.setResolution(1440);
    const QFontMetricsF metrics(PrintFont(), &device);
    const PrintMetrics cell = PrintFontMetrics();
    const QString alphabet =
        QStringLiteral("[Game 0123456789]-B Tumblepick Lakemark for Windows Good Luck !");
    for (const QChar c : alphabet)
        QCOMPARE(metrics.horizontalAdvance(c), cell.cellWidth);
    QCOMPARE(cell.lineHeight, metrics.lineSpacing());
    QVERIFY2(cell.cellWidth > 130 && cell.cellWidth < 160,
             qPrintable(QString::number(cell.cellWidth)));
    QVERIFY2(cell.lineHeight > 240 && cell.lineHeight < 320,
             qPrintable(QString::number(cell.lineHeight)));
}

void SheetPdfTest::wordsStandOnTheGrid_data()
{
    QTest::addColumn<QPageSize>("size");
    QTest::addColumn<QMarginsF>("margins");

    QTest::newRow("letter") << QPageSize(QPageSize::Letter) << QMarginsF(18, 36, 18, 36);
    QTest::newRow("a4, uneven edges") << QPageSize(QPageSize::A4) << QMarginsF(25.5, 11, 30, 20);
    QTest::newRow("no margins") << QPageSize(QPageSize::Letter) << QMarginsF();
}

void SheetPdfTest::wordsStandOnTheGrid()
{
    QFETCH(QPageSize, size);
    QFETCH(QMarginsF, margins);

    const PrintMetrics metrics = PrintFontMetrics();
    PrinterDocument document;
    document.SetCurrentX(1440);
    document.SetCurrentY(1440);
    document.Print({{0, WindowTitle}});
    document.SetCurrentX(1440);
    document.Print({{0, SheetGreeting}});
    document.Print({});
    document.Print({{11, "[Game 12"},
                    {19, "]"},
                    {22, " 3"},
                    {26, "-"},
                    {27, " 17"},
                    {31, "-"},
                    {32, " 22"},
                    {36, "-"},
                    {37, " 41"},
                    {41, "-"},
                    {42, " 50"},
                    {46, "B"},
                    {47, " 7"}});
    document.Print({});
    document.Print({{11, "[Game 1"},
                    {19, "]"},
                    {22, " 1"},
                    {26, "-"},
                    {27, " 5"},
                    {31, "-"},
                    {32, " 9"},
                    {36, "-"},
                    {37, " 12"},
                    {41, "-"},
                    {42, " 18"},
                    {46, "-"},
                    {0, " 23"},
                    {50, "-"},
                    {51, " 27"},
                    {55, "-"},
                    {56, " 34"}});

    // The header stands one inch in and one inch down; the set lines on the
    // grid of cells from the left edge, as the grid reads them.
    const double cell = metrics.cellWidth;
    const double line = metrics.lineHeight;
    QList<ExpectedWord> expected;
    expected += WordsOf(WindowTitle, 1440, 1440, cell);
    expected += WordsOf(SheetGreeting, 1440, 1440 + line, cell);
    expected +=
        WordsAt("11:[Game 17:12] 23:3 26:- 28:17 31:- 33:22 36:- 38:41 41:- 43:50 46:B 48:7",
                1440 + 3 * line, cell);
    expected += WordsAt("11:[Game 17:1 19:] 23:1 26:- 28:5 31:- 33:9 36:- 38:12 41:- 43:18 46:- "
                        "48:23- 52:27 55:- 57:34",
                        1440 + 5 * line, cell);

    const RenderResult result = RenderSheetPdf(document, {size, margins});
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(result.pages, 1);

    QString error;
    const std::optional<PdfReadBack> read = ReadPdfWords(result.pdf, &error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(read->pages.size(), 1);
    const QSizeF points = size.size(QPageSize::Point);
    QVERIFY(std::abs(read->pages.at(0).width() - points.width()) < Tolerance);
    QVERIFY(std::abs(read->pages.at(0).height() - points.height()) < Tolerance);

    QList<PdfWord> words = read->words;
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return std::abs(a.yMin - b.yMin) > Tolerance ? a.yMin < b.yMin : a.xMin < b.xMin;
    });
    QCOMPARE(words.size(), expected.size());
    for (qsizetype i = 0; i < words.size(); ++i) {
        const PdfWord& word = words.at(i);
        const ExpectedWord& want = expected.at(i);
        const QString where = QStringLiteral("%1 at (%2, %3), wanted (%4, %5)")
                                  .arg(word.text)
                                  .arg(word.xMin)
                                  .arg(word.yMin)
                                  .arg(margins.left() + want.x / TwipsPerPoint)
                                  .arg(margins.top() + want.y / TwipsPerPoint);
        QCOMPARE(word.text, want.text);
        QVERIFY2(std::abs(word.xMin - (margins.left() + want.x / TwipsPerPoint)) < Tolerance,
                 qPrintable(where));
        QVERIFY2(std::abs(word.yMin - (margins.top() + want.y / TwipsPerPoint)) < Tolerance,
                 qPrintable(where));
    }
    // Spelled out for the first word of the sheet: 72 points in and down.
    QCOMPARE(words.at(0).text, QStringLiteral("Tumblepick"));
    QVERIFY(std::abs(words.at(0).xMin - margins.left() - 72) < Tolerance);
    QVERIFY(std::abs(words.at(0).yMin - margins.top() - 72) < Tolerance);
}

void SheetPdfTest::carriesTitleAndCreator()
{
    PrinterDocument document;
    document.Print({{1, "x"}});
    const RenderResult result = RenderSheetPdf(document, {});
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));

    QString error;
    const std::optional<QString> title = ReadPdfInfo(result.pdf, QStringLiteral("Title"), &error);
    QVERIFY2(title, qPrintable(error));
    QCOMPARE(*title, WindowTitle);
    const std::optional<QString> creator =
        ReadPdfInfo(result.pdf, QStringLiteral("Creator"), &error);
    QVERIFY2(creator, qPrintable(error));
    QCOMPARE(*creator, QStringLiteral("Tumblepick"));
}

void SheetPdfTest::linesThatDoNotFitStartAPage_data()
{
    QTest::addColumn<double>("startY");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("trailingBlanks");
    QTest::addColumn<int>("pages");

    // How many lines the small page holds follows from the font's line
    // height, so the rows are counted in pages of lines.
    const double lineHeight = PrintFontMetrics().lineHeight;
    const double printable = (150 - 20) * TwipsPerPoint;
    const int perPage = int(printable / lineHeight);
    const int belowInch = int((printable - 1440) / lineHeight);
    QVERIFY(perPage >= 3 && belowInch >= 1);

    QTest::newRow("a page full") << 0.0 << perPage << 0 << 1;
    QTest::newRow("one line more") << 0.0 << perPage + 1 << 0 << 2;
    QTest::newRow("blank lines past the bottom") << 0.0 << perPage << perPage << 1;
    QTest::newRow("three pages") << 0.0 << 2 * perPage + 2 << 0 << 3;
    QTest::newRow("one inch down") << 1440.0 << belowInch << 0 << 1;
    QTest::newRow("one inch down, one more") << 1440.0 << belowInch + 1 << 0 << 2;
}

void SheetPdfTest::linesThatDoNotFitStartAPage()
{
    QFETCH(double, startY);
    QFETCH(int, lines);
    QFETCH(int, trailingBlanks);
    QFETCH(int, pages);

    PrinterDocument document;
    document.SetCurrentY(startY);
    for (int i = 0; i < lines; ++i)
        document.Print({{1, LineLabel(i)}});
    for (int i = 0; i < trailingBlanks; ++i)
        document.Print({});

    const RenderResult result = RenderSheetPdf(document, {SmallPage(), SmallMargins});
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(result.pages, pages);

    QString error;
    const std::optional<PdfReadBack> read = ReadPdfWords(result.pdf, &error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(read->pages.size(), pages);
    QCOMPARE(read->words.size(), lines);

    // Each line once, whole inside the printable area of its page, in order;
    // a line that opens a later page stands at the top of it.
    int lastPage = 0;
    for (int i = 0; i < lines; ++i) {
        const auto found = std::find_if(read->words.begin(), read->words.end(),
                                        [&](const PdfWord& w) { return w.text == LineLabel(i); });
        QVERIFY2(found != read->words.end(), qPrintable(LineLabel(i)));
        const PdfWord& word = *found;
        const double bottom = read->pages.at(word.page).height() - SmallMargins.bottom();
        QVERIFY2(word.yMin >= SmallMargins.top() - Tolerance, qPrintable(word.text));
        QVERIFY2(word.yMax <= bottom + Tolerance, qPrintable(word.text));
        QVERIFY2(std::abs(word.xMin - SmallMargins.left()) < Tolerance, qPrintable(word.text));
        QVERIFY(word.page == lastPage || word.page == lastPage + 1);
        if (word.page != lastPage)
            QVERIFY(std::abs(word.yMin - SmallMargins.top()) < Tolerance);
        lastPage = word.page;
    }
    QCOMPARE(lastPage, pages - 1);
}

void SheetPdfTest::unusablePageFails_data()
{
    QTest::addColumn<QPageSize>("size");
    QTest::addColumn<QMarginsF>("margins");

    QTest::newRow("shorter than a line")
        << QPageSize(QSizeF(300, 12), QPageSize::Point, QString(), QPageSize::ExactMatch)
        << QMarginsF();
    QTest::newRow("margins cover the page")
        << QPageSize(QSizeF(100, 100), QPageSize::Point, QString(), QPageSize::ExactMatch)
        << QMarginsF(60, 60, 60, 60);
    QTest::newRow("no page size") << QPageSize() << QMarginsF();
}

void SheetPdfTest::unusablePageFails()
{
    QFETCH(QPageSize, size);
    QFETCH(QMarginsF, margins);

    PrinterDocument document;
    document.Print({{1, "x"}});
    const RenderResult result = RenderSheetPdf(document, {size, margins});
    QVERIFY(result.pdf.isEmpty());
    QCOMPARE(result.pages, 0);
    QVERIFY(!result.error.isEmpty());
}

void SheetPdfTest::sheetFitsAcrossThePaper_data()
{
    QTest::addColumn<GameKind>("game");
    QTest::addColumn<int>("sets");
    QTest::addColumn<QPageSize>("size");
    QTest::addColumn<QMarginsF>("margins");
    QTest::addColumn<bool>("fullSize");

    const QMarginsF roll(TwoMillimetres, TwoMillimetres, TwoMillimetres, TwoMillimetres);
    // A Keno line is 58 cells, 5.8 inches of 12-point print.
    QTest::newRow("Keno, Letter") << GameKind::Keno << 5 << QPageSize(QPageSize::Letter)
                                  << QuarterInch << true;
    QTest::newRow("Keno, A4") << GameKind::Keno << 5 << QPageSize(QPageSize::A4) << QuarterInch
                              << true;
    QTest::newRow("Keno, Legal") << GameKind::Keno << 5 << QPageSize(QPageSize::Legal)
                                 << QuarterInch << true;
    QTest::newRow("Keno, A5") << GameKind::Keno << 5 << QPageSize(QPageSize::A5) << QuarterInch
                              << false;
    QTest::newRow("Keno, A5 edge to edge")
        << GameKind::Keno << 5 << QPageSize(QPageSize::A5) << QMarginsF() << true;
    QTest::newRow("Keno, A6") << GameKind::Keno << 5 << QPageSize(QPageSize::A6) << QuarterInch
                              << false;
    QTest::newRow("Keno, 80 mm roll") << GameKind::Keno << 2 << Roll(80) << roll << false;
    QTest::newRow("Lotto, A5") << GameKind::Lotto << 10 << QPageSize(QPageSize::A5) << QuarterInch
                               << true;
    // The header's inch does not shrink with the print, so on narrow paper
    // its first line is wider than a Pick 3 line and sets the size.
    QTest::newRow("Pick 3, A6, the header is widest")
        << GameKind::Pick3 << 3 << QPageSize(QPageSize::A6) << QuarterInch << false;
}

void SheetPdfTest::sheetFitsAcrossThePaper()
{
    QFETCH(GameKind, game);
    QFETCH(int, sets);
    QFETCH(QPageSize, size);
    QFETCH(QMarginsF, margins);
    QFETCH(bool, fullSize);

    const WrittenSheet sheet = WriteSheet(game, sets);
    const RenderResult result = RenderSheetPdf(sheet.document, {size, margins});
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(result.pages, 1);
    const QSizeF paper = size.size(QPageSize::Point);
    const double printable = (paper.width() - margins.left() - margins.right()) * TwipsPerPoint;
    if (fullSize) {
        QCOMPARE(result.points, 12.0);
    } else {
        QVERIFY2(result.points >= 6 && result.points < 12,
                 qPrintable(QString::number(result.points)));
        // No smaller than it has to be: a tenth of a point more and the
        // widest line, header included, would pass the printable width.
        const PrintMetrics larger = PrintFontMetrics(result.points + 0.1);
        double widest = 0;
        for (qsizetype i = 0; i < sheet.grid.size(); ++i) {
            const bool inHeader = i < sheet.header.size();
            const QString& text = inHeader ? sheet.header.at(i) : sheet.grid.at(i);
            widest = std::max(widest, (inHeader ? 1440 : 0) + text.size() * larger.cellWidth);
        }
        QVERIFY2(widest > printable, qPrintable(QString::number(result.points)));
    }

    // Every word of the sheet is there, on the grid of the size it was
    // printed at: the header one inch in and down, the set lines in cells
    // from the left edge.
    const PrintMetrics metrics = PrintFontMetrics(result.points);
    QList<ExpectedWord> expected;
    for (qsizetype i = 0; i < sheet.grid.size(); ++i) {
        const double y = 1440 + i * metrics.lineHeight;
        if (i < sheet.header.size())
            expected += WordsOf(sheet.header.at(i), 1440, y, metrics.cellWidth);
        else
            expected += WordsOf(sheet.grid.at(i), 0, y, metrics.cellWidth);
    }
    QString error;
    const std::optional<PdfReadBack> read = ReadPdfWords(result.pdf, &error);
    QVERIFY2(read, qPrintable(error));
    QList<PdfWord> words = read->words;
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return std::abs(a.yMin - b.yMin) > Tolerance ? a.yMin < b.yMin : a.xMin < b.xMin;
    });
    QCOMPARE(words.size(), expected.size());
    const double rightEdge = paper.width() - margins.right();
    for (qsizetype i = 0; i < words.size(); ++i) {
        const PdfWord& word = words.at(i);
        const ExpectedWord& want = expected.at(i);
        const double x = margins.left() + want.x / TwipsPerPoint;
        const double y = margins.top() + want.y / TwipsPerPoint;
        const QString where = QStringLiteral("%1 at (%2, %3) to %4, wanted (%5, %6) within %7")
                                  .arg(word.text)
                                  .arg(word.xMin)
                                  .arg(word.yMin)
                                  .arg(word.xMax)
                                  .arg(x)
                                  .arg(y)
                                  .arg(rightEdge);
        QCOMPARE(word.text, want.text);
        QVERIFY2(std::abs(word.xMin - x) < Tolerance, qPrintable(where));
        QVERIFY2(std::abs(word.yMin - y) < Tolerance, qPrintable(where));
        QVERIFY2(word.xMax <= rightEdge + Tolerance, qPrintable(where));
    }
}

void SheetPdfTest::sheetTooWideForSmallestPrintIsRefused_data()
{
    QTest::addColumn<GameKind>("game");
    QTest::addColumn<QPageSize>("size");

    // 58 cells of 6-point print are 74 mm; a header line is an inch and 34 cells.
    QTest::newRow("Keno, 58 mm roll") << GameKind::Keno << Roll(58);
    QTest::newRow("Keno, 76 mm roll") << GameKind::Keno << Roll(76);
    QTest::newRow("Pick 3, 60 mm roll, the header is widest") << GameKind::Pick3 << Roll(60);
}

void SheetPdfTest::sheetTooWideForSmallestPrintIsRefused()
{
    QFETCH(GameKind, game);
    QFETCH(QPageSize, size);

    const QMarginsF edges(TwoMillimetres, TwoMillimetres, TwoMillimetres, TwoMillimetres);
    const RenderResult result = RenderSheetPdf(WriteSheet(game, 1).document, {size, edges});
    QVERIFY(result.pdf.isEmpty());
    QCOMPARE(result.pages, 0);
    QVERIFY2(result.error.startsWith(
                 QLatin1String("The pick sheet does not fit across this printer's paper")),
             qPrintable(result.error));
}

void SheetPdfTest::rendersOnAWorkerThread()
{
    PrinterDocument document;
    document.SetCurrentY(1440);
    for (int i = 0; i < 60; ++i)
        document.Print({{1 + i % 7, LineLabel(i)}});
    const PageGeometry page{QPageSize(QPageSize::A4), QMarginsF(20, 20, 20, 20)};

    RenderResult onWorker;
    std::unique_ptr<QThread> worker(
        QThread::create([&] { onWorker = RenderSheetPdf(document, page); }));
    worker->start();
    QVERIFY(worker->wait(30000));
    const RenderResult here = RenderSheetPdf(document, page);

    QVERIFY2(onWorker.error.isEmpty(), qPrintable(onWorker.error));
    QCOMPARE(onWorker.pages, 2);
    QCOMPARE(onWorker.pages, here.pages);
    QString error;
    const std::optional<PdfReadBack> a = ReadPdfWords(onWorker.pdf, &error);
    QVERIFY2(a, qPrintable(error));
    const std::optional<PdfReadBack> b = ReadPdfWords(here.pdf, &error);
    QVERIFY2(b, qPrintable(error));
    QCOMPARE(a->words.size(), 60);
    QCOMPARE(a->words.size(), b->words.size());
    for (qsizetype i = 0; i < a->words.size(); ++i) {
        QCOMPARE(a->words.at(i).text, b->words.at(i).text);
        QCOMPARE(a->words.at(i).page, b->words.at(i).page);
        QVERIFY(std::abs(a->words.at(i).xMin - b->words.at(i).xMin) < 0.01);
        QVERIFY(std::abs(a->words.at(i).yMin - b->words.at(i).yMin) < 0.01);
    }
}

QTEST_MAIN(SheetPdfTest)
#include "SheetPdfTest.moc"
