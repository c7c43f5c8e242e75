// Places, sizes and fills the result label of one set.

#include "ResultLabels.h"

#include "Captions.h"

namespace tumblepick {

namespace {

// Places in twips. The first column stands where element 0 was built; the
// second column starts at index 10, level with the top of the first.
constexpr int RowStep = 480;
constexpr std::int16_t ColumnLength = 10;
constexpr int SecondColumnLeft = 6100;
constexpr int FirstRowTop = FirstLabelTop;

// A Keno label is twice the ordinary height, so its step is twice the
// ordinary step too.
constexpr int KenoRowStep = 960;

std::int16_t Previous(std::int16_t index)
{
    return static_cast<std::int16_t>(index - 1);
}

void PlaceOrdinary(LabelArrayOps& labels, std::int16_t index)
{
    if (index == 0) {
        labels.SetVisible(0, true);
        return;
    }
    // The new element copies element 0, left included; only the second
    // column moves it sideways.
    labels.Create(index);
    if (index < ColumnLength) {
        labels.SetTop(index, labels.Top(Previous(index)) + RowStep);
    } else if (index == ColumnLength) {
        labels.SetLeft(index, SecondColumnLeft);
        labels.SetTop(index, FirstRowTop);
    } else {
        labels.SetLeft(index, SecondColumnLeft);
        labels.SetTop(index, labels.Top(Previous(index)) + RowStep);
    }
    labels.SetVisible(index, true);
}

void PlaceKeno(LabelArrayOps& labels, std::int16_t index)
{
    if (index == 0) {
        // Element 0 takes the Keno size first, so every later element copies it.
        labels.SetWidth(0, KenoLabelWidth);
        labels.SetHeight(0, KenoLabelHeight);
        labels.SetVisible(0, true);
        return;
    }
    labels.Create(index);
    labels.SetTop(index, labels.Top(Previous(index)) + KenoRowStep);
    labels.SetVisible(index, true);
}

} // namespace

void ShowSet(LabelArrayOps& labels, std::int16_t index, GameKind game, const Set& numbers)
{
    if (game == GameKind::Keno)
        PlaceKeno(labels, index);
    else
        PlaceOrdinary(labels, index);
    labels.SetText(index, SetCaption(game, numbers));
}

} // namespace tumblepick
