// The pick sheet's layout as it lands in the printer's document: the header
// one inch in and down, each set's lines at their columns as the grid reads
// them, and the blank line after every set. The printer is given a
// destination that is never asked for anything, since nothing is sent here.

#include "PickSheet.h"

#include "FakeDestination.h"
#include "PrintFont.h"
#include "Printer.h"
#include "ProgramTexts.h"
#include "SheetText.h"

#include <QTest>
#include <cmath>
#include <memory>

using namespace tumblepick;

namespace {

// Each printing test makes its own Printer, so line counts and positions start from an empty
// document and no test sees another's statements.
std::unique_ptr<Printer> NewPrinter()
{
    return std::make_unique<Printer>(test::SheetLog::NothingSent());
}

// A sheet line given as its words, each after the column its first letter
// stands in, counted from 1 at the paper's left edge: "23:17 26:-" is 17 in
// columns 23 and 24 and a hyphen in column 26. The cells between are blank.
QString Line(const char* columnsAndWords)
{
    // For "11:[Game 17:1 19:]" the line is padded to 10 cells and grows to 15 with "[Game", is
    // padded to 16 before "1", then to 18 before "]", and ends 19 cells long. No blanks follow the
    // last word, so a comparison with the result also fails on trailing spaces.
    QString line;
    for (const QString& each : QString::fromLatin1(columnsAndWords).split(QLatin1Char(' '))) {
        // Only the first colon splits the entry. Since entries are split at blanks, a word cannot
        // contain one.
        const qsizetype colon = each.indexOf(QLatin1Char(':'));
        const int column = each.left(colon).toInt();
        // A column that is already filled would leave leftJustified nothing to pad, and the word
        // would land too far right unnoticed. The returned sentence makes the comparison fail
        // instead. A column that is not a number reads as 0 and ends here too.
        if (column <= line.size())
            return QStringLiteral("(a word overlaps the one before it)");
        line = line.leftJustified(column - 1, QLatin1Char(' ')) + each.mid(colon + 1);
    }
    return line;
}

// Checks the raw positions, because lines of text hold whole characters and cannot show an item
// that is a fraction of a cell off. The tolerance, a millionth of a cell, only absorbs
// floating-point rounding. A layout without items passes, so the caller compares the text first.
bool OnTheGrid(const SheetLayout& layout)
{
    const double cell = layout.metrics.cellWidth;
    for (const PrintedLine& line : layout.lines) {
        for (const PlacedItem& item : line.items) {
            const double cells = item.x / cell;
            if (std::abs(cells - std::round(cells)) > 1e-6)
                return false;
        }
    }
    return true;
}

// Twenty-two numbers, which fill two lines of eight and leave six for the third.
const Set KenoExample{1,  5,  9,  12, 18, 23, 27, 34, 40, 41, 47,
                      52, 55, 58, 60, 63, 66, 70, 72, 75, 77, 80};

} // namespace

// Qt Test calls each _data slot first and then runs the slot of the same name once for every row.
// The names must therefore stay paired, and a column's name and type must match the QFETCH that
// reads it.
class PickSheetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setLines_data();
    void setLines();
    void programTextsAreItsOwnWords();
    void headerStandsOneInchInAndDown();
    void wholeSheetOfTwoSets();
    void largestSheet_data();
    void largestSheet();
};

// Numbers start at column 23 and every fifth column up to 48, in the order given and never sorted.
// The closing bracket stays in column 19 whether the set number has one digit or two. The empty
// string ending each row's list is the blank line after the set.
void PickSheetTest::setLines_data()
{
    QTest::addColumn<GameKind>("game");
    QTest::addColumn<int>("setNumber");
    QTest::addColumn<Set>("numbers");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("big game, set 1")
        << GameKind::BigGame << 1 << Set{3, 17, 22, 41, 50, 7}
        << QStringList{
               Line(
                   "11:[Game 17:1 19:] 23:3 26:- 28:17 31:- 33:22 36:- 38:41 41:- 43:50 46:B 48:7"),
               ""};
    QTest::newRow("big game, set 12")
        << GameKind::BigGame << 12 << Set{3, 17, 22, 41, 50, 7}
        << QStringList{
               Line("11:[Game 17:12] 23:3 26:- 28:17 31:- 33:22 36:- 38:41 41:- 43:50 46:B 48:7"),
               ""};
    // A hyphen stands in column 46 here, where The Big Game has its B before the sixth number.
    QTest::newRow("lotto")
        << GameKind::Lotto << 2 << Set{44, 8, 31, 1, 49, 16}
        << QStringList{
               Line(
                   "11:[Game 17:2 19:] 23:44 26:- 28:8 31:- 33:31 36:- 38:1 41:- 43:49 46:- 48:16"),
               ""};
    QTest::newRow("cash 5")
        << GameKind::Cash5 << 1 << Set{2, 9, 18, 27, 39}
        << QStringList{Line("11:[Game 17:1 19:] 23:2 26:- 28:9 31:- 33:18 36:- 38:27 41:- 43:39"),
                       ""};
    QTest::newRow("cash 5, set 9")
        << GameKind::Cash5 << 9 << Set{39, 1, 10, 2, 38}
        << QStringList{Line("11:[Game 17:9 19:] 23:39 26:- 28:1 31:- 33:10 36:- 38:2 41:- 43:38"),
                       ""};
    QTest::newRow("cash 5, set 10")
        << GameKind::Cash5 << 10 << Set{39, 1, 10, 2, 38}
        << QStringList{Line("11:[Game 17:10] 23:39 26:- 28:1 31:- 33:10 36:- 38:2 41:- 43:38"), ""};
    QTest::newRow("pick 4 with digit 0")
        << GameKind::Pick4 << 20 << Set{0, 7, 0, 0}
        << QStringList{Line("11:[Game 17:20] 23:0 26:- 28:7 31:- 33:0 36:- 38:0"), ""};
    QTest::newRow("pick 3, digits 5 5 1")
        << GameKind::Pick3 << 1 << Set{5, 5, 1}
        << QStringList{Line("11:[Game 17:1 19:] 23:5 26:- 28:5 31:- 33:1"), ""};
    // Continuation lines begin at column 23 without the game label, and no hyphen is left at the
    // end of a full line. In "48:23-" the number fills columns 48 and 49, so its hyphen touches it
    // in column 50.
    QTest::newRow("keno")
        << GameKind::Keno << 1 << KenoExample
        << QStringList{Line("11:[Game 17:1 19:] 23:1 26:- 28:5 31:- 33:9 36:- 38:12 41:- 43:18 "
                            "46:- 48:23- 52:27 55:- 57:34"),
                       Line("23:40 26:- 28:41 31:- 33:47 36:- 38:52 41:- 43:55 46:- 48:58- 52:60 "
                            "55:- 57:63"),
                       Line("23:66 26:- 28:70 31:- 33:72 36:- 38:75 41:- 43:77 46:- 48:80"), ""};
    // The values 3, 9 and 1 stand sixth on their lines. After a one-digit number the hyphen still
    // falls in column 50, leaving column 49 blank.
    QTest::newRow("keno, one-digit sixth numbers")
        << GameKind::Keno << 5
        << Set{80, 79, 78, 77, 76, 3, 27, 10, 11, 12, 13, 14, 15, 9, 16, 17, 18, 19, 20, 21, 22, 1}
        << QStringList{Line("11:[Game 17:5 19:] 23:80 26:- 28:79 31:- 33:78 36:- 38:77 41:- 43:76 "
                            "46:- 48:3 50:- 52:27 55:- 57:10"),
                       Line("23:11 26:- 28:12 31:- 33:13 36:- 38:14 41:- 43:15 46:- 48:9 50:- "
                            "52:16 55:- 57:17"),
                       Line("23:18 26:- 28:19 31:- 33:20 36:- 38:21 41:- 43:22 46:- 48:1"), ""};
    // A set shorter than its game's layout is printed as far as it goes.
    QTest::newRow("keno, short set")
        << GameKind::Keno << 1 << Set{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
        << QStringList{Line("11:[Game 17:1 19:] 23:1 26:- 28:2 31:- 33:3 36:- 38:4 41:- 43:5 46:- "
                            "48:6 50:- 52:7 55:- 57:8"),
                       Line("23:9 26:- 28:10"), ""};
}

void PickSheetTest::setLines()
{
    QFETCH(GameKind, game);
    QFETCH(int, setNumber);
    QFETCH(Set, numbers);
    QFETCH(QStringList, lines);

    // No header is printed here, so the set's first line lies at y 0 and the columns count from
    // the paper's edge.
    const std::unique_ptr<Printer> printer = NewPrinter();
    PrintSet(printer->Document(), game, static_cast<std::int16_t>(setNumber), numbers);

    const SheetLayout layout = LayOut(printer->Document(), PrintFontMetrics());
    QCOMPARE(TextLines(layout), lines);
    QVERIFY2(OnTheGrid(layout), "every item starts exactly on a cell");
    // The blank line is part of this loop too: it takes a full line height like the others.
    const double lineHeight = layout.metrics.lineHeight;
    for (qsizetype i = 0; i < layout.lines.size(); ++i)
        QCOMPARE(layout.lines.at(i).y, i * lineHeight);
}

// Every test reads the program's own texts from ProgramTexts.h; this is the
// one place that says what they are, letter for letter.
void PickSheetTest::programTextsAreItsOwnWords()
{
    QCOMPARE(WindowTitle, QStringLiteral("Tumblepick Lakemark for Windows 95"));
    QCOMPARE(AboutTitle, QStringLiteral("About Tumblepick Lakemark for Windows 95"));
    QCOMPARE(VersionLine, QStringLiteral("Tumblepick Lakemark for Windows 95 Version 1.0"));
    QCOMPARE(SheetGreeting, QStringLiteral("Good Luck !!!"));
}

void PickSheetTest::headerStandsOneInchInAndDown()
{
    const std::unique_ptr<Printer> printer = NewPrinter();
    PrintHeader(printer->Document());
    PrintSet(printer->Document(), GameKind::Pick3, 1, Set{5, 5, 1});

    const SheetLayout layout = LayOut(printer->Document(), PrintFontMetrics());
    const double line = layout.metrics.lineHeight;
    const QList<PrintedLine>& lines = layout.lines;
    // Title, greeting, the header's blank line, the set's line and the set's own blank line.
    QCOMPARE(lines.size(), 5);

    QCOMPARE(lines.at(0).y, 1440.0);
    QCOMPARE(lines.at(0).items.size(), 1);
    QCOMPARE(lines.at(0).items.at(0).x, 1440.0);
    QCOMPARE(lines.at(0).items.at(0).text, WindowTitle);

    QCOMPARE(lines.at(1).y, 1440.0 + line);
    QCOMPARE(lines.at(1).items.size(), 1);
    QCOMPARE(lines.at(1).items.at(0).x, 1440.0);
    QCOMPARE(lines.at(1).items.at(0).text, SheetGreeting);

    QCOMPARE(lines.at(2).y, 1440.0 + 2 * line);
    QVERIFY(lines.at(2).items.isEmpty());

    // The indent is the header's only: the set line starts from the left edge.
    QCOMPARE(lines.at(3).y, 1440.0 + 3 * line);
    // Ten cells to the right of the edge is column 11, since x counts from 0 and the columns of
    // Line from 1.
    QCOMPARE(lines.at(3).items.at(0).x, 10 * layout.metrics.cellWidth);
    QCOMPARE(TextLines(layout).at(3), Line("11:[Game 17:1 19:] 23:5 26:- 28:5 31:- 33:1"));
}

void PickSheetTest::wholeSheetOfTwoSets()
{
    const std::unique_ptr<Printer> printer = NewPrinter();
    PrintHeader(printer->Document());
    PrintSet(printer->Document(), GameKind::Pick3, 1, Set{5, 5, 1});
    PrintSet(printer->Document(), GameKind::Pick3, 2, Set{0, 9, 0});

    const QStringList text = SheetText(printer->Document());
    // Three header lines and two for each of the two sets.
    QCOMPARE(text.size(), 7);
    // The header's indent is trimmed off because its exact position is checked in
    // headerStandsOneInchInAndDown.
    QCOMPARE(text.at(0).trimmed(), WindowTitle);
    QCOMPARE(text.at(1).trimmed(), SheetGreeting);
    QCOMPARE(text.mid(2), (QStringList{"", Line("11:[Game 17:1 19:] 23:5 26:- 28:5 31:- 33:1"), "",
                                       Line("11:[Game 17:2 19:] 23:0 26:- 28:9 31:- 33:0"), ""}));
    // EndDoc has not been called, so the printed statements must still be waiting in the document.
    QVERIFY(printer->Document().IsPending());
}

// The counts are written out instead of taken from RuleOf, so a change to a game's largest number
// of sets fails here. Three lines are the header's; a Keno set takes three lines of numbers and a
// blank one, giving 3 + 5 * 4 = 23, and the other games reach 3 + 20 * 2 = 43.
void PickSheetTest::largestSheet_data()
{
    QTest::addColumn<GameKind>("game");
    QTest::addColumn<int>("lines");

    QTest::newRow("20 sets of The Big Game") << GameKind::BigGame << 3 + 20 * 2;
    QTest::newRow("20 sets of Lotto") << GameKind::Lotto << 3 + 20 * 2;
    QTest::newRow("20 sets of Cash 5") << GameKind::Cash5 << 3 + 20 * 2;
    QTest::newRow("5 sets of Keno") << GameKind::Keno << 3 + 5 * 4;
    QTest::newRow("20 sets of Pick 4") << GameKind::Pick4 << 3 + 20 * 2;
    QTest::newRow("20 sets of Pick 3") << GameKind::Pick3 << 3 + 20 * 2;
}

void PickSheetTest::largestSheet()
{
    QFETCH(GameKind, game);
    QFETCH(int, lines);

    // The values are only filler, since this test looks at how many statements there are and which
    // are empty. Digit games count from 0, the others from 1.
    const GameRule rule = RuleOf(game);
    Set numbers;
    for (int i = 0; i < SetSize(game); ++i)
        numbers.push_back(static_cast<std::int16_t>(rule.digits ? i % 10 : i + 1));

    const std::unique_ptr<Printer> printer = NewPrinter();
    PrintHeader(printer->Document());
    // Sets are numbered from 1, so the limit itself is included.
    for (std::int16_t set = 1; set <= rule.maxSets; ++set)
        PrintSet(printer->Document(), game, set, numbers);

    const QList<WrittenStatement>& printed = printer->Document().Statements();
    QCOMPARE(printed.size(), lines);
    // Every set ends with its blank line, and only there do blank lines fall.
    const int perSet = game == GameKind::Keno ? 4 : 2;
    // Starts after the header's three statements. For Keno, indexes 3 to 5 give remainders 0 to 2
    // and must have items, while index 6 gives 3 and must be empty; for the other games every
    // second statement is empty.
    for (qsizetype i = 3; i < printed.size(); ++i)
        QCOMPARE(printed.at(i).items.isEmpty(), (i - 3) % perSet == perSet - 1);
    QVERIFY(SheetText(printer->Document()).last().isEmpty());
}

// The test class is declared in this source file, so the moc output has to be included after it
// for its slots to be found and linked.
QTEST_MAIN(PickSheetTest)
#include "PickSheetTest.moc"
