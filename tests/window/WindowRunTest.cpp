// Real quick-pick runs on the window, one for each game and count: the sets
// appear in labels at their places and sizes in twips, their captions parse
// back to sets that obey the game's rule, a screen reader is told each set,
// and the window is left locked in the state Showing results.

#include "Captions.h"
#include "ClientArea.h"
#include "LabelArray.h"
#include "ScrollBar.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <set>

using namespace tumblepick;
using tumblepick::test::ActiveWindowTest;
using tumblepick::test::Scene;

Q_DECLARE_METATYPE(tumblepick::GameKind)

namespace {

// Where set i stands, in twips: two columns of ten, or one column of five
// double-size Keno labels.
QRect PlaceOf(GameKind game, int i)
{
    if (game == GameKind::Keno)
        return QRect(2640, 1080 + 960 * i, 6510, 750);
    const int left = i < 10 ? 2640 : 6100;
    return QRect(left, 1080 + 480 * (i % 10), 3255, 375);
}

// Reads a caption back into its numbers, checking every separator: "  - "
// between numbers, "  B " before The Big Game's sixth, and the Keno break
// (line feed, carriage return, one space) after the eleventh. Empty when the
// caption is malformed.
Set ParseCaption(GameKind game, const QString& caption, QString* why)
{
    static const QRegularExpression number(QStringLiteral("^ (\\d{1,2})"));
    Set numbers;
    qsizetype at = 0;
    const int size = SetSize(game);
    for (int k = 0; k < size; ++k) {
        if (k > 0) {
            QString separator = QStringLiteral("  - ");
            if (game == GameKind::BigGame && k == 5)
                separator = QStringLiteral("  B ");
            if (game == GameKind::Keno && k == 11)
                separator = QString(QChar(10)) + QChar(13) + QLatin1Char(' ');
            if (caption.mid(at, separator.size()) != separator) {
                *why = QStringLiteral("no separator before number %1").arg(k + 1);
                return {};
            }
            at += separator.size();
        }
        const QRegularExpressionMatch match = number.match(caption.mid(at));
        if (!match.hasMatch()) {
            *why = QStringLiteral("no number %1").arg(k + 1);
            return {};
        }
        numbers.push_back(static_cast<std::int16_t>(match.captured(1).toInt()));
        at += match.capturedLength();
    }
    if (at != caption.size()) {
        *why = QStringLiteral("text after the last number");
        return {};
    }
    return numbers;
}

// Empty when the set obeys the game's rule.
QString RuleBroken(GameKind game, const Set& numbers)
{
    const GameRule rule = RuleOf(game);
    std::set<std::int16_t> seen;
    for (int k = 0; k < rule.count; ++k) {
        const std::int16_t n = numbers[static_cast<std::size_t>(k)];
        const int low = rule.digits ? 0 : 1;
        const int high = rule.digits ? 9 : rule.top;
        if (n < low || n > high)
            return QStringLiteral("%1 out of range").arg(n);
        if (!rule.digits && !seen.insert(n).second)
            return QStringLiteral("%1 drawn twice").arg(n);
    }
    if (rule.extraTop > 0) {
        const std::int16_t b = numbers.back();
        if (b < 1 || b > rule.extraTop)
            return QStringLiteral("B number %1 out of range").arg(b);
    }
    return QString();
}

} // namespace

class WindowRunTest : public ActiveWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void runShowsEverySet_data();
    void runShowsEverySet();
    void runLocksTheWindow_data();
    void runLocksTheWindow();
    void labelsOfAnEarlierRunComeBackAsFreshCopies_data();
    void labelsOfAnEarlierRunComeBackAsFreshCopies();

private:
    void Run(GameKind game, int count, bool printingOn);
    // Checks every label of a run of this game and count: shown, at its place
    // and size, with a caption that obeys the game, what a screen reader is
    // told, and the settings of element 0.
    void CheckSets(GameKind game, int count);
};

void WindowRunTest::Run(GameKind game, int count, bool printingOn)
{
    frmLotto& window = m_scene->window;
    auto* option =
        test::ClientOf(window)->findChild<QRadioButton*>(test::ObjectNameOf(test::ButtonOf(game)));
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    test::Find<ScrollBar>(window, Control::hsbHowMany)->setValue(count);
    if (printingOn)
        test::Find<QAction>(window, Control::mnuPrintOn)->trigger();
    QTest::mouseClick(test::Find<QPushButton>(window, Control::cmdDoQuickPick), Qt::LeftButton);
}

void WindowRunTest::runShowsEverySet_data()
{
    QTest::addColumn<GameKind>("game");
    QTest::addColumn<int>("count");
    for (GameKind game : AllGames) {
        const QByteArray name = test::ObjectNameOf(test::ButtonOf(game)).toLatin1();
        const QList<int> counts =
            game == GameKind::Keno ? QList<int>{1, 5} : QList<int>{1, 10, 11, 20};
        for (int count : counts)
            QTest::newRow(name + " x " + QByteArray::number(count)) << game << count;
    }
}

void WindowRunTest::runShowsEverySet()
{
    QFETCH(GameKind, game);
    QFETCH(int, count);
    Run(game, count, false);
    CheckSets(game, count);
}

void WindowRunTest::CheckSets(GameKind game, int count)
{
    frmLotto& window = m_scene->window;
    LabelArray& labels = window.lblSet();
    QCOMPARE(int(window.MaxID()), count);
    QCOMPARE(labels.Count(), count);
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<std::int16_t>(i);
        QLabel* label = labels.Label(index);
        QVERIFY(label != nullptr);
        QVERIFY(label->isVisible());
        const QRect place = PlaceOf(game, i);
        QCOMPARE(
            QRect(labels.Left(index), labels.Top(index), labels.Width(index), labels.Height(index)),
            place);
        const QString mismatch = test::TwipsMismatch(*label, place, window.Scale());
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QString why;
        const Set numbers = ParseCaption(game, labels.Text(index), &why);
        QVERIFY2(!numbers.empty(), qPrintable(labels.Text(index) + QStringLiteral(": ") + why));
        const QString broken = RuleBroken(game, numbers);
        QVERIFY2(broken.isEmpty(), qPrintable(labels.Text(index) + QStringLiteral(": ") + broken));
        // What a screen reader gets: the caption as shown, and the set in words.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(accessible->text(QAccessible::Name), label->text());
        QCOMPARE(accessible->text(QAccessible::Description),
                 SpokenSet(game, static_cast<std::int16_t>(i + 1), static_cast<std::int16_t>(count),
                           numbers));
        // The settings of element 0 were copied: the same font, colours and border.
        QCOMPARE(label->font(), labels.Label(0)->font());
        QCOMPARE(label->palette(), labels.Label(0)->palette());
        QCOMPARE(label->frameStyle(), labels.Label(0)->frameStyle());
        QVERIFY(!label->isEnabled());
    }
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblSet_%1").arg(count)), nullptr);
}

void WindowRunTest::labelsOfAnEarlierRunComeBackAsFreshCopies_data()
{
    QTest::addColumn<GameKind>("first");
    QTest::addColumn<int>("firstCount");
    QTest::addColumn<GameKind>("second");
    QTest::addColumn<int>("secondCount");
    QTest::newRow("Keno 5, then Lotto 20") << GameKind::Keno << 5 << GameKind::Lotto << 20;
    QTest::newRow("Lotto 20, then Keno 5") << GameKind::Lotto << 20 << GameKind::Keno << 5;
    QTest::newRow("Big Game 20, then Pick 3 x 3")
        << GameKind::BigGame << 20 << GameKind::Pick3 << 3;
    QTest::newRow("Keno 5, then Keno 3") << GameKind::Keno << 5 << GameKind::Keno << 3;
}

// The labels "&Clear" took away are used again by the next run; each must
// come back as a new copy of element 0 would: hidden until shown, with
// element 0's size (not the Keno size of an earlier run), its own caption and
// what a screen reader is told of its own set only.
void WindowRunTest::labelsOfAnEarlierRunComeBackAsFreshCopies()
{
    QFETCH(GameKind, first);
    QFETCH(int, firstCount);
    QFETCH(GameKind, second);
    QFETCH(int, secondCount);
    frmLotto& window = m_scene->window;
    LabelArray& labels = window.lblSet();
    Run(first, firstCount, false);
    QList<QLabel*> earlier;
    for (int i = 1; i < firstCount; ++i)
        earlier.append(labels.Label(static_cast<std::int16_t>(i)));
    test::Find<QPushButton>(window, Control::cmdClear)->click();
    const QList<QLabel*> all = test::ClientOf(window)->findChildren<QLabel*>();
    for (QLabel* label : earlier) {
        QVERIFY(all.contains(label));
        QVERIFY(label->isHidden());
        QVERIFY(label->text().isEmpty());
        QVERIFY(label->accessibleName().isEmpty());
        QVERIFY(label->accessibleDescription().isEmpty());
    }

    Run(second, secondCount, false);
    CheckSets(second, secondCount);
    if (QTest::currentTestFailed())
        return;
    for (int i = 1; i < secondCount; ++i) {
        QLabel* label = labels.Label(static_cast<std::int16_t>(i));
        QCOMPARE(label->objectName(), QStringLiteral("lblSet_%1").arg(i));
        if (i < firstCount)
            QVERIFY2(earlier.contains(label), "a label was made although one was kept");
    }
    // The labels not needed this time stay hidden and empty, and are no
    // elements of the array.
    for (QLabel* label : earlier) {
        if (test::ClientOf(window)->findChildren<QLabel*>().contains(label) && label->isHidden()) {
            QVERIFY(label->text().isEmpty());
            QVERIFY(label->accessibleDescription().isEmpty());
        }
    }
    QCOMPARE(labels.Count(), secondCount);
    QCOMPARE(test::ClientOf(window)->findChildren<QLabel*>().size(),
             2 + std::max(firstCount, secondCount));
}

void WindowRunTest::runLocksTheWindow_data()
{
    QTest::addColumn<bool>("printingOn");
    QTest::newRow("printing off") << false;
    QTest::newRow("printing on") << true;
}

void WindowRunTest::runLocksTheWindow()
{
    QFETCH(bool, printingOn);
    frmLotto& window = m_scene->window;
    Run(GameKind::Cash5, 3, printingOn);
    for (Control control : LockedDuringResults)
        QVERIFY(!test::IsEnabled(window, control));
    QVERIFY(test::Find<QPushButton>(window, Control::cmdClear)->isEnabled());
    QCOMPARE(test::Find<QPushButton>(window, Control::cmdPrint)->isEnabled(), printingOn);
    QVERIFY(test::Find<QPushButton>(window, "cmdExit")->isEnabled());
    QCOMPARE(window.printer().Document().IsPending(), printingOn);
    // The game, the count and the printing switch read the same as before.
    QVERIFY(test::Find<QRadioButton>(window, Control::opt5)->isChecked());
    QCOMPARE(test::Find<ScrollBar>(window, Control::hsbHowMany)->value(), 3);
    QCOMPARE(test::Find<QAction>(window, Control::mnuPrintOn)->isChecked(), printingOn);
    QCOMPARE(test::Find<QAction>(window, Control::mnuPrintOff)->isChecked(), !printingOn);
    // A click on the disabled "Do &Quick Picks" starts no second run.
    QTest::mouseClick(test::Find<QPushButton>(window, Control::cmdDoQuickPick), Qt::LeftButton);
    QCOMPARE(window.MaxID(), std::int16_t{3});
    QCOMPARE(window.lblSet().Count(), 3);
    // Nothing has been sent to the printer.
    QVERIFY(m_scene->log.Sheets().isEmpty());
}

QTEST_MAIN(WindowRunTest)
#include "WindowRunTest.moc"
