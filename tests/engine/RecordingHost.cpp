/*
 * Test doubles for the window, the labels, the printed sheet and the generator, which keep their
 * state in memory and append calls to a RunLog. Doubles given the same log leave one sequence, so
 * a test can check order between them, such as a Reseed before a ShowSet. The text builders serve
 * both the recording and the expected values. ScriptedGenerator and ScriptedSet hold the two
 * halves of one formula and must change together.
 */
#include "RecordingHost.h"

#include <algorithm>
#include <utility>

namespace tumblepick::test {

std::string TextOf(const Set& set)
{
    // An empty set gives "[]".
    std::string text = "[";
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (i > 0) {
            text += ' ';
        }
        text += std::to_string(set[i]);
    }
    return text + "]";
}

std::map<Control, bool> ReadyState()
{
    std::map<Control, bool> state;
    for (const Control control : LockedDuringResults) {
        state[control] = true;
    }
    // Set after the loop, so these two end up off whatever the loop gave them.
    state[Control::cmdPrint] = false;
    state[Control::cmdClear] = false;
    return state;
}

std::size_t PlaceOf(const RunLog& log, const std::string& entry)
{
    // Gives the first match; an entry that is absent gives log.size(), which ranks after every
    // real place.
    return static_cast<std::size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
}

std::string ShownText(std::int16_t index, GameKind game, const Set& numbers, std::int16_t setCount)
{
    // The index counts from zero and the set number from one: index 0 of 1 starts with "0:" and
    // ends with "set 1 of 1".
    return std::to_string(index) + ": " + NameOf(game) + " " + TextOf(numbers) + ", set " +
           std::to_string(index + 1) + " of " + std::to_string(setCount);
}

std::string SheetText(GameKind game, std::int16_t setNumber, const Set& numbers)
{
    return NameOf(game) + " " + std::to_string(setNumber) + ": " + TextOf(numbers);
}

RecordingHost::RecordingHost(RunLog& log, std::int16_t count, std::vector<Control> selected,
                             bool printing)
    : howMany(count), m_log(log), m_selected(std::move(selected))
{
    checked[Control::mnuPrintOn] = printing;
    checked[Control::mnuPrintOff] = !printing;
}

void RecordingHost::Log(std::string entry)
{
    // The entry is in the log before afterChange runs, and callers change their state before
    // calling Log. The callback therefore sees the finished step, and what it alters counts from
    // the next one.
    m_log.push_back(entry);
    if (afterChange) {
        afterChange(entry);
    }
}

void RecordingHost::SetEnabled(Control control, bool on)
{
    enabled[control] = on;
    Log("SetEnabled(" + NameOf(control) + (on ? ",on)" : ",off)"));
}

void RecordingHost::SetMaxID(std::int16_t value)
{
    // Not logged: the run tests compare the log's exact length, so an entry here would break them.
    m_maxID = value;
}

std::int16_t RecordingHost::HowMany() const
{
    return howMany;
}

bool RecordingHost::IsSelected(Control option) const
{
    return std::find(m_selected.begin(), m_selected.end(), option) != m_selected.end();
}

bool RecordingHost::PrintingOn() const
{
    // Looked up afresh on each call, so a switch flipped by afterChange is noticed. The
    // constructor fills the entry that at() needs.
    return checked.at(Control::mnuPrintOn);
}

void RecordingHost::ShowSet(std::int16_t index, GameKind game, const Set& numbers,
                            std::int16_t setCount)
{
    shown.push_back(ShownText(index, game, numbers, setCount));
    Log("ShowSet(" + shown.back() + ")");
}

void RecordingHost::PrintHeader()
{
    sheet.emplace_back("header");
    Log("PrintHeader");
}

void RecordingHost::PrintSet(GameKind game, std::int16_t setNumber, const Set& numbers)
{
    sheet.push_back(SheetText(game, setNumber, numbers));
    Log("PrintSet(" + sheet.back() + ")");
}

void RecordingHost::SetChecked(Control menuItem, bool on)
{
    checked[menuItem] = on;
    Log("SetChecked(" + NameOf(menuItem) + (on ? ",on)" : ",off)"));
}

void RecordingHost::ShowingResults(std::int16_t sets, bool printing)
{
    // Writes the state directly, with no log entries and no afterChange calls.
    for (const Control control : LockedDuringResults) {
        enabled[control] = false;
    }
    enabled[Control::cmdClear] = true;
    enabled[Control::cmdPrint] = printing;
    checked[Control::mnuPrintOn] = printing;
    checked[Control::mnuPrintOff] = !printing;
    m_maxID = sets;
}

void RecordingLabels::Shown(std::int16_t count, int width, int height)
{
    // A count of 3 fills elements 0 to 2; elements from count upwards stay as they were.
    for (std::int16_t i = 0; i < count; ++i) {
        elements[i] = Element{width, height, true, true};
    }
}

void RecordingLabels::Remove(std::int16_t i)
{
    m_log.push_back("Remove(" + std::to_string(i) + ")");
    // Element 0 can't be removed: the test on i comes first, so erase is not reached and a fault
    // is noted.
    if (i < 1 || elements.erase(i) == 0) {
        faults.push_back("remove " + std::to_string(i));
    }
}

void RecordingLabels::Empty(std::int16_t i)
{
    m_log.push_back("Empty(" + std::to_string(i) + ")");
    Write(i).holdsText = false;
}

void RecordingLabels::SetVisible(std::int16_t i, bool visible)
{
    m_log.push_back("SetVisible(" + std::to_string(i) + (visible ? ",on)" : ",off)"));
    Write(i).visible = visible;
}

int RecordingLabels::Width(std::int16_t i) const
{
    return Read(i).width;
}

int RecordingLabels::Height(std::int16_t i) const
{
    return Read(i).height;
}

void RecordingLabels::SetWidth(std::int16_t i, int twips)
{
    m_log.push_back("SetWidth(" + std::to_string(i) + "," + std::to_string(twips) + ")");
    Write(i).width = twips;
}

void RecordingLabels::SetHeight(std::int16_t i, int twips)
{
    m_log.push_back("SetHeight(" + std::to_string(i) + "," + std::to_string(twips) + ")");
    Write(i).height = twips;
}

const RecordingLabels::Element& RecordingLabels::Read(std::int16_t i) const
{
    // Uses find because operator[] would create the missing element and hide the fault.
    const auto found = elements.find(i);
    if (found == elements.end()) {
        faults.push_back("read " + std::to_string(i));
        return m_scratch;
    }
    return found->second;
}

RecordingLabels::Element& RecordingLabels::Write(std::int16_t i)
{
    const auto found = elements.find(i);
    if (found == elements.end()) {
        // The caller still gets something to assign to, but the change lands in m_scratch and no
        // element is added.
        faults.push_back("write " + std::to_string(i));
        return m_scratch;
    }
    return found->second;
}

void RecordingSheet::EndDoc()
{
    // Logged even with nothing pending, so the log counts calls while sent counts sheets.
    m_log.push_back("EndDoc");
    // Only a pending sheet is sent; a second EndDoc finds nothing.
    if (pending) {
        ++sent;
    }
    pending = false;
}

void RecordingSheet::KillDoc()
{
    m_log.push_back("KillDoc");
    pending = false;
}

void ScriptedGenerator::Reseed()
{
    m_log.push_back("Reseed");
    ++m_reseeds;
    m_place = 0;
}

float ScriptedGenerator::NextValue()
{
    ++valuesTaken;
    // Needs a Reseed first, as the first one gives starting slot 0 and each later one starts a
    // slot further on. With top 49, the third set starts at slot 2 and yields 2.5/49, which maps
    // to number 3. The added half keeps values mid-slot, away from rounding at the edges.
    const int slot = (m_reseeds - 1 + m_place++) % m_top;
    return (static_cast<float>(slot) + 0.5f) / static_cast<float>(m_top);
}

int ScriptedTop(GameKind game)
{
    const GameRule rule = RuleOf(game);
    return rule.digits ? 10 : rule.top;
}

Set ScriptedSet(GameKind game, int n)
{
    const GameRule rule = RuleOf(game);
    const int top = ScriptedTop(game);
    const int first = rule.digits ? 0 : 1;
    Set set;
    for (int place = 0; place < rule.count; ++place) {
        // Wraps past the top: for n = 19 with three digits this gives 9, 0, 1.
        set.push_back(static_cast<std::int16_t>((n + place) % top + first));
    }
    // For n = 0 after five main numbers, slot 5 of 50 gives 5 / 2 + 1 = 3. This holds only while
    // the main range is twice the extra one.
    if (rule.extraTop > 0) {
        // The value for slot m of fifty lands in slot m / 2 of the B number's
        // twenty-five.
        set.push_back(static_cast<std::int16_t>((n + rule.count) % top / 2 + 1));
    }
    return set;
}

} // namespace tumblepick::test
