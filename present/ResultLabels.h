#pragma once
// Shows one set in the window's array of result labels: where each label
// stands, how big it is and what it says. The array itself is the window's
// (LabelArrayOps is implemented over real labels in window/); this file only
// decides places, sizes and captions, all in twips.

#include "Commands.h"
#include "GameKind.h"
#include "ResultLabelSizes.h"

#include <QString>
#include <cstdint>

namespace tumblepick {

// The whole array as the result labels' layout uses it; "&Clear" needs only
// the part it inherits.
class LabelArrayOps : public ClearableLabels
{
public:
    // Element i >= 1: a new hidden label with every setting of element 0 as it
    // stands now.
    virtual void Create(std::int16_t i) = 0;

    virtual int Left(std::int16_t i) const = 0; // twips
    virtual int Top(std::int16_t i) const = 0;
    virtual void SetLeft(std::int16_t i, int twips) = 0;
    virtual void SetTop(std::int16_t i, int twips) = 0;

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
