/*
 * Turns each Action of a walk into Qt test input on a real window and leaves anything that goes
 * wrong on the way in one problem string for the caller to take. Start() has to come first,
 * because the other driver methods work on the scene it creates. Perform() picks a helper by the
 * action's kind, and the helpers look up the controls afresh each time, so no widget pointer
 * outlives a window. Apart from menu choices, actions do not settle first, which lets a caller
 * send several back to back and call Settle() when it wants the outcome.
 */
#include "WalkDriver.h"

#include "ClientArea.h"
#include "LabelArray.h"
#include "ScrollBar.h"
#include "TextBox.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QWheelEvent>
#include <pcg_random.hpp>

namespace tumblepick::walk {

namespace {

// Numbers that follow the walk's seed, so a failing walk draws the same sets
// when it is replayed. The clock plays no part.
class SeededGenerator final : public Generator
{
public:
    explicit SeededGenerator(std::uint64_t seed) : m_engine(seed) {}
    // Each call uses up one engine output, so the order of calls decides which number goes where.
    // An output of 0x80000000 shifts to 8388608 and gives 0.5; the largest gives
    // 16777215/16777216.
    float NextValue() override
    {
        // 24 random bits: every value is exactly representable and below 1.
        return static_cast<float>(m_engine() >> 8) * (1.0F / 16777216.0F);
    }
    // Does nothing, so a reseed asked for in mid-walk lets the sequence run on instead of breaking
    // the replay.
    void Reseed() override {}

private:
    pcg32 m_engine;
};

// KeyEnd has no case of its own: it, and any number not listed, comes out as Key_End. A new key
// needs its own case here.
Qt::Key QtKey(int key)
{
    switch (key) {
    case KeyReturn:
        return Qt::Key_Return;
    case KeyEnter:
        return Qt::Key_Enter;
    case KeyEscape:
        return Qt::Key_Escape;
    case KeySpace:
        return Qt::Key_Space;
    case KeyTab:
        return Qt::Key_Tab;
    case KeyBacktab:
        return Qt::Key_Backtab;
    case KeyLeft:
        return Qt::Key_Left;
    case KeyRight:
        return Qt::Key_Right;
    case KeyUp:
        return Qt::Key_Up;
    case KeyDown:
        return Qt::Key_Down;
    case KeyPageUp:
        return Qt::Key_PageUp;
    case KeyPageDown:
        return Qt::Key_PageDown;
    case KeyHome:
        return Qt::Key_Home;
    default:
        return Qt::Key_End;
    }
}

// Left is the default, so an action that names no other button clicks with the left one.
Qt::MouseButton QtButton(Button button)
{
    switch (button) {
    case Button::Middle:
        return Qt::MiddleButton;
    case Button::Right:
        return Qt::RightButton;
    default:
        return Qt::LeftButton;
    }
}

// Where a click on the control lands: a radio button's round indicator, the
// middle of anything else.
QPoint ClickPoint(QWidget& widget)
{
    if (auto* radio = qobject_cast<QRadioButton*>(&widget)) {
        // The style places the indicator from the option's rectangle, state and direction, so
        // these are filled from the button before it is asked.
        QStyleOptionButton option;
        option.initFrom(radio);
        return radio->style()
            ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio)
            .center();
    }
    return widget.rect().center();
}

} // namespace

void QuietMenuComplaints()
{
    // Static because the message handler is a plain function pointer: the lambda can capture
    // nothing, yet has to reach the handler it replaced.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.startsWith(QStringLiteral("This plugin does not support")))
                return;
            if (previous != nullptr)
                previous(type, context, message);
        });
}

// The window is the last member, so the log is already built when its destination is passed in,
// and on destruction the window goes before the recorders it reports to.
WalkScene::WalkScene(std::uint64_t seed)
    : window(log.Destination(), std::make_unique<SeededGenerator>(seed))
{
}

bool WalkDriver::Start()
{
    // Emptied first, because make_unique would otherwise build the new window and its recorders
    // while the old ones are still alive.
    m_scene.reset();
    // The product wraps modulo 2^64, and the window counter sets the windows of one walk apart:
    // seed 0 gives 0, 1, 2 for its first three. The counter is not reset, so replaying a walk from
    // its first window takes a new driver.
    m_scene = std::make_unique<WalkScene>(m_seed * 0x9E3779B97F4A7C15ULL + m_windows++);
    frmLotto& window = m_scene->window;
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

QWidget* WalkDriver::FocusTarget() const
{
    // The focus is asked for the whole application. When no widget has it, the window itself gets
    // the key, so that keys such as Escape or an access key still have a receiver.
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus : &m_scene->window;
}

void WalkDriver::Perform(const Action& action)
{
    frmLotto& window = m_scene->window;
    // Looked up for every kind of action, so the window must have its scroll bar even when the
    // action is a plain click.
    ScrollBar& bar = *test::Find<ScrollBar>(window, Control::hsbHowMany);
    switch (action.kind) {
    case Kind::Click:
        Click(static_cast<Target>(action.arg));
        return;
    case Kind::AccessKey:
        // Digits and letters count from different bases: '5' gives Key_0 + 5, 'Q' gives Key_A +
        // 16. Any digit other than these three would be counted from 'A' and hit a wrong key.
        Key(action.arg == '5' || action.arg == '4' || action.arg == '3'
                ? Qt::Key_0 + (action.arg - '0')
                : Qt::Key_A + (action.arg - 'A'),
            Qt::AltModifier);
        return;
    case Kind::Key:
    case Kind::BarKey:
        // A keyboard sends Backtab with Shift held and Enter from the keypad, so the modifiers go
        // along to make the event look the same.
        Key(QtKey(action.arg), action.arg == KeyBacktab ? Qt::ShiftModifier
                               : action.arg == KeyEnter ? Qt::KeypadModifier
                                                        : Qt::NoModifier);
        return;
    case Kind::BarArrow: {
        const QRect arrow = test::ScrollBarPart(bar, action.arg < 0 ? QStyle::SC_ScrollBarSubLine
                                                                    : QStyle::SC_ScrollBarAddLine);
        QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, arrow.center());
        return;
    }
    case Kind::BarTrough: {
        // A trough has no width when the thumb stands at that end. WindowModel::Applies() refuses
        // such actions, so one it accepts has a middle to click.
        const QRect trough = test::ScrollBarPart(bar, action.arg < 0 ? QStyle::SC_ScrollBarSubPage
                                                                     : QStyle::SC_ScrollBarAddPage);
        QTest::mouseClick(&bar, QtButton(action.button), Qt::NoModifier, trough.center());
        return;
    }
    case Kind::BarDrag:
        DragThumb(action.arg);
        return;
    case Kind::BarWheel:
        Wheel(action.arg);
        return;
    case Kind::BarHold:
        Hold(action);
        return;
    case Kind::Menu:
        // A menu opens and its sub-menu follows through the event loop, so
        // whatever was on its way arrives first.
        Settle();
        ChooseFromMenu(static_cast<MenuItem>(action.arg));
        return;
    case Kind::CloseBox:
        window.close();
        return;
    // Sends nothing to the window; it only tells the log how the destination is to reply.
    case Kind::Answer:
        switch (static_cast<Outcome>(action.arg)) {
        case Outcome::Printed:
            m_scene->log.Answer(HandOverKind::Printed, QString());
            return;
        case Outcome::Queued:
            m_scene->log.Answer(HandOverKind::Queued, QString());
            return;
        case Outcome::Failed:
            m_scene->log.Answer(HandOverKind::NotAccepting,
                                QStringLiteral("The printer is off line."));
            return;
        }
        return;
    }
}

// Finds the control, takes its click point in client coordinates and then forgets the control: the
// receiver is looked up again from the point alone. A target of None leaves the widget null and
// uses a fixed point on the picture.
void WalkDriver::Click(Target target)
{
    frmLotto& window = m_scene->window;
    QWidget* client = test::ClientOf(window);
    QWidget* widget = nullptr;
    switch (target) {
    case Target::optBig:
        widget = test::Find<QRadioButton>(window, Control::optBig);
        break;
    case Target::opt6:
        widget = test::Find<QRadioButton>(window, Control::opt6);
        break;
    case Target::opt5:
        widget = test::Find<QRadioButton>(window, Control::opt5);
        break;
    case Target::optKeno:
        widget = test::Find<QRadioButton>(window, Control::optKeno);
        break;
    case Target::opt4:
        widget = test::Find<QRadioButton>(window, Control::opt4);
        break;
    case Target::opt3:
        widget = test::Find<QRadioButton>(window, Control::opt3);
        break;
    case Target::hsbHowMany:
        widget = test::Find<ScrollBar>(window, Control::hsbHowMany);
        break;
    case Target::cmdDoQuickPick:
        widget = test::Find<QPushButton>(window, Control::cmdDoQuickPick);
        break;
    case Target::cmdPrint:
        widget = test::Find<QPushButton>(window, Control::cmdPrint);
        break;
    case Target::cmdClear:
        widget = test::Find<QPushButton>(window, Control::cmdClear);
        break;
    case Target::cmdExit:
        widget = test::Find<QPushButton>(window, "cmdExit");
        break;
    case Target::lblWhatType:
        widget = test::Find<QLabel>(window, "lblWhatType");
        break;
    case Target::lblHowMany:
        widget = test::Find<QLabel>(window, "lblHowMany");
        break;
    case Target::txtHowMany:
        widget = test::Find<TextBox>(window, "txtHowMany");
        break;
    case Target::lblSet0:
        widget = window.lblSet().Label(0);
        break;
    case Target::None:
        break;
    }
    // The click goes to whatever stands under the pointer, as the window
    // system would deliver it: a hidden label lets it through to the picture.
    const QPoint at = widget != nullptr ? widget->mapTo(client, ClickPoint(*widget))
                                        : window.Scale().ToPixels(8400, 5700, 0, 0).topLeft();
    // childAt() passes over hidden children and returns null where none is visible; the client
    // area then takes the click itself. With the point at (120, 80) and a receiver at (100, 70),
    // the click lands at (20, 10) inside it.
    QWidget* receiver = client->childAt(at);
    if (receiver == nullptr)
        receiver = client;
    QTest::mouseClick(receiver, Qt::LeftButton, Qt::NoModifier, receiver->mapFrom(client, at));
}

// Opens the menu by mouse, clicks the item and then waits until the window is active again, since
// the next key goes to the widget with the focus. A menu that fails to open is noted as a problem,
// but the clean-up after it still runs.
void WalkDriver::ChooseFromMenu(MenuItem item)
{
    frmLotto& window = m_scene->window;
    QMenuBar& bar = *window.menuBar();
    QMenu* menu = item == MenuItem::About ? test::Find<QMenu>(window, "mnuHelp")
                                          : test::Find<QMenu>(window, "mnuTumblepick");
    QAction* choice = nullptr;
    switch (item) {
    case MenuItem::PrintOff:
        choice = test::Find<QAction>(window, Control::mnuPrintOff);
        break;
    case MenuItem::PrintOn:
        choice = test::Find<QAction>(window, Control::mnuPrintOn);
        break;
    case MenuItem::Exit:
        choice = test::Find<QAction>(window, "mnuExit");
        break;
    case MenuItem::About:
        choice = test::Find<QAction>(window, "mnuAbout");
        break;
    }
    // The menu bar entry, then the sub-menu for the printing switch, then the item.
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier,
                      bar.actionGeometry(menu->menuAction()).center());
    if (item == MenuItem::PrintOff || item == MenuItem::PrintOn) {
        // If the top menu did not open there is nothing to click; the wait below then runs out and
        // the problem names the sub-menu.
        if (menu->isVisible()) {
            QTest::mouseClick(
                menu, Qt::LeftButton, Qt::NoModifier,
                menu->actionGeometry(test::Find<QMenu>(window, "mnuPrintOptions")->menuAction())
                    .center());
        }
        menu = test::Find<QMenu>(window, "mnuPrintOptions");
        // The sub-menu opens from a timer of its own.
        QElapsedTimer opening;
        // Events have to be processed during the wait, or the timer would never fire. Two seconds
        // bound it.
        opening.start();
        while (!menu->isVisible() && opening.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (!menu->isVisible()) {
        m_problem = QStringLiteral("menu: \"%1\" did not open").arg(menu->title());
    } else {
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(choice).center());
    }
    // A menu left open, on a disabled item, is closed as by a click elsewhere.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // The offscreen platform leaves a closed menu the active window, where a
    // window manager gives the activation back to the window.
    // The platform's own activation of the menu may still be on its way, so
    // the window must stay active over a few rounds of events.
    if (m_scene->ends.ends > 0 || !window.isVisible())
        return;
    // Not reached once the program's end was recorded or the window is hidden, as such a window
    // would not become active again.
    QElapsedTimer waited;
    waited.start();
    // Counts rounds in a row: active, active, inactive starts again from 0. The time limit is
    // looked at only in an inactive round, so a window that is active at the end still passes.
    for (int steady = 0; steady < 3;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (window.isActiveWindow()) {
            ++steady;
            continue;
        }
        steady = 0;
        if (waited.elapsed() > 5000) {
            m_problem = QStringLiteral("menu: the window did not become active again");
            return;
        }
        window.activateWindow();
    }
}

void WalkDriver::Key(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(FocusTarget(), Qt::Key(key), modifiers);
}

// Presses the middle of the thumb, moves halfway, then to the value, and releases there. A value
// outside the range is allowed and drags beyond that end of the groove.
void WalkDriver::DragThumb(int value)
{
    ScrollBar& bar = *test::Find<ScrollBar>(m_scene->window, Control::hsbHowMany);
    TextBox& echo = *test::Find<TextBox>(m_scene->window, "txtHowMany");
    const QRect thumb = test::ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    const QRect groove = test::ScrollBarPart(bar, QStyle::SC_ScrollBarGroove);
    const QPoint grip = thumb.center();
    // The pointer holds the thumb by its middle while positions are reckoned for its left edge,
    // which can travel the span. With a groove of 200 at x 16, a thumb of 20 and a range of 1 to
    // 20, the offset is 9 and the span 180; value 10 lies 85 along, so the pointer goes to 16 + 9
    // + 85 = 110.
    const int offset = grip.x() - thumb.x();
    const int span = groove.width() - thumb.width();
    // Where the pointer puts the thumb's left edge for the value; past the
    // ends the pointer goes well beyond the groove.
    auto pointerFor = [&](int v) {
        if (v < bar.minimum())
            return groove.x() - 40;
        if (v > bar.maximum())
            return groove.right() + 40;
        return groove.x() + offset +
               QStyle::sliderPositionFromValue(bar.minimum(), bar.maximum(), v, span);
    };
    const int y = grip.y();
    // Through the window, as the window system delivers it: the press gives
    // the scroll bar the focus.
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, grip);
    // Read after the press, so it is the value the drag starts from. While the bar still shows it
    // the echo is not checked, because a count never changed has an echo of another form, without
    // the leading space.
    const int from = bar.value();
    for (const int x : {pointerFor((from + value) / 2), pointerFor(value)}) {
        QTest::mouseMove(&bar, QPoint(x, y));
        // The count box follows the thumb at every step, not only at its end.
        if (bar.isEnabled() && bar.value() != from &&
            echo.Text() != QStringLiteral(" %1").arg(bar.value()) && m_problem.isEmpty()) {
            // Only the first mismatch is kept; a later step does not overwrite it.
            m_problem = QStringLiteral("txtHowMany shows \"%1\" while the thumb is dragged to %2")
                            .arg(echo.Text())
                            .arg(bar.value());
        }
    }
    // Released where the last move ended, so letting go asks for no further movement.
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(pointerFor(value), y));
}

// Presses a part of the bar, sends a key while the button is down, then releases at the same
// point, even if the key has disabled the bar or the thumb has moved away.
void WalkDriver::Hold(const Action& action)
{
    ScrollBar& bar = *test::Find<ScrollBar>(m_scene->window, Control::hsbHowMany);
    static const QStyle::SubControl parts[] = {
        QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarSlider,
        QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarAddLine};
    // The argument runs from -2 to 2, left to right along the bar: -2 is index 0, the left arrow;
    // 0 is index 2, the thumb; 2 is index 4, the right arrow.
    const QPoint at = test::ScrollBarPart(bar, parts[action.arg + 2]).center();
    const Qt::MouseButton button = QtButton(action.button);
    QTest::mousePress(&bar, button, Qt::NoModifier, at);
    // Goes back through Perform() for the same key mapping as a key on its own. The nested action
    // is a key or an access key, so it cannot start another hold.
    if (action.held.access)
        Perform({Kind::AccessKey, action.held.key});
    else
        Perform({Kind::Key, action.held.key});
    QTest::mouseRelease(&bar, button, Qt::NoModifier, at);
}

void WalkDriver::Wheel(int direction)
{
    ScrollBar& bar = *test::Find<ScrollBar>(m_scene->window, Control::hsbHowMany);
    const QPointF at = bar.rect().center();
    // 120 is one notch of an ordinary wheel. A negative direction turns it up, which lowers the
    // count, matching the sign the model adds.
    QWheelEvent event(at, bar.mapToGlobal(at), QPoint(), QPoint(0, direction < 0 ? 120 : -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(&bar, &event);
}

void WalkDriver::Settle()
{
    // Input already sent may still have to start a hand-over, so events run before the printer is
    // asked.
    QCoreApplication::processEvents();
    Printer& printer = m_scene->window.printer();
    // A loop, because the events after one sheet has come back may send a newer one that was
    // waiting for it.
    while (printer.IsHandingOver()) {
        // A wait that runs out is noted as a problem and ends the settling, so a lost sheet cannot
        // hang the walk.
        if (!printer.WaitForHandOver(test::HandOverWaitMs)) {
            m_problem = QStringLiteral("a sheet handed to the destination did not come back");
            return;
        }
        QCoreApplication::processEvents();
    }
}

} // namespace tumblepick::walk
