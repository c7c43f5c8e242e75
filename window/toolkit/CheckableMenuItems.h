#pragma once
// What a screen reader is told of a menu whose items all carry check marks
// (the printing switch): each item is a check box, checked or not, so the
// item without the mark also sounds like a choice. Qt tells a reader only
// "menu item", with the mark when there is one, and its AT-SPI bridge has no
// role for a checkable menu item. The menu keeps its role and its place in
// the menu tree. It owns nothing; Qt's accessibility cache owns each
// interface, made by the factory installed here.

namespace tumblepick {

// Installs the factory; once is enough, later calls do nothing.
void InstallCheckableMenuItems();

} // namespace tumblepick
