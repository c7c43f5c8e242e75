#pragma once
// The twip, the unit of every place and size on the window and on the sheet:
// 1/1440 of an inch, so that both share one measure that does not depend on
// the screen's density. This header only names the unit's size.

namespace tumblepick {

inline constexpr int TwipsPerInch = 1440;

} // namespace tumblepick
