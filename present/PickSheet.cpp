#include "PickSheet.h"

#include "NumberText.h"
#include "ProgramTexts.h"
#include "TwipUnit.h"

#include <span>

namespace tumblepick {

namespace {

// One number of a set line and the separator printed before it. A column of
// 0 means no separator (dashColumn) or a number that follows its separator
// directly (numberColumn).
struct NumberSlot
{
    int dashColumn;
    const char* dash;
    int numberColumn;
};

// The numbers of a set line stand at every fifth column from 22, each with a
// separator in the column before it.
constexpr NumberSlot SetLineSlots[] = {
    {0, "", 22}, {26, "-", 27}, {31, "-", 32}, {36, "-", 37}, {41, "-", 42}, {46, "-", 47},
};
// The Big Game marks its B number with a "B" where Lotto has a dash.
constexpr NumberSlot BigGameLineSlots[] = {
    {0, "", 22}, {26, "-", 27}, {31, "-", 32}, {36, "-", 37}, {41, "-", 42}, {46, "B", 47},
};
// A Keno line's sixth number follows its dash directly, so the dash after it
// is three columns on and the numbers after that stand at 51 and 56.
constexpr NumberSlot KenoLineSlots[] = {
    {0, "", 22},   {26, "-", 27}, {31, "-", 32}, {36, "-", 37},
    {41, "-", 42}, {46, "-", 0},  {50, "-", 51}, {55, "-", 56},
};

// The header starts an inch in from the paper's top left corner.
constexpr int SheetMargin = TwipsPerInch;

constexpr int TagColumn = 11;
constexpr int CloseColumn = 19;

struct SetLine
{
    bool tagged; // carries "[Game n]"; only a set's first line does
    std::span<const NumberSlot> places;
};

struct SetLayout
{
    SetLine lines[3];
    int lineCount;
};

SetLayout LayoutOf(GameKind game)
{
    const std::span<const NumberSlot> set(SetLineSlots);
    switch (game) {
    case GameKind::BigGame:
        return {{{true, BigGameLineSlots}}, 1};
    case GameKind::Lotto:
        return {{{true, set}}, 1};
    case GameKind::Cash5:
        return {{{true, set.first(5)}}, 1};
    case GameKind::Pick4:
        return {{{true, set.first(4)}}, 1};
    case GameKind::Pick3:
        return {{{true, set.first(3)}}, 1};
    case GameKind::Keno: {
        const std::span<const NumberSlot> keno(KenoLineSlots);
        return {{{true, keno}, {false, keno}, {false, keno.first(6)}}, 3};
    }
    }
    return {{}, 0};
}

} // namespace

void PrintHeader(PrinterDocument& sheet)
{
    sheet.SetCurrentX(SheetMargin);
    sheet.SetCurrentY(SheetMargin);
    sheet.Print({{0, WindowTitle}});
    // The end of the line has brought the position back to the left edge.
    sheet.SetCurrentX(SheetMargin);
    sheet.Print({{0, SheetGreeting}});
    sheet.Print({});
}

void PrintSet(PrinterDocument& sheet, GameKind game, std::int16_t setNumber, const Set& numbers)
{
    const SetLayout layout = LayoutOf(game);
    std::size_t next = 0;
    for (int i = 0; i < layout.lineCount; ++i) {
        const SetLine& line = layout.lines[i];
        // A set shorter than its game's lines is a fault elsewhere; its
        // numbers are printed as far as they go and nothing is read past them.
        if (next >= numbers.size())
            break;
        PrintStatement items;
        if (line.tagged) {
            items.append({TagColumn, QStringLiteral("[Game") + NumberText(setNumber)});
            items.append({CloseColumn, QStringLiteral("]")});
        }
        for (const NumberSlot& slot : line.places) {
            if (next >= numbers.size())
                break;
            if (slot.dashColumn > 0)
                items.append({slot.dashColumn, QString::fromLatin1(slot.dash)});
            items.append({slot.numberColumn, NumberText(numbers[next++])});
        }
        sheet.Print(items);
    }
    sheet.Print({});
}

} // namespace tumblepick
