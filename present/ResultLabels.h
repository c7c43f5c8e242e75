#pragma once
// Shows one set in the window's array of result labels: where each label
// stands, how big it is and what it says. The array itself is the window's
// (LabelArrayOps is implemented over real labels in window/); this file only
// decides places, sizes and captions, all in twips.

#include "GameKind.h"

#include <QString>
#include <cstdint>

namespace tumblepick {

// A result label's size in twips: as the window builds element 0, and as a
// Keno run makes it to hold two rows of eleven numbers.
inline constexpr int OrdinaryLabelWidth = 3255;
inline constexpr int OrdinaryLabelHeight = 375;
inline constexpr int KenoLabelWidth = 6510;
inline constexpr int KenoLabelHeight = 750;

class LabelArrayOps
{
public:
    virtual ~LabelArrayOps() = default;
    // Element i >= 1: a new hidden label with every setting of element 0 as it
    // stands now. Removing is only for i >= 1; element 0 always exists.
    virtual void Create(std::int16_t i) = 0;
    virtual void Remove(std::int16_t i) = 0;

    virtual int Left(std::int16_t i) const = 0; // twips
    virtual int Top(std::int16_t i) const = 0;
    virtual int Width(std::int16_t i) const = 0;
    virtual int Height(std::int16_t i) const = 0;
    virtual void SetLeft(std::int16_t i, int twips) = 0;
    virtual void SetTop(std::int16_t i, int twips) = 0;
    virtual void SetWidth(std::int16_t i, int twips) = 0;
    virtual void SetHeight(std::int16_t i, int twips) = 0;

    virtual void SetVisible(std::int16_t i, bool visible) = 0;
    virtual void SetText(std::int16_t i, const QString& text) = 0;
    // What a screen reader says for the label; its name stays the caption.
    virtual void SetDescription(std::int16_t i, const QString& text) = 0;
};

// The caption of a set as a label shows it, e.g. " 2  -  9  -  18  -  27  -  39".
QString SetCaption(GameKind game, const Set& numbers);

// The same set as speech: "Lotto, set 3 of 5: 4, 11, 23, 30, 38, 49", or
// "The Big Game, set 1: 3, 17, 22, 41, 50, B number 7" when the run made one.
QString SpokenSet(GameKind game, std::int16_t setNumber, std::int16_t setCount, const Set& numbers);

// The game's name as the window's option button reads, without access keys.
QString GameName(GameKind game);

void ShowSet(LabelArrayOps& labels, std::int16_t index, GameKind game, const Set& numbers);

} // namespace tumblepick
