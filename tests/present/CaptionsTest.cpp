// The texts of a set: NumberText, each game's caption to the character, the
// spoken form for screen readers and the game names.

#include "Captions.h"

#include "NumberText.h"

#include <QList>
#include <QTest>

using namespace tumblepick;

// Feeds fixed sets through the text functions and compares each result with an exact string,
// spaces and line break included. Qt Test runs a slot once for each row of the table built by the
// slot of the same name with _data added, so column names and types must match the QFETCH lines.
// ToSet turns a row's plain ints into the Set those functions take. GameKind is registered here,
// outside any namespace, so that a table can hold it as a column.
Q_DECLARE_METATYPE(tumblepick::GameKind)

namespace {

// Appends in list order, so the draw-order rows reach the caption unsorted. The cast narrows
// without a check; the values used here run from 0 to 80 and fit easily.
Set ToSet(const QList<int>& numbers)
{
    Set set;
    for (const int n : numbers)
        set.push_back(static_cast<std::int16_t>(n));
    return set;
}

// Line feed before carriage return, the reverse of the usual pair, so swapping the two would make
// the Keno expectations fail.
const QString KenoBreak = QString(QChar(10)) + QChar(13);

} // namespace

class CaptionsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void numberText_data();
    void numberText();
    void caption_data();
    void caption();
    // Has no _data partner, so it runs once and builds its own set.
    void kenoCaptionBreaksAfterTheEleventhNumber();
    void spoken_data();
    void spoken();
    void gameName_data();
    void gameName();
};

void CaptionsTest::numberText_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    // The leading space is part of the text: 7 gives two characters, 41 gives three.
    QTest::newRow("zero") << 0 << QStringLiteral(" 0");
    QTest::newRow("one digit") << 7 << QStringLiteral(" 7");
    QTest::newRow("two digits") << 41 << QStringLiteral(" 41");
    QTest::newRow("Keno's top") << 80 << QStringLiteral(" 80");
}

void CaptionsTest::numberText()
{
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(NumberText(n), expected);
}

void CaptionsTest::caption_data()
{
    QTest::addColumn<GameKind>("game");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("expected");

    // The gaps include each number's own leading space: "  B " followed by " 7" reads as "  B  7".
    // The sixth value is the B number and takes no dash.
    QTest::newRow("The Big Game") << GameKind::BigGame << QList<int>{3, 17, 22, 41, 50, 7}
                                  << QStringLiteral(" 3  -  17  -  22  -  41  -  50  B  7");
    // Here 50 comes before 1, so a caption that sorted its numbers would fail this row.
    QTest::newRow("The Big Game, draw order")
        << GameKind::BigGame << QList<int>{50, 1, 33, 12, 8, 25}
        << QStringLiteral(" 50  -  1  -  33  -  12  -  8  B  25");
    QTest::newRow("Lotto") << GameKind::Lotto << QList<int>{4, 11, 23, 30, 38, 49}
                           << QStringLiteral(" 4  -  11  -  23  -  30  -  38  -  49");
    QTest::newRow("Lotto, draw order") << GameKind::Lotto << QList<int>{38, 4, 49, 11, 30, 23}
                                       << QStringLiteral(" 38  -  4  -  49  -  11  -  30  -  23");
    QTest::newRow("Cash 5") << GameKind::Cash5 << QList<int>{2, 9, 18, 27, 39}
                            << QStringLiteral(" 2  -  9  -  18  -  27  -  39");
    QTest::newRow("Cash 5, draw order") << GameKind::Cash5 << QList<int>{39, 27, 2, 18, 9}
                                        << QStringLiteral(" 39  -  27  -  2  -  18  -  9");
    QTest::newRow("Pick 4") << GameKind::Pick4 << QList<int>{0, 7, 3, 9}
                            << QStringLiteral(" 0  -  7  -  3  -  9");
    // Zeros are real digits in a Pick game; each must appear, repeats included.
    QTest::newRow("Pick 4, all zero")
        << GameKind::Pick4 << QList<int>{0, 0, 0, 0} << QStringLiteral(" 0  -  0  -  0  -  0");
    QTest::newRow("Pick 3") << GameKind::Pick3 << QList<int>{5, 5, 1}
                            << QStringLiteral(" 5  -  5  -  1");
    // The plus signs bind tighter than the shifts, so the three pieces join into one expected
    // string. The second row opens with two spaces, one of them belonging to " 52".
    QTest::newRow("Keno")
        << GameKind::Keno << QList<int>{36, 5, 80, 1,  47, 12, 9,  63, 28, 71, 40,
                                        52, 3, 77, 19, 66, 24, 58, 14, 31, 70, 8}
        << QStringLiteral(
               " 36  -  5  -  80  -  1  -  47  -  12  -  9  -  63  -  28  -  71  -  40") +
               KenoBreak +
               QStringLiteral(
                   "  52  -  3  -  77  -  19  -  66  -  24  -  58  -  14  -  31  -  70  -  8");
}

void CaptionsTest::caption()
{
    QFETCH(GameKind, game);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, expected);
    QCOMPARE(SetCaption(game, ToSet(numbers)), expected);
}

void CaptionsTest::kenoCaptionBreaksAfterTheEleventhNumber()
{
    Set set;
    for (int n = 1; n <= 22; ++n)
        set.push_back(static_cast<std::int16_t>(n));
    const QString caption = SetCaption(GameKind::Keno, set);

    // Exactly one break, written line feed first, and no "  - " at either
    // side of it.
    QCOMPARE(caption.count(QChar(10)), 1);
    QCOMPARE(caption.count(QChar(13)), 1);
    // Counting the two characters can't tell their order. Splitting on the pair can: a carriage
    // return written first would leave one piece, not two.
    const QStringList rows = caption.split(KenoBreak);
    // Must come before the at() calls: a failed QCOMPARE leaves the slot, so a missing second row
    // is never indexed.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0),
             QStringLiteral(" 1  -  2  -  3  -  4  -  5  -  6  -  7  -  8  -  9  -  10  -  11"));
    QCOMPARE(rows.at(1),
             QStringLiteral(
                 "  12  -  13  -  14  -  15  -  16  -  17  -  18  -  19  -  20  -  21  -  22"));
}

void CaptionsTest::spoken_data()
{
    QTest::addColumn<GameKind>("game");
    // Stays int because the rows stream plain int literals and Qt Test requires the streamed type
    // to match the column; spoken() narrows the values afterwards.
    QTest::addColumn<int>("setNumber");
    QTest::addColumn<int>("setCount");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Lotto, one of several")
        << GameKind::Lotto << 3 << 5 << QList<int>{4, 11, 23, 30, 38, 49}
        << QStringLiteral("Lotto, set 3 of 5: 4, 11, 23, 30, 38, 49");
    // With a set count of 1 the "of" part is dropped, giving "set 1"; the next row, with a count
    // of 2, reads "set 1 of 2".
    QTest::newRow("The Big Game, a single set")
        << GameKind::BigGame << 1 << 1 << QList<int>{3, 17, 22, 41, 50, 7}
        << QStringLiteral("The Big Game, set 1: 3, 17, 22, 41, 50, B number 7");
    QTest::newRow("The Big Game, first of two")
        << GameKind::BigGame << 1 << 2 << QList<int>{50, 1, 33, 12, 8, 25}
        << QStringLiteral("The Big Game, set 1 of 2: 50, 1, 33, 12, 8, B number 25");
    QTest::newRow("Cash 5, last of twenty")
        << GameKind::Cash5 << 20 << 20 << QList<int>{39, 27, 2, 18, 9}
        << QStringLiteral("Cash 5, set 20 of 20: 39, 27, 2, 18, 9");
    QTest::newRow("Pick 4 digits one by one") << GameKind::Pick4 << 2 << 4 << QList<int>{0, 7, 3, 9}
                                              << QStringLiteral("Pick 4, set 2 of 4: 0, 7, 3, 9");
    QTest::newRow("Pick 3, a single set") << GameKind::Pick3 << 1 << 1 << QList<int>{5, 5, 1}
                                          << QStringLiteral("Pick 3, set 1: 5, 5, 1");
    // Same numbers as the Keno caption row, but 40 and 52 are joined by a plain comma and space.
    QTest::newRow("Keno reads on without a break")
        << GameKind::Keno << 5 << 5 << QList<int>{36, 5, 80, 1,  47, 12, 9,  63, 28, 71, 40,
                                                  52, 3, 77, 19, 66, 24, 58, 14, 31, 70, 8}
        << QStringLiteral("Keno, set 5 of 5: 36, 5, 80, 1, 47, 12, 9, 63, 28, 71, 40, "
                          "52, 3, 77, 19, 66, 24, 58, 14, 31, 70, 8");
}

void CaptionsTest::spoken()
{
    QFETCH(GameKind, game);
    QFETCH(int, setNumber);
    QFETCH(int, setCount);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, expected);
    QCOMPARE(SpokenSet(game, static_cast<std::int16_t>(setNumber),
                       static_cast<std::int16_t>(setCount), ToSet(numbers)),
             expected);
}

void CaptionsTest::gameName_data()
{
    QTest::addColumn<GameKind>("game");
    QTest::addColumn<QString>("expected");
    QTest::newRow("optBig") << GameKind::BigGame << QStringLiteral("The Big Game");
    QTest::newRow("opt6") << GameKind::Lotto << QStringLiteral("Lotto");
    QTest::newRow("opt5") << GameKind::Cash5 << QStringLiteral("Cash 5");
    QTest::newRow("optKeno") << GameKind::Keno << QStringLiteral("Keno");
    QTest::newRow("opt4") << GameKind::Pick4 << QStringLiteral("Pick 4");
    QTest::newRow("opt3") << GameKind::Pick3 << QStringLiteral("Pick 3");
}

void CaptionsTest::gameName()
{
    QFETCH(GameKind, game);
    QFETCH(QString, expected);
    QCOMPARE(GameName(game), expected);
}

// Runs the slots under a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(CaptionsTest)
#include "CaptionsTest.moc"
