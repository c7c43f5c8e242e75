#pragma once
// The program's title as plain text, for what reads it without Qt (the
// window benchmarks look for the window by it). The program itself takes it
// through ProgramTexts.h.

namespace tumblepick {

inline constexpr char WindowTitleText[] = "Tumblepick Lakemark for Windows 95";

} // namespace tumblepick
