// The count's scroll bar on its own: its value stays within its range, a
// lowered maximum pulls the value down and reports the change, clicks move
// it by one and a double click by two, keys go as the wheel goes, and a
// thumb drag reports every step once.

#include "ScrollBar.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <utility>

using namespace tumblepick;

namespace {

// Presses the scroll bar's thumb, drags it through the given x positions one
// mouse move at a time, and lets it go at the last one.
class ThumbDrag
{
public:
    explicit ThumbDrag(ScrollBar& bar)
        : m_bar(bar), m_thumb(test::ScrollBarPart(bar, QStyle::SC_ScrollBarSlider)),
          m_groove(test::ScrollBarPart(bar, QStyle::SC_ScrollBarGroove))
    {
    }
    QPoint Thumb() const { return m_thumb.center(); }
    QRect Groove() const { return m_groove; }
    void Press() { Send(QEvent::MouseButtonPress, Thumb(), Qt::LeftButton); }
    void MoveTo(int x) { Send(QEvent::MouseMove, QPoint(x, Thumb().y()), Qt::LeftButton); }
    void ReleaseAt(int x) { Send(QEvent::MouseButtonRelease, QPoint(x, Thumb().y()), {}); }

private:
    void Send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, m_bar.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&m_bar, &event);
    }

    ScrollBar& m_bar;
    QRect m_thumb;
    QRect m_groove;
};

// Puts the bar on the screen at the window's size for it (185 by 17 pixels)
// over 1 to 20, at value; false when it never showed.
bool ShowBar(ScrollBar& bar, int value)
{
    bar.setRange(1, 20);
    bar.setValue(value);
    bar.resize(185, 17);
    bar.show();
    return QTest::qWaitForWindowExposed(&bar);
}

} // namespace

class WindowScrollBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loweredMaximumPullsTheValueDownAndReportsIt_data();
    void loweredMaximumPullsTheValueDownAndReportsIt();
    void valueStaysWithinTheRange();
    void arrowAndTroughClicksMoveByOne();
    void everyTroughClickMovesOneTowardThePointer_data();
    void everyTroughClickMovesOneTowardThePointer();
    void troughClickAfterAPressCutShortByTheLock();
    void doubleClickIsTwoSteps_data();
    void doubleClickIsTwoSteps();
    void keysStepTheCountAsTheWheelDoes_data();
    void keysStepTheCountAsTheWheelDoes();
    void wheelGoesAsUpAndDown();
    void thumbDragReportsEveryStepOnce();
};

void WindowScrollBarTest::loweredMaximumPullsTheValueDownAndReportsIt_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("valueAfter");
    QTest::addColumn<int>("changes");
    QTest::newRow("12 to a maximum of 5") << 12 << 5 << 5 << 1;
    QTest::newRow("20 to a maximum of 5") << 20 << 5 << 5 << 1;
    QTest::newRow("3 under a maximum of 5") << 3 << 5 << 3 << 0;
    QTest::newRow("5 under a maximum of 5") << 5 << 5 << 5 << 0;
    QTest::newRow("5 under a maximum of 20") << 5 << 20 << 5 << 0;
}

void WindowScrollBarTest::loweredMaximumPullsTheValueDownAndReportsIt()
{
    QFETCH(int, value);
    QFETCH(int, maximum);
    QFETCH(int, valueAfter);
    QFETCH(int, changes);
    ScrollBar bar;
    bar.setRange(1, 20);
    bar.setValue(value);
    QSignalSpy change(&bar, &ScrollBar::Change);
    QSignalSpy scroll(&bar, &ScrollBar::Scroll);
    bar.SetMaximum(static_cast<std::int16_t>(maximum));
    QCOMPARE(bar.Maximum(), maximum);
    QCOMPARE(int(bar.Value()), valueAfter);
    QCOMPARE(change.size(), changes);
    QCOMPARE(scroll.size(), 0);
}

void WindowScrollBarTest::valueStaysWithinTheRange()
{
    ScrollBar bar;
    bar.setRange(1, 20);
    bar.setValue(25);
    QCOMPARE(int(bar.Value()), 20);
    bar.setValue(-3);
    QCOMPARE(int(bar.Value()), 1);
    bar.triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(int(bar.Value()), 1);
    bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(int(bar.Value()), 1);
}

void WindowScrollBarTest::arrowAndTroughClicksMoveByOne()
{
    ScrollBar bar;
    QVERIFY(ShowBar(bar, 1));
    QSignalSpy change(&bar, &ScrollBar::Change);
    // The right arrow, then the trough to the right of the thumb.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 3, bar.height() / 2));
    QCOMPARE(int(bar.Value()), 2);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 30, bar.height() / 2));
    QCOMPARE(int(bar.Value()), 3);
    QCOMPARE(change.size(), 2);
}

void WindowScrollBarTest::everyTroughClickMovesOneTowardThePointer_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("rightOfThumb");
    QTest::addColumn<int>("valueAfter");
    for (const auto& [button, name] :
         {std::pair{Qt::LeftButton, "left"}, std::pair{Qt::MiddleButton, "middle"},
          std::pair{Qt::RightButton, "right"}}) {
        for (const auto& [modifiers, held] :
             {std::pair{Qt::NoModifier, ""}, std::pair{Qt::ShiftModifier, "shift "}}) {
            QTest::addRow("%s%s, right of the thumb", held, name)
                << int(button) << int(modifiers) << true << 4;
            QTest::addRow("%s%s, left of the thumb", held, name)
                << int(button) << int(modifiers) << false << 2;
        }
    }
}

void WindowScrollBarTest::everyTroughClickMovesOneTowardThePointer()
{
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(bool, rightOfThumb);
    QFETCH(int, valueAfter);
    ScrollBar bar;
    QVERIFY(ShowBar(bar, 3));
    QSignalSpy change(&bar, &ScrollBar::Change);
    // Far from the thumb, where a jump to the pointer would show.
    const ThumbDrag thumb(bar);
    const int x = rightOfThumb ? bar.width() - bar.height() - 4 : bar.height() + 2;
    QVERIFY(x < thumb.Thumb().x() - 10 || x > thumb.Thumb().x() + 10);
    QTest::mouseClick(&bar, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers),
                      QPoint(x, bar.height() / 2));
    QCOMPARE(int(bar.Value()), valueAfter);
    QCOMPARE(change.size(), 1);
    QVERIFY(!bar.isSliderDown());
    // No menu offers to scroll to the pointer instead.
    QCOMPARE(bar.contextMenuPolicy(), Qt::PreventContextMenu);
}

void WindowScrollBarTest::troughClickAfterAPressCutShortByTheLock()
{
    ScrollBar bar;
    QVERIFY(ShowBar(bar, 3));
    const QPoint trough(bar.width() - bar.height() - 4, bar.height() / 2);
    // A run locks the bar while the trough is held: the release never comes.
    QTest::mousePress(&bar, Qt::LeftButton, {}, trough);
    QCOMPARE(int(bar.Value()), 4);
    bar.setEnabled(false);
    QTest::qWait(600);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, trough);
    QCOMPARE(int(bar.Value()), 4);
    bar.setEnabled(true);
    QVERIFY(!bar.isSliderDown());
    // Every button's next click is again one step, and one only.
    for (Qt::MouseButton button : {Qt::MiddleButton, Qt::RightButton, Qt::LeftButton}) {
        const int before = bar.Value();
        QTest::mouseClick(&bar, button, {}, trough);
        QCOMPARE(int(bar.Value()), before + 1);
    }
    QTest::qWait(600);
    QCOMPARE(int(bar.Value()), 7);
}

void WindowScrollBarTest::doubleClickIsTwoSteps_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("valueAfter");
    QTest::newRow("trough, right of the thumb") << "right trough" << 12;
    QTest::newRow("trough, left of the thumb") << "left trough" << 8;
    QTest::newRow("right arrow") << "right arrow" << 12;
}

void WindowScrollBarTest::doubleClickIsTwoSteps()
{
    QFETCH(QString, where);
    QFETCH(int, valueAfter);
    ScrollBar bar;
    QVERIFY(ShowBar(bar, 10));
    QSignalSpy change(&bar, &ScrollBar::Change);
    const int y = bar.height() / 2;
    const QPoint at = where == QLatin1String("right trough")  ? QPoint(bar.width() - y - 30, y)
                      : where == QLatin1String("left trough") ? QPoint(bar.height() + 2, y)
                                                              : QPoint(bar.width() - 3, y);
    // As Qt delivers a double click to a widget: the second press comes as
    // a double-click event.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, bar.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&bar, &event);
    }
    QCOMPARE(int(bar.Value()), valueAfter);
    QCOMPARE(change.size(), 2);
    QVERIFY(!bar.isSliderDown());
}

void WindowScrollBarTest::keysStepTheCountAsTheWheelDoes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("valueAfter");
    QTest::newRow("Right") << int(Qt::Key_Right) << 11;
    QTest::newRow("Down") << int(Qt::Key_Down) << 11;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 11;
    QTest::newRow("Left") << int(Qt::Key_Left) << 9;
    QTest::newRow("Up") << int(Qt::Key_Up) << 9;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 9;
    QTest::newRow("Home") << int(Qt::Key_Home) << 1;
    QTest::newRow("End") << int(Qt::Key_End) << 20;
}

void WindowScrollBarTest::keysStepTheCountAsTheWheelDoes()
{
    QFETCH(int, key);
    QFETCH(int, valueAfter);
    ScrollBar bar;
    QVERIFY(ShowBar(bar, 10));
    QSignalSpy change(&bar, &ScrollBar::Change);
    QTest::keyClick(&bar, Qt::Key(key));
    QCOMPARE(int(bar.Value()), valueAfter);
    QCOMPARE(change.size(), 1);
}

void WindowScrollBarTest::wheelGoesAsUpAndDown()
{
    // The wheel is Qt's own; Up and Down must agree with it.
    ScrollBar bar;
    QVERIFY(ShowBar(bar, 10));
    const QPoint at(bar.width() / 2, bar.height() / 2);
    for (const auto& [notch, key] : {std::pair{120, Qt::Key_Up}, std::pair{-120, Qt::Key_Down}}) {
        bar.setValue(10);
        QWheelEvent wheel(at, bar.mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&bar, &wheel);
        const int byWheel = bar.Value();
        QVERIFY(byWheel != 10);
        bar.setValue(10);
        QTest::keyClick(&bar, key);
        QCOMPARE(int(bar.Value()), byWheel);
    }
}

void WindowScrollBarTest::thumbDragReportsEveryStepOnce()
{
    ScrollBar bar;
    QVERIFY(ShowBar(bar, 1));
    QSignalSpy change(&bar, &ScrollBar::Change);
    QList<int> scrolled;
    connect(&bar, &ScrollBar::Scroll, &bar, [&] { scrolled << bar.Value(); });

    ThumbDrag drag(bar);
    drag.Press();
    QVERIFY(bar.isSliderDown());
    QList<int> seen;
    for (int x = drag.Thumb().x() + 6; x < drag.Groove().right(); x += 6) {
        drag.MoveTo(x);
        if (seen.isEmpty() || seen.last() != bar.Value())
            seen << bar.Value();
    }
    // Every value the thumb passed was reported as a scroll, once each, and
    // none as a change while the thumb was held.
    QVERIFY(seen.size() > 3);
    QCOMPARE(scrolled, seen);
    QCOMPARE(change.size(), 0);
    drag.ReleaseAt(drag.Groove().right());
    QCOMPARE(change.size(), 1);
    QCOMPARE(int(bar.Value()), 20);
}

QTEST_MAIN(WindowScrollBarTest)
#include "WindowScrollBarTest.moc"
