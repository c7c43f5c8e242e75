// + and - on the keyboard move the count one step, as an arrow click does,
// from wherever the focus is, and only while the count is enabled.

#include "ScrollBar.h"
#include "TextBox.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tumblepick;
using tumblepick::test::ActiveWindowTest;

// Sends + and - to different widgets of an active window and checks how the count, its echo in
// txtHowMany and the number of Change signals respond. The rows give the game, the starting count,
// the focused widget, the key with its modifiers and the count expected afterwards. Further tests
// press the same keys while results are showing and read what the scroll bar tells a screen
// reader. All of them reach the window through Named and press keys through Key.
class WindowCountKeysTest : public ActiveWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void plusAndMinusStepTheCount_data();
    void plusAndMinusStepTheCount();
    void keysDoNothingWhileResultsShow();
    void scrollBarTellsItsKeys();

private:
    // Gives null for an unknown name where test::Find would stop the program, so callers that use
    // the result directly must pass names the window has.
    template <typename T> T* Named(const char* name) const
    {
        return m_scene->window.findChild<T*>(QString::fromLatin1(name));
    }
    void Key(const char* focus, int key, Qt::KeyboardModifiers modifiers)
    {
        QWidget* target = Named<QWidget>(focus);
        // Focus is set first so that the window is in the state a user would have, with the key
        // then sent to that same widget.
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
};

void WindowCountKeysTest::plusAndMinusStepTheCount_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("after");
    // Modifiers travel as plain ints in an int column; the test turns them back into
    // Qt::KeyboardModifiers.
    const int shift = Qt::ShiftModifier;
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("+ with Shift") << "opt6" << 1 << "client" << int(Qt::Key_Plus) << shift << 2;
    QTest::newRow("+ unshifted") << "opt6" << 1 << "client" << int(Qt::Key_Plus) << 0 << 2;
    QTest::newRow("keypad +") << "opt6" << 7 << "client" << int(Qt::Key_Plus) << keypad << 8;
    QTest::newRow("-") << "opt6" << 7 << "client" << int(Qt::Key_Minus) << 0 << 6;
    QTest::newRow("keypad -") << "opt6" << 7 << "client" << int(Qt::Key_Minus) << keypad << 6;
    QTest::newRow("+ on a game button") << "opt5" << 3 << "opt5" << int(Qt::Key_Plus) << shift << 4;
    QTest::newRow("- on the scroll bar")
        << "opt5" << 3 << "hsbHowMany" << int(Qt::Key_Minus) << 0 << 2;
    QTest::newRow("+ on Exit") << "opt5" << 3 << "cmdExit" << int(Qt::Key_Plus) << keypad << 4;
    // In rows where after equals before, the test expects no Change signal at all and the echoed
    // text untouched.
    QTest::newRow("+ at the top") << "opt6" << 20 << "client" << int(Qt::Key_Plus) << shift << 20;
    // The top depends on the game, so + at 5 does nothing for Keno although opt6 goes up to 20.
    QTest::newRow("+ at Keno's top")
        << "optKeno" << 5 << "client" << int(Qt::Key_Plus) << shift << 5;
    QTest::newRow("- at the bottom") << "optKeno" << 1 << "client" << int(Qt::Key_Minus) << 0 << 1;
    // With Ctrl or Alt held the keys are not the count's.
    QTest::newRow("Ctrl with +") << "opt6" << 7 << "client" << int(Qt::Key_Plus)
                                 << int(Qt::ControlModifier) << 7;
    QTest::newRow("Alt with -") << "opt6" << 7 << "client" << int(Qt::Key_Minus)
                                << int(Qt::AltModifier) << 7;
}

void WindowCountKeysTest::plusAndMinusStepTheCount()
{
    QFETCH(QString, game);
    QFETCH(int, before);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, after);
    m_scene->window.findChild<QRadioButton*>(game)->click();
    auto* count = Named<ScrollBar>("hsbHowMany");
    // Set before the signal is connected, so that this change is not counted among those the key
    // makes.
    count->setValue(before);
    // Read after setValue, so it is the echo of the starting count and can be compared when the
    // key changes nothing.
    const QString shown = Named<TextBox>("txtHowMany")->Text();
    int changes = 0;
    connect(count, &ScrollBar::Change, this, [&changes] { ++changes; });
    Key(focus.toLatin1().constData(), key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(count->value(), after);
    // One key press must give a single Change: from 7 to 8 the counter reads 1, and at the top or
    // bottom it stays 0.
    QCOMPARE(changes, after == before ? 0 : 1);
    // Echoed as any change of the count is.
    QCOMPARE(Named<TextBox>("txtHowMany")->Text(),
             after == before ? shown : QStringLiteral(" %1").arg(after));
    // Still enabled, so the key did not start a run, even when a button had the focus.
    QVERIFY(Named<QPushButton>("cmdDoQuickPick")->isEnabled());
}

void WindowCountKeysTest::keysDoNothingWhileResultsShow()
{
    auto* count = Named<ScrollBar>("hsbHowMany");
    count->setValue(4);
    Named<QPushButton>("cmdDoQuickPick")->click();
    // The rest of the test depends on this: the run has to have disabled the count before the keys
    // are tried.
    QVERIFY(!count->isEnabled());
    for (const char* focus : {"client", "cmdClear", "cmdExit"}) {
        Key(focus, Qt::Key_Plus, Qt::ShiftModifier);
        Key(focus, Qt::Key_Minus, Qt::KeypadModifier);
    }
    QCOMPARE(count->value(), 4);
    // The four sets on show are still there, so no key cleared them, not even with cmdClear
    // focused.
    QCOMPARE(m_scene->window.MaxID(), std::int16_t{4});
    // Keys sent to the focused Exit button must not press it.
    QCOMPARE(m_scene->ends.ends, 0);
}

void WindowCountKeysTest::scrollBarTellsItsKeys()
{
    // The bar is no tab stop, so a screen reader tells which keys move it.
    QAccessibleInterface* bar =
        QAccessible::queryAccessibleInterface(Named<ScrollBar>("hsbHowMany"));
    // Looks for the key names only, so the rest of the description can change freely; on failure
    // the whole text is printed.
    const QString description = bar->text(QAccessible::Description);
    QVERIFY2(description.contains(QStringLiteral("+ and -")), qPrintable(description));
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("How Many Games?"));
}

QTEST_MAIN(WindowCountKeysTest)
#include "WindowCountKeysTest.moc"
