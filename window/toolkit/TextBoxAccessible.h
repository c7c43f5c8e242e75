#pragma once
// What a screen reader is told of the count box: read-only, multi-line text
// named by the box's accessible name, whose text is the box's shown text
// (every break one line feed) through Qt's text interface, with where each
// character stands. It offers no way to edit, select or move a cursor: the
// box takes no text. It owns nothing; Qt's accessibility cache owns each
// interface, made by the factory installed here.

namespace tumblepick {

// Installs the factory that gives every TextBox its interface; once is
// enough, later calls do nothing.
void InstallTextBoxAccessible();

} // namespace tumblepick
