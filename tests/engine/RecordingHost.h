#pragma once
// Stand-ins for the window and the generator in the run tests. Both write
// every call they receive into one shared log, as text, in the order the run
// makes them, so a test can compare the whole conversation with the one it
// expects. The host also keeps the enabled state of every control, starting
// from the window's Ready state.

#include "QuickPickRun.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tumblepick::test {

using RunLog = std::vector<std::string>;

std::string NameOf(Control control);
std::string NameOf(GameKind game);
std::string TextOf(const Set& set);

// Ready: everything enabled but "&Clear" and "&Print".
std::map<Control, bool> ReadyState();

class RecordingHost final : public RunHost
{
public:
    // printing lists the answers to PrintingOn in turn; the last one repeats.
    RecordingHost(RunLog& log, std::int16_t howMany, std::vector<Control> selected,
                  std::vector<bool> printing);

    void SetEnabled(Control control, bool on) override;
    std::int16_t MaxID() const override { return m_maxID; }
    void SetMaxID(std::int16_t value) override;
    std::int16_t HowMany() const override;
    bool IsSelected(Control option) const override;
    bool PrintingOn() const override;
    void ShowSet(std::int16_t index, GameKind game, const Set& numbers) override;
    void PrintHeader() override;
    void PrintSet(GameKind game, std::int16_t setNumber, const Set& numbers) override;

    std::map<Control, bool> enabled = ReadyState();
    std::vector<std::int16_t> shownIndexes;
    std::vector<std::int16_t> printedSetNumbers;

private:
    RunLog& m_log;
    std::int16_t m_howMany;
    std::vector<Control> m_selected;
    std::vector<bool> m_printing;
    mutable std::size_t m_printingAsked = 0;
    std::int16_t m_maxID = 0;
};

// After its n-th re-seed (counting from 0) the generator hands out, for a
// range of top numbers, the middles of the slots of n + 1, n + 2, ... (wrapping
// round after top), so every set holds different numbers, needs no redraw and
// differs from the set before it.
class ScriptedGenerator final : public Generator
{
public:
    ScriptedGenerator(RunLog& log, int top) : m_log(log), m_top(top) {}

    void Reseed() override;
    float NextValue() override;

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
