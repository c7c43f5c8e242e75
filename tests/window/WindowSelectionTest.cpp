// Choosing the game and the count on the window: Keno caps the count at 5
// and any other game lifts the cap back to 20, the count box repeats the
// scroll bar, also at every step of a thumb drag, and the window's frame
// starts in the middle of the screen.

#include "ClientArea.h"
#include "ScrollBar.h"
#include "TextBox.h"
#include "WindowTestSupport.h"

#include <QRadioButton>
#include <QScreen>
#include <QTest>

using namespace tumblepick;
using tumblepick::test::ActiveWindowTest;
using tumblepick::test::Scene;

namespace {

// Looks only among the client area's direct children. The name must be one of the game buttons,
// since findChild gives null for any other and the callers use the pointer at once.
QRadioButton* Option(frmLotto& window, const QString& name)
{
    return test::ClientOf(window)->findChild<QRadioButton*>(name, Qt::FindDirectChildrenOnly);
}

void Select(frmLotto& window, const QString& name)
{
    QRadioButton* option = Option(window, name);
    // A radio button takes clicks only on its circle and caption, so the click lands near the left
    // edge; the middle of a wide button with a short caption could miss.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

// Delivers the event before returning, so the caller can check its effect on the next line.
// buttons is what is still held after the event: the left button for the press and the moves,
// nothing for the release.
void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

QString NumberTextOf(int n)
{
    return QStringLiteral(" %1").arg(n);
}

} // namespace

class WindowSelectionTest : public ActiveWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void gameSetsTheCountsMaximum_data();
    void gameSetsTheCountsMaximum();
    void firstMovementGivesTheLeadingSpace();
    void leftEndShowsOne();
    void countBoxFollowsTheThumbAtEveryStep();
    void windowStartsCentredOnTheScreen();
};

// Each row sets the count, then clicks the games in order; the last three columns are what must
// stand after the last click.
void WindowSelectionTest::gameSetsTheCountsMaximum_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("games");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<QString>("text");

    QTest::newRow("Keno at 3 keeps 3") << 3 << QStringList{"optKeno"} << 5 << 3 << " 3";
    QTest::newRow("Keno at 12 makes 5") << 12 << QStringList{"optKeno"} << 5 << 5 << " 5";
    QTest::newRow("Keno at 20 makes 5") << 20 << QStringList{"optKeno"} << 5 << 5 << " 5";
    QTest::newRow("Keno twice") << 12 << QStringList{"optKeno", "optKeno"} << 5 << 5 << " 5";
    // Keno cuts 12 to 5; opt6 then lifts the cap to 20 but does not bring the 12 back.
    QTest::newRow("Lotto after Keno keeps 5")
        << 12 << QStringList{"optKeno", "opt6"} << 20 << 5 << " 5";
    QTest::newRow("Pick 4 after Keno") << 4 << QStringList{"optKeno", "opt4"} << 20 << 4 << " 4";
    QTest::newRow("ordinary after ordinary")
        << 17 << QStringList{"opt5", "optBig", "opt3"} << 20 << 17 << " 17";
    QTest::newRow("Keno, Cash 5, Keno")
        << 9 << QStringList{"optKeno", "opt5", "optKeno"} << 5 << 5 << " 5";
}

void WindowSelectionTest::gameSetsTheCountsMaximum()
{
    QFETCH(int, count);
    QFETCH(QStringList, games);
    QFETCH(int, maximum);
    QFETCH(int, countAfter);
    QFETCH(QString, text);
    frmLotto& window = m_scene->window;
    ScrollBar& bar = *test::Find<ScrollBar>(window, Control::hsbHowMany);
    // setValue signals only a real change. The rows' counts, from 3 up, all differ from the
    // starting 1, so the box is rewritten; a row with 1 would still find the starting text.
    bar.setValue(count);
    QCOMPARE(test::Find<TextBox>(window, "txtHowMany")->Text(), NumberTextOf(count));
    for (const QString& game : games) {
        Select(window, game);
        QVERIFY2(Option(window, game)->isChecked(), qPrintable(game));
    }
    QCOMPARE(bar.maximum(), maximum);
    QCOMPARE(bar.minimum(), 1);
    QCOMPARE(bar.value(), countAfter);
    QCOMPARE(test::Find<TextBox>(window, "txtHowMany")->Text(), text);
    // Exactly one game is selected.
    int selected = 0;
    for (const QRadioButton* option :
         test::ClientOf(window)->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
        selected += option->isChecked() ? 1 : 0;
    QCOMPARE(selected, 1);
}

void WindowSelectionTest::firstMovementGivesTheLeadingSpace()
{
    frmLotto& window = m_scene->window;
    ScrollBar& bar = *test::Find<ScrollBar>(window, Control::hsbHowMany);
    QCOMPARE(test::Find<TextBox>(window, "txtHowMany")->Text(), QStringLiteral("1\r\n"));
    // The right arrow.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 3, bar.height() / 2));
    QCOMPARE(bar.value(), 2);
    QCOMPARE(test::Find<TextBox>(window, "txtHowMany")->Text(), QStringLiteral(" 2"));
    QCOMPARE(test::Find<TextBox>(window, "txtHowMany")->ShownLines(), QStringLiteral(" 2"));
}

void WindowSelectionTest::leftEndShowsOne()
{
    frmLotto& window = m_scene->window;
    ScrollBar& bar = *test::Find<ScrollBar>(window, Control::hsbHowMany);
    bar.setValue(4);
    // The left arrow, more often than the count can go down.
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(3, bar.height() / 2));
    // From 4, three clicks reach 1 and the other three change nothing. The box then says " 1", not
    // the "1\r\n" it started with.
    QCOMPARE(bar.value(), 1);
    QCOMPARE(test::Find<TextBox>(window, "txtHowMany")->Text(), QStringLiteral(" 1"));
}

void WindowSelectionTest::countBoxFollowsTheThumbAtEveryStep()
{
    frmLotto& window = m_scene->window;
    ScrollBar& bar = *test::Find<ScrollBar>(window, Control::hsbHowMany);
    const QRect thumb = test::ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    SendMouse(bar, QEvent::MouseButtonPress, thumb.center(), Qt::LeftButton);
    // The press must have caught the thumb: a press on the groove would page the bar, and the
    // moves after it would drag nothing.
    QVERIFY(bar.isSliderDown());
    int steps = 0;
    int last = bar.value();
    // Moves 4 pixels at a time from the point of the press to the bar's right end, beyond the
    // thumb's own travel, so the value must reach the maximum of 20.
    for (int x = thumb.center().x() + 4; x < bar.width(); x += 4) {
        SendMouse(bar, QEvent::MouseMove, QPoint(x, thumb.center().y()), Qt::LeftButton);
        // While the thumb is held the box already shows where it stands.
        if (bar.value() != last) {
            QCOMPARE(test::Find<TextBox>(window, "txtHowMany")->Text(), NumberTextOf(bar.value()));
            ++steps;
            last = bar.value();
        }
    }
    // A jump from 1 straight to 20 would count as one step and pass the comparison above; at least
    // five steps show that the box followed on the way.
    QVERIFY(steps >= 5);
    QCOMPARE(bar.value(), 20);
    SendMouse(bar, QEvent::MouseButtonRelease, QPoint(bar.width() - 1, thumb.center().y()), {});
    QCOMPARE(test::Find<TextBox>(window, "txtHowMany")->Text(), QStringLiteral(" 20"));
}

void WindowSelectionTest::windowStartsCentredOnTheScreen()
{
    frmLotto& window = m_scene->window;
    const QRect screen = window.screen()->geometry();
    const QRect outer = window.frameGeometry();
    // QRect's right() and bottom() name the last pixel inside, so these differences are true gaps:
    // on a screen 1920 wide, a frame 800 wide at 560 ends at 1359, and 1919 - 1359 = 560.
    const int left = outer.left() - screen.left();
    const int right = screen.right() - outer.right();
    const int top = outer.top() - screen.top();
    const int bottom = screen.bottom() - outer.bottom();
    // An odd remainder cannot be halved: 1920 - 801 = 1119 leaves 559 and 560, so one pixel of
    // difference is allowed.
    QVERIFY2(qAbs(left - right) <= 1, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
    QVERIFY2(qAbs(top - bottom) <= 1, qPrintable(QStringLiteral("%1 %2").arg(top).arg(bottom)));
    // On a screen smaller than the window both margins are negative.
    if (outer.width() > screen.width())
        QVERIFY(left < 0);
    if (outer.height() > screen.height())
        QVERIFY(top < 0);
    // Moving the window afterwards is the user's business: it stays put.
    window.move(window.pos() + QPoint(10, 10));
    // Runs the event loop for a moment, so a late centring would show in the comparison that
    // follows.
    QTest::qWait(20);
    QCOMPARE(window.frameGeometry().topLeft(), outer.topLeft() + QPoint(10, 10));
}

QTEST_MAIN(WindowSelectionTest)
#include "WindowSelectionTest.moc"
