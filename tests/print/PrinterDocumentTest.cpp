// The in-memory printer document and its layout: where a statement's items
// land, how a line ends, the current position, emptying the document and
// laying it out for other metrics. A cell of 100 twips and a line of 200 keep
// every expected position a round number.

#include "PrinterDocument.h"

#include "SheetLayout.h"
#include "SheetText.h"

#include <QTest>

using namespace tumblepick;

namespace {

constexpr PrintMetrics Metrics{100, 200};

QList<PrintedLine> LinesOf(const PrinterDocument& document)
{
    return LayOut(document, Metrics).lines;
}

QStringList TextOf(const PrinterDocument& document)
{
    return TextLines(LayOut(document, Metrics));
}

// Where the next line printed would stand: a probe printed on a copy.
double NextLineY(PrinterDocument document)
{
    document.Print({});
    return LinesOf(document).last().y;
}

QList<double> XsOf(const PrintedLine& line)
{
    QList<double> xs;
    for (const PlacedItem& item : line.items)
        xs.append(item.x);
    return xs;
}

} // namespace

class PrinterDocumentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placesItems_data();
    void placesItems();
    void endsEveryLine();
    void blankLineIsPrintedOutput();
    void startPositionAppliesToFirstItem();
    void clearForgetsEverything();
    void laidOutAgainForSmallerPrint();
    void revisionMovesWithTheContents();
};

void PrinterDocumentTest::placesItems_data()
{
    QTest::addColumn<double>("startX");
    QTest::addColumn<PrintStatement>("items");
    QTest::addColumn<QList<double>>("xs");
    QTest::addColumn<QString>("text");

    QTest::newRow("column 1 is the left edge")
        << 0.0 << PrintStatement{{1, "A"}, {5, "B"}} << QList<double>{0, 400} << "A   B";
    QTest::newRow("no column follows with no gap")
        << 0.0 << PrintStatement{{3, "ab"}, {0, "cd"}, {0, " e"}} << QList<double>{200, 400, 600}
        << "  abcd e";
    QTest::newRow("column where the line has got to")
        << 0.0 << PrintStatement{{1, "abc"}, {4, "d"}} << QList<double>{0, 300} << "abcd";
    QTest::newRow("dash then a number without a column")
        << 0.0 << PrintStatement{{46, "-"}, {0, " 23"}, {50, "-"}, {51, " 27"}}
        << QList<double>{4500, 4600, 4900, 5000} << QString(45, ' ') + "- 23- 27";
    QTest::newRow("first item without a column starts at CurrentX")
        << 300.0 << PrintStatement{{0, "x"}, {0, "y"}} << QList<double>{300, 400} << "   xy";
    QTest::newRow("column to the right of CurrentX")
        << 150.0 << PrintStatement{{5, "a"}} << QList<double>{400} << "    a";
    // Past its column an item follows on: nothing is printed over the text
    // before it and the line stays one line.
    QTest::newRow("line already past the column")
        << 0.0 << PrintStatement{{1, "abcdef"}, {3, "g"}, {8, "h"}} << QList<double>{0, 600, 700}
        << "abcdefgh";
    QTest::newRow("CurrentX already past the column")
        << 1000.0 << PrintStatement{{2, "a"}} << QList<double>{1000} << "          a";
    QTest::newRow("trailing spaces trimmed")
        << 0.0 << PrintStatement{{1, "a  "}, {8, " "}} << QList<double>{0, 700} << "a";
}

void PrinterDocumentTest::placesItems()
{
    QFETCH(double, startX);
    QFETCH(PrintStatement, items);
    QFETCH(QList<double>, xs);
    QFETCH(QString, text);

    PrinterDocument document;
    document.SetCurrentX(startX);
    document.Print(items);

    QCOMPARE(LinesOf(document).size(), 1);
    QCOMPARE(XsOf(LinesOf(document).at(0)), xs);
    QCOMPARE(TextOf(document), QStringList{text});
}

void PrinterDocumentTest::endsEveryLine()
{
    PrinterDocument document;
    document.Print({{11, "[Game 1"}, {19, "]"}});
    QCOMPARE(document.CurrentX(), 0.0);
    QCOMPARE(NextLineY(document), 200.0);

    // The next line starts at the left edge, however far the last one went.
    document.Print({{0, "next"}});
    QCOMPARE(NextLineY(document), 400.0);
    QCOMPARE(LinesOf(document).at(0).y, 0.0);
    QCOMPARE(LinesOf(document).at(1).y, 200.0);
    QCOMPARE(XsOf(LinesOf(document).at(1)), QList<double>{0});
    QCOMPARE(TextOf(document), (QStringList{"          [Game 1 ]", "next"}));
}

void PrinterDocumentTest::blankLineIsPrintedOutput()
{
    PrinterDocument document;
    QVERIFY(!document.IsPending());
    document.SetCurrentY(1440);
    document.Print({});
    QVERIFY(document.IsPending());
    QCOMPARE(LinesOf(document).size(), 1);
    QVERIFY(LinesOf(document).at(0).items.isEmpty());
    QCOMPARE(LinesOf(document).at(0).y, 1440.0);
    QCOMPARE(NextLineY(document), 1640.0);

    document.Print({{1, "x"}});
    document.Print({});
    QCOMPARE(TextOf(document), (QStringList{"", "x", ""}));
}

void PrinterDocumentTest::startPositionAppliesToFirstItem()
{
    PrinterDocument document;
    document.SetCurrentX(1440);
    document.SetCurrentY(1440);
    QCOMPARE(document.CurrentX(), 1440.0);
    QCOMPARE(NextLineY(document), 1440.0);
    QVERIFY2(!document.IsPending(), "moving the position prints nothing");

    document.Print({{0, "Title"}, {0, "!"}});
    QCOMPARE(LinesOf(document).at(0).y, 1440.0);
    QCOMPARE(XsOf(LinesOf(document).at(0)), (QList<double>{1440, 1940}));
    QCOMPARE(document.CurrentX(), 0.0);
    QCOMPARE(NextLineY(document), 1640.0);
}

void PrinterDocumentTest::clearForgetsEverything()
{
    PrinterDocument document;
    document.SetCurrentX(1440);
    document.SetCurrentY(1440);
    document.Print({{0, "a"}});
    document.SetCurrentX(500);
    document.Clear();

    QVERIFY(!document.IsPending());
    QVERIFY(document.Statements().isEmpty());
    QCOMPARE(document.CurrentX(), 0.0);
    QCOMPARE(NextLineY(document), 0.0);

    document.Print({{2, "b"}});
    QCOMPARE(LinesOf(document).at(0).y, 0.0);
    QCOMPARE(TextOf(document), QStringList{" b"});
}

void PrinterDocumentTest::laidOutAgainForSmallerPrint()
{
    PrinterDocument document;
    document.SetCurrentX(1000);
    document.SetCurrentY(1000);
    // At 100 twips a cell column 14 lies past where "ab" ends; at 50 it
    // lies before, so there the item follows on instead.
    document.Print({{0, "ab"}, {14, "c"}});
    document.Print({});
    document.Print({{3, "d"}, {0, "ef"}});
    document.SetCurrentY(5000);
    document.Print({{2, "g"}});

    const SheetLayout smaller = LayOut(document, {50, 80});
    QCOMPARE(smaller.metrics.cellWidth, 50.0);
    const QList<PrintedLine>& lines = smaller.lines;
    QCOMPARE(lines.size(), 4);
    // Places put in twips stay; columns and line ends follow the new metrics.
    QCOMPARE(XsOf(lines[0]), (QList<double>{1000, 1100}));
    QCOMPARE(lines[0].y, 1000.0);
    QCOMPARE(lines[1].y, 1080.0);
    QCOMPARE(XsOf(lines[2]), (QList<double>{100, 150}));
    QCOMPARE(lines[2].y, 1160.0);
    QCOMPARE(XsOf(lines[3]), (QList<double>{50}));
    QCOMPARE(lines[3].y, 5000.0);
    // The same document laid out for the larger cell.
    QCOMPARE(XsOf(LinesOf(document)[0]), (QList<double>{1000, 1300}));
    QCOMPARE(LinesOf(document)[2].y, 1400.0);
}

// The printer tells a sheet written after one was sent by the revision.
void PrinterDocumentTest::revisionMovesWithTheContents()
{
    PrinterDocument document;
    const quint64 empty = document.Revision();
    document.SetCurrentX(1440);
    document.SetCurrentY(1440);
    QCOMPARE(document.Revision(), empty);

    document.Print({{0, QStringLiteral("12")}});
    const quint64 printed = document.Revision();
    QVERIFY(printed != empty);
    // A copy, as the printer hands one to its worker, is the same sheet.
    const PrinterDocument copy = document;
    QCOMPARE(copy.Revision(), printed);

    // Cleared, it is no longer the sheet that was sent; written again to the
    // same text, it is a newer one still.
    document.Clear();
    const quint64 cleared = document.Revision();
    QVERIFY(cleared != printed);
    document.Print({{0, QStringLiteral("12")}});
    QVERIFY(document.Revision() != printed);
    QVERIFY(document.Revision() != cleared);
    QCOMPARE(copy.Revision(), printed);
}

QTEST_APPLESS_MAIN(PrinterDocumentTest)
#include "PrinterDocumentTest.moc"
