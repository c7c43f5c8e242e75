#include "WindowModel.h"

#include <algorithm>
#include <array>

namespace tumblepick::walk {

namespace {

// The command buttons, the only tab stops, in tab order with their indexes.
struct TabStop
{
    Target control;
    int index;
};
constexpr std::array<TabStop, 4> TabStops{{{Target::cmdDoQuickPick, 6},
                                           {Target::cmdPrint, 7},
                                           {Target::cmdClear, 8},
                                           {Target::cmdExit, 9}}};

int TabIndex(Target control)
{
    switch (control) {
    case Target::opt6:
        return 0;
    case Target::optBig:
        return 1;
    case Target::opt5:
        return 2;
    case Target::optKeno:
        return 3;
    case Target::opt4:
        return 4;
    case Target::opt3:
        return 5;
    case Target::hsbHowMany:
        return 14;
    default:
        for (const TabStop& stop : TabStops) {
            if (stop.control == control)
                return stop.index;
        }
        return -1;
    }
}

std::optional<GameKind> GameOf(Target control)
{
    switch (control) {
    case Target::optBig:
        return GameKind::BigGame;
    case Target::opt6:
        return GameKind::Lotto;
    case Target::opt5:
        return GameKind::Cash5;
    case Target::optKeno:
        return GameKind::Keno;
    case Target::opt4:
        return GameKind::Pick4;
    case Target::opt3:
        return GameKind::Pick3;
    default:
        return std::nullopt;
    }
}

bool IsCommand(Target control)
{
    return control >= Target::cmdDoQuickPick && control <= Target::cmdExit;
}

Target AccessKeyTarget(char key)
{
    switch (key) {
    case 'Q':
        return Target::cmdDoQuickPick;
    case 'P':
        return Target::cmdPrint;
    case 'C':
        return Target::cmdClear;
    case 'X':
        return Target::cmdExit;
    case 'L':
        return Target::opt6;
    case '5':
        return Target::opt5;
    case 'K':
        return Target::optKeno;
    case '4':
        return Target::opt4;
    case '3':
        return Target::opt3;
    default:
        return Target::None; // The Big Game has no access key
    }
}

} // namespace

// The two lasting states:
//                                  Ready   Showing results
//   game buttons, hsbHowMany       on      off
//   Do Quick Picks                 on      off
//   Printing On, Printing Off      on      off
//   Print                          off     on while printing is on
//   Clear                          off     on
//   Exit                           on      on
// Labels and the count box never take input.
bool WindowModel::Enabled(Target control) const
{
    if (GameOf(control) || control == Target::hsbHowMany || control == Target::cmdDoQuickPick)
        return !m_showing;
    switch (control) {
    case Target::cmdPrint:
        return m_showing && m_printingOn;
    case Target::cmdClear:
        return m_showing;
    case Target::cmdExit:
        return true;
    default:
        return false;
    }
}

bool WindowModel::Applies(const Action& action) const
{
    // Input sent right behind a way out still reaches a window whose program
    // is ending (and must do nothing there); a closed window gets none, and
    // the window of a program that is ending is not closed once more.
    if (m_ended == Ending::WindowClosed ||
        (m_ended != Ending::None && action.kind == Kind::CloseBox))
        return false;
    switch (action.kind) {
    case Kind::BarKey:
        return m_focus == Target::hsbHowMany;
    case Kind::BarTrough:
        return action.arg < 0 ? m_count > 1 : m_count < Maximum();
    case Kind::BarHold:
        // A trough on that side of the thumb.
        if (action.arg == TroughLeft)
            return m_count > 1;
        if (action.arg == TroughRight)
            return m_count < Maximum();
        return true;
    default:
        return true;
    }
}

void WindowModel::Apply(const Action& action)
{
    if (m_ended != Ending::None)
        return;
    switch (action.kind) {
    case Kind::Click: {
        const auto control = static_cast<Target>(action.arg);
        if (!Enabled(control))
            return; // a disabled control, a label or the picture: nothing happens
        m_focus = control;
        Press(control);
        return;
    }
    case Kind::AccessKey: {
        // The access key acts at once, and only on an enabled control. A game
        // button takes the focus as from a click; a command button leaves it.
        const Target control = AccessKeyTarget(static_cast<char>(action.arg));
        if (control == Target::None || !Enabled(control))
            return;
        if (GameOf(control))
            m_focus = control;
        Press(control);
        return;
    }
    case Kind::Key:
        switch (action.arg) {
        case KeyReturn:
        case KeyEnter:
            // A focused command button takes Enter, otherwise the default button.
            if (IsCommand(m_focus))
                Press(m_focus);
            else if (Enabled(Target::cmdDoQuickPick))
                Press(Target::cmdDoQuickPick);
            return;
        case KeyEscape:
            Press(Target::cmdExit);
            return;
        case KeySpace:
            if (IsCommand(m_focus) || GameOf(m_focus))
                Press(m_focus);
            return;
        case KeyTab:
            m_focus = NextTabStop(+1);
            return;
        case KeyBacktab:
            m_focus = NextTabStop(-1);
            return;
        default:
            return;
        }
    case Kind::BarKey:
        // Each arrow or page key moves the count one: Left, Up and PageUp
        // lower it, as the wheel turned up does; Right, Down and PageDown
        // raise it. Home and End go to the ends.
        switch (action.arg) {
        case KeyLeft:
        case KeyUp:
        case KeyPageUp:
            SetCount(m_count - 1);
            return;
        case KeyRight:
        case KeyDown:
        case KeyPageDown:
            SetCount(m_count + 1);
            return;
        case KeyHome:
            SetCount(1);
            return;
        case KeyEnd:
            SetCount(Maximum());
            return;
        default:
            return;
        }
    case Kind::BarArrow:
    case Kind::BarTrough:
        // An arrow or a trough click, with any button, moves one towards the pointer.
        if (!Enabled(Target::hsbHowMany))
            return;
        m_focus = Target::hsbHowMany;
        SetCount(m_count + action.arg);
        return;
    case Kind::BarDrag:
        if (!Enabled(Target::hsbHowMany))
            return;
        m_focus = Target::hsbHowMany;
        SetCount(action.arg);
        return;
    case Kind::BarWheel:
        if (Enabled(Target::hsbHowMany))
            SetCount(m_count + action.arg);
        return;
    case Kind::BarHold:
        // The press moves one step at once (the thumb none); the key then acts
        // as it would without the button held, and letting go changes nothing.
        if (Enabled(Target::hsbHowMany)) {
            m_focus = Target::hsbHowMany;
            if (action.arg != Thumb)
                SetCount(m_count + (action.arg < 0 ? -1 : 1));
        }
        Apply(action.held.access ? Action{Kind::AccessKey, action.held.key}
                                 : Action{Kind::Key, action.held.key});
        return;
    case Kind::Menu:
        // Opening a menu lets the events through, also right behind other input.
        Settle();
        switch (static_cast<MenuItem>(action.arg)) {
        case MenuItem::PrintOff:
            if (!m_showing) {
                KillDoc();
                m_printingOn = false;
            }
            return;
        case MenuItem::PrintOn:
            if (!m_showing)
                m_printingOn = true;
            return;
        case MenuItem::Exit:
            Leave(Ending::Program);
            return;
        case MenuItem::About:
            m_boxes.push_back(Box::About);
            return;
        }
        return;
    case Kind::CloseBox:
        Leave(Ending::WindowClosed);
        return;
    case Kind::Answer:
        m_answer = static_cast<Outcome>(action.arg);
        return;
    }
}

void WindowModel::Press(Target control)
{
    if (const std::optional<GameKind> game = GameOf(control)) {
        Select(*game);
        return;
    }
    switch (control) {
    case Target::cmdDoQuickPick:
        QuickPick();
        return;
    case Target::cmdPrint:
        Print();
        return;
    case Target::cmdClear:
        Clear();
        return;
    case Target::cmdExit:
        Leave(Ending::Program);
        return;
    default:
        return;
    }
}

void WindowModel::Select(GameKind game)
{
    m_game = game;
    // A maximum lowered below the count pulls the count down with it.
    SetCount(std::min(m_count, Maximum()));
}

void WindowModel::SetCount(int value)
{
    value = std::clamp(value, 1, Maximum());
    if (value == m_count)
        return;
    m_count = value;
    m_echo = QStringLiteral(" ") + QString::number(value);
}

void WindowModel::QuickPick()
{
    m_runs.push_back({m_game, m_count, std::nullopt});
    m_showing = true;
    if (m_printingOn)
        m_pendingRun = static_cast<int>(m_runs.size()) - 1;
    // The focus goes to the notice that says the sets, which is no control.
    m_focus = Target::None;
}

void WindowModel::Clear()
{
    KillDoc();
    m_showing = false;
    // The focus goes to the notice that says the sets are cleared.
    m_focus = Target::None;
}

void WindowModel::Print()
{
    // "&Clear" is off while the sheet is handed over, so it loses the focus.
    if (m_focus == Target::cmdClear)
        m_focus = Target::None;
    EndDoc();
}

void WindowModel::Leave(Ending how)
{
    // Every way out throws away a sheet not sent. A sheet on its way is
    // waited for, and the end of that wait ends the program, also when the
    // window was being closed; one that did not get to the printer is told
    // first, as no longer kept.
    KillDoc();
    const bool waits = m_inFlightRun >= 0;
    if (waits && m_answer == Outcome::Failed)
        m_boxes.push_back(Box::NotPrinted);
    m_leaving = true;
    Settle();
    m_ended = waits ? Ending::Program : how;
}

Target WindowModel::NextTabStop(int direction) const
{
    // Tab goes to the next enabled command button in tab order, round the end.
    // From the window itself Tab starts at the first and Shift+Tab at the last.
    int from = TabIndex(m_focus);
    if (from < 0)
        from = direction > 0 ? -1 : 15;
    for (int step = 1; step <= 16; ++step) {
        const int index = ((from + direction * step) % 16 + 16) % 16;
        for (const TabStop& stop : TabStops) {
            if (stop.index == index && Enabled(stop.control))
                return stop.control;
        }
    }
    return m_focus;
}

void WindowModel::KillDoc()
{
    m_pendingRun = -1;
    m_sendNext = false;
}

void WindowModel::EndDoc()
{
    if (m_pendingRun < 0)
        return;
    // The sheet on its way is not sent twice; a newer one follows it.
    if (m_inFlightRun >= 0) {
        if (m_inFlightRun != m_pendingRun)
            m_sendNext = true;
        return;
    }
    m_inFlightRun = m_pendingRun;
}

void WindowModel::Settle()
{
    while (m_inFlightRun >= 0) {
        const int sent = std::exchange(m_inFlightRun, -1);
        m_handedOver.push_back(sent);
        const bool stillPending = m_pendingRun == sent;
        // A sheet the destination took is no longer pending; a failed one is
        // kept for another Print unless it was thrown away meanwhile.
        if (m_answer != Outcome::Failed && stillPending)
            m_pendingRun = -1;
        if (std::exchange(m_sendNext, false))
            EndDoc();
        if (m_leaving)
            continue;
        if (m_answer == Outcome::Queued)
            m_boxes.push_back(Box::Queued);
        else if (m_answer == Outcome::Failed)
            m_boxes.push_back(stillPending ? Box::NotPrintedKept : Box::NotPrinted);
    }
}

} // namespace tumblepick::walk
