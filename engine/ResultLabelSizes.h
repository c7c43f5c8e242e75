#pragma once
// A result label's place and size in twips: where the window builds element
// 0 and how big, and the size a Keno run gives it to hold two rows of eleven
// numbers. The labels' layout sets them and "&Clear" recognises the Keno size
// by them.

namespace tumblepick {

// Element 0's top left corner: the first column's left edge and the first
// row's top.
inline constexpr int FirstLabelLeft = 2640;
inline constexpr int FirstLabelTop = 1080;

inline constexpr int OrdinaryLabelWidth = 3255;
inline constexpr int OrdinaryLabelHeight = 375;
inline constexpr int KenoLabelWidth = 6510;
inline constexpr int KenoLabelHeight = 750;

} // namespace tumblepick
