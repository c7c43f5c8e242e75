#pragma once
// Makes the pictures of the glyphs a window shows while the window manager
// maps it, before its first paint.
//
// Qt's raster engine keeps the pictures of the glyphs it has drawn, a set
// for each font, shared by every painter that paints on an image; the
// window's surface is such an image. Making them (opening the font, shaping
// the text, rendering each glyph) is most of a window's first paint. Between
// showing a window and its first expose the program mostly waits for the
// window manager to frame and map it; drawing the window's texts with their
// fonts into a scratch image nobody sees fills that wait, and the first
// paint finds the glyphs made.
//
// One font's texts are drawn at a time, each from the event loop, so that
// the window manager's messages are answered in between (it waits for some
// of them before it maps the window); drawing stops once the window is
// exposed, as its paint makes whatever glyphs are still missing. It draws
// nothing on the window and changes no widget.

class QWidget;

namespace tumblepick {

// The texts of the window's visible labels, buttons, text boxes and menu
// bar, as they are when the window is shown.
void DrawGlyphsWhileMapped(QWidget& window);

} // namespace tumblepick
