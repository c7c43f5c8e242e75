#pragma once
// A result label's size in twips: as the window builds element 0, and as a
// Keno run makes it to hold two rows of eleven numbers. The labels' layout
// sets them and "&Clear" recognises the Keno size by them.

namespace tumblepick {

inline constexpr int OrdinaryLabelWidth = 3255;
inline constexpr int OrdinaryLabelHeight = 375;
inline constexpr int KenoLabelWidth = 6510;
inline constexpr int KenoLabelHeight = 750;

} // namespace tumblepick
