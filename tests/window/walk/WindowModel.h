#pragma once
// What the window should show after each user action, kept as small as the
// rules it follows: the two lasting states Ready and Showing results, the
// game and the count (1 to 20, 1 to 5 while Keno is selected) with its echo,
// the printing switch, MaxID, where the focus is and where Tab takes it, the
// sheet pending at the printer and those handed to the destination, and the
// message boxes. It knows nothing of widgets; the numbers a run draws are
// not predicted but learnt from the labels the first time they are read.

#include "GameKind.h"
#include "WalkAction.h"

#include <QString>
#include <optional>
#include <vector>

namespace tumblepick::walk {

// A quick-pick run: its game and count, and its sets once the labels have
// been read back.
struct RunRecord
{
    GameKind game = GameKind::Lotto;
    int count = 0;
    std::optional<std::vector<Set>> sets;
};

enum class Box
{
    About,
    NotPrintedKept, // the sheet failed and is kept for another Print
    NotPrinted,     // the sheet failed and was thrown away meanwhile
    Queued,
};

enum class Ending
{
    None,
    Program,      // Exit, Escape, Alt+X, the Exit menu item: the program's end is called
    WindowClosed, // the close box: the window goes, and the program with it
};

class WindowModel
{
public:
    // Whether the action can be sent at all in this state (a key for the
    // scroll bar needs its focus, a trough click needs a trough on that side).
    bool Applies(const Action& action) const;
    // The action's effect, as far as it shows before any event is processed.
    void Apply(const Action& action);
    // Events processed: sheets on their way reach the destination.
    void Settle();

    bool Enabled(Target control) const;
    bool Showing() const { return m_showing; }
    Ending Ended() const { return m_ended; }
    GameKind Game() const { return m_game; }
    int Count() const { return m_count; }
    int Maximum() const { return m_game == GameKind::Keno ? 5 : 20; }
    const QString& Echo() const { return m_echo; }
    bool PrintingOn() const { return m_printingOn; }
    int MaxID() const { return m_showing ? m_runs.back().count : 0; }
    Target Focus() const { return m_focus; }
    // The run whose sheet is pending at the printer, or -1.
    int PendingRun() const { return m_pendingRun; }
    // The runs whose sheets reached the destination, in order.
    const std::vector<int>& HandedOver() const { return m_handedOver; }
    const std::vector<Box>& Boxes() const { return m_boxes; }
    Outcome Answer() const { return m_answer; }
    RunRecord& Run(int id) { return m_runs[static_cast<std::size_t>(id)]; }
    std::size_t RunsMade() const { return m_runs.size(); }
    RunRecord* CurrentRun() { return m_showing ? &m_runs.back() : nullptr; }

private:
    void Press(Target control);
    void Select(GameKind game);
    void SetCount(int value);
    void QuickPick();
    void Clear();
    void Print();
    void Leave(Ending how);
    Target NextTabStop(int direction) const;
    void KillDoc();
    void EndDoc();

    bool m_showing = false;
    GameKind m_game = GameKind::Lotto;
    int m_count = 1;
    QString m_echo = QStringLiteral("1\r\n");
    bool m_printingOn = false;
    Target m_focus = Target::cmdDoQuickPick;
    Ending m_ended = Ending::None;
    bool m_leaving = false; // a way out was taken; it may still wait for a sheet

    std::vector<RunRecord> m_runs;
    int m_pendingRun = -1;
    int m_inFlightRun = -1;  // the sheet on its way to the destination
    bool m_sendNext = false; // Print asked for a newer sheet while one was on its way
    Outcome m_answer = Outcome::Printed;
    std::vector<int> m_handedOver;
    std::vector<Box> m_boxes;
};

} // namespace tumblepick::walk
