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

void ShowSet(LabelArrayOps& labels, std::int16_t index, GameKind game, const Set& numbers);

} // namespace tumblepick
