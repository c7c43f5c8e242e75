// Names and messages from the printing system shown as data inside the
// program's sentences: on one line, with nothing that turns the sentence
// around or starts a new line of it, cut to a readable length; and a name in
// a suggested command written as a shell needs it, or not at all.

#include "ForeignText.h"

#include <QTest>

using namespace tumblepick;

namespace {

const QString Fsi(QChar(0x2068));
const QString Pdi(QChar(0x2069));
const QChar ZeroWidthSpace(0x200B);

} // namespace

class ForeignTextTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shownSetApartOnOneLine_data();
    void shownSetApartOnOneLine();
    void longTextIsCutWithAnEllipsis();
    void longWordsCanBreak();
    void nameIsQuotedForAShell_data();
    void nameIsQuotedForAShell();
};

void ForeignTextTest::shownSetApartOnOneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << QStringLiteral("Office") << Fsi + QStringLiteral("Office") + Pdi;
    QTest::newRow("right-to-left override")
        << QStringLiteral("Sheet\u202Egnitset") << Fsi + QStringLiteral("Sheet\uFFFDgnitset") + Pdi;
    // A stray PDI would close the isolate early and free the override.
    QTest::newRow("isolate closed from inside")
        << QStringLiteral("a\u2069\u202Eb") << Fsi + QStringLiteral("a\uFFFD\uFFFDb") + Pdi;
    QTest::newRow("line breaks") << QStringLiteral("Sheet\n\nThe pick sheet was printed.\r\n")
                                 << Fsi + QStringLiteral("Sheet The pick sheet was printed.") + Pdi;
    QTest::newRow("unicode line and paragraph separators")
        << QStringLiteral("a\u2028b\u2029c\u0085d") << Fsi + QStringLiteral("a b c d") + Pdi;
    QTest::newRow("control characters")
        << QStringLiteral("a\u001B[2Jb\u0007") << Fsi + QStringLiteral("a\uFFFD[2Jb\uFFFD") + Pdi;
    QTest::newRow("right-to-left letters stay")
        << QStringLiteral("\u05E9\u05DC\u05D5\u05DD")
        << Fsi + QStringLiteral("\u05E9\u05DC\u05D5\u05DD") + Pdi;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("only spaces") << QStringLiteral(" \n ") << QString();
}

void ForeignTextTest::shownSetApartOnOneLine()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(ForeignText(text), shown);
}

void ForeignTextTest::longTextIsCutWithAnEllipsis()
{
    const QString name = ForeignName(QString(7500, QLatin1Char('x')));
    QCOMPARE(QString(name).remove(ZeroWidthSpace),
             QStringLiteral("\"") + Fsi + QString(ShownNameLength - 1, QLatin1Char('x')) +
                 QChar(0x2026) + Pdi + QStringLiteral("\""));
    QCOMPARE(QString(ForeignText(QString(ShownMessageLength, QLatin1Char('y'))))
                 .remove(ZeroWidthSpace)
                 .size(),
             ShownMessageLength + 2);
    // A character outside the basic plane is never cut in half.
    QString faces;
    for (int i = 0; i < ShownNameLength; ++i)
        faces += QStringLiteral("\U0001F600");
    const QString cut = QString(ForeignText(faces, ShownNameLength)).remove(ZeroWidthSpace);
    QCOMPARE(cut.size(), ShownNameLength + 2 - 1);
    QVERIFY(cut.at(cut.size() - 3).isLowSurrogate());
    QCOMPARE(cut.at(cut.size() - 2), QChar(0x2026));
}

// A message box is as wide as its longest word: a long name or message
// gets places to break, never inside a character.
void ForeignTextTest::longWordsCanBreak()
{
    QString faces;
    for (int i = 0; i < 50; ++i)
        faces += QStringLiteral("\U0001F600");
    for (const QString& text :
         {QString(300, QLatin1Char('z')), faces, QStringLiteral("a b ") + QString(100, 'c')}) {
        const QString shown = ForeignText(text);
        int run = 0;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const QChar c = shown.at(i);
            run = c.isSpace() || c == ZeroWidthSpace ? 0 : run + 1;
            QVERIFY2(run <= 26, qPrintable(shown));
            if (c == ZeroWidthSpace)
                QVERIFY(!shown.at(i + 1).isLowSurrogate());
        }
    }
    // A short name is left whole.
    QCOMPARE(ForeignText(QStringLiteral("tumblesheet")), Fsi + QStringLiteral("tumblesheet") + Pdi);
}

void ForeignTextTest::nameIsQuotedForAShell_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("word");
    QTest::newRow("plain") << QStringLiteral("Office_2-b.1") << QStringLiteral("Office_2-b.1");
    QTest::newRow("command substitution")
        << QStringLiteral("Sheet;id;$(id)") << QStringLiteral("'Sheet;id;$(id)'");
    QTest::newRow("backquotes and globs") << QStringLiteral("a`id`*") << QStringLiteral("'a`id`*'");
    QTest::newRow("single quote") << QStringLiteral("it's") << QStringLiteral("'it'\\''s'");
    QTest::newRow("right-to-left letters")
        << QStringLiteral("\u05E9\u05DC") << QStringLiteral("'\u05E9\u05DC'");
    // Nothing a person could paste as it is meant: no command at all.
    QTest::newRow("direction override") << QStringLiteral("Sheet\u202Egnitset") << QString();
    QTest::newRow("line break") << QStringLiteral("Sheet\nid") << QString();
    QTest::newRow("zero-width space") << QStringLiteral("Sh\u200Beet") << QString();
    QTest::newRow("too long to show whole")
        << QString(ShownNameLength + 1, QLatin1Char('x')) << QString();
    QTest::newRow("empty") << QString() << QString();
}

void ForeignTextTest::nameIsQuotedForAShell()
{
    QFETCH(QString, name);
    QFETCH(QString, word);
    QCOMPARE(ShellWord(name), word);
}

QTEST_APPLESS_MAIN(ForeignTextTest)
#include "ForeignTextTest.moc"
