#pragma once
// Stand-ins for the window, its result labels, the pick sheet and the
// generator in the run and command tests. Each keeps what the run or command
// did to it (the enabled states and check marks, the labels on show, the
// sheet's lines, the labels' sizes, whether a sheet is pending) and writes
// every change into one shared log, in the order made, so that a test can
// check the orders that matter: the lock before the first set, KillDoc first
// in "&Clear". Reads (the count, the game buttons, the printing switch) change
// nothing and are not logged.

#include "Commands.h"
#include "ControlNames.h"
#include "QuickPickRun.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tumblepick::test {

using RunLog = std::vector<std::string>;

std::string TextOf(const Set& set);

// Ready: everything enabled but "&Clear" and "&Print".
std::map<Control, bool> ReadyState();

// The place of the first entry of the log that is `entry`; the log's size
// when there is none.
std::size_t PlaceOf(const RunLog& log, const std::string& entry);

class RecordingHost final : public RunHost, public CommandHost
{
public:
    // printing: whether "Printing On" carries its check mark.
    RecordingHost(RunLog& log, std::int16_t count, std::vector<Control> selected, bool printing);

    void SetEnabled(Control control, bool on) override;
    std::int16_t MaxID() const override { return m_maxID; }
    void SetMaxID(std::int16_t value) override;
    std::int16_t HowMany() const override;
    bool IsSelected(Control option) const override;
    bool PrintingOn() const override;
    void ShowSet(std::int16_t index, GameKind game, const Set& numbers,
                 std::int16_t setCount) override;
    void PrintHeader() override;
    void PrintSet(GameKind game, std::int16_t setNumber, const Set& numbers) override;
    void SetChecked(Control menuItem, bool checked) override;

    // The window as a run of `sets` sets leaves it, without logging.
    void ShowingResults(std::int16_t sets, bool printing);

    std::map<Control, bool> enabled = ReadyState();
    std::map<Control, bool> checked{{Control::mnuPrintOn, false}, {Control::mnuPrintOff, true}};
    // The sets on show, as "0: Lotto [1 2 3 4 5 6], set 1 of 1", in the
    // order shown, and the sheet's lines, as "header" and
    // "Lotto 1: [1 2 3 4 5 6]", in the order written.
    std::vector<std::string> shown;
    std::vector<std::string> sheet;

    // What the scroll bar says; a test may move it while the run goes on.
    std::int16_t howMany;
    // Called after each change the host logs, with its log entry: lets a
    // test change the window while the run goes on.
    std::function<void(const std::string&)> afterChange;

private:
    void Log(std::string entry);

    RunLog& m_log;
    std::vector<Control> m_selected;
    std::int16_t m_maxID = 0;
};

// How a shown set and a sheet's set line read in RecordingHost.
std::string ShownText(std::int16_t index, GameKind game, const Set& numbers, std::int16_t setCount);
std::string SheetText(GameKind game, std::int16_t setNumber, const Set& numbers);

// The result labels in memory: each element's size in twips, visibility and
// whether it still holds text. Misuse the window's array would not survive
// (touching a missing element, removing element 0) is kept in faults.
class RecordingLabels final : public ClearableLabels
{
public:
    struct Element
    {
        int width = 3255;
        int height = 375;
        bool visible = false;
        bool holdsText = false;
    };

    explicit RecordingLabels(RunLog& log) : m_log(log) {}

    // Elements 0 to count - 1 as a run leaves them: shown, with text, of size.
    void Shown(std::int16_t count, int width, int height);

    void Remove(std::int16_t i) override;
    void Empty(std::int16_t i) override;
    void SetVisible(std::int16_t i, bool visible) override;
    int Width(std::int16_t i) const override;
    int Height(std::int16_t i) const override;
    void SetWidth(std::int16_t i, int twips) override;
    void SetHeight(std::int16_t i, int twips) override;

    std::map<std::int16_t, Element> elements{{0, Element{}}};
    mutable std::vector<std::string> faults;

private:
    const Element& Read(std::int16_t i) const;
    Element& Write(std::int16_t i);

    RunLog& m_log;
    Element m_scratch;
};

// The pending sheet: whether one is held, and every EndDoc and KillDoc.
class RecordingSheet final : public PendingSheet
{
public:
    explicit RecordingSheet(RunLog& log, bool pending = false) : pending(pending), m_log(log) {}

    void EndDoc() override;
    void KillDoc() override;

    bool pending;
    int sent = 0;

private:
    RunLog& m_log;
};

// After its n-th re-seed (counting from 0) the generator hands out, for a
// range of top numbers, the middles of the slots of n + 1, n + 2, ... (wrapping
// round after top), so every set holds different numbers, needs no redraw and
// differs from the set before it.
class ScriptedGenerator final : public Generator
{
public:
    ScriptedGenerator(RunLog& log, int top) : m_log(log), m_top(top) {}

    void Reseed() override; // logged
    float NextValue() override;

    int valuesTaken = 0;

private:
    RunLog& m_log;
    int m_top;
    int m_reseeds = 0;
    int m_place = 0;
};

// The set the scripted generator makes for the game after its n-th re-seed.
Set ScriptedSet(GameKind game, int n);

// The range the scripted generator needs for the game: the numbers' top, or
// ten digits.
int ScriptedTop(GameKind game);

} // namespace tumblepick::test
