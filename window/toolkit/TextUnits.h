#pragma once
// The character, word or line of a text around an offset, and the ones
// before and after it, as a screen reader asks for them while it reads a
// text box aloud. Lines are the text's own lines, between line feeds; a
// sentence and a paragraph are read as a line too, which is what they are in
// one short box. Qt's general answers for words and sentences loop for ever
// at some offsets (a word at a leading space, a sentence at the end), so the
// boxes answer with these. It knows nothing of widgets.

#include <QAccessible>
#include <QString>

namespace tumblepick {

// A piece of the text: [start, end); start and end are -1 when there is none.
struct TextUnit
{
    int start = -1;
    int end = -1;
};

TextUnit UnitAt(const QString& text, int offset, QAccessible::TextBoundaryType type);
TextUnit UnitBefore(const QString& text, int offset, QAccessible::TextBoundaryType type);
TextUnit UnitAfter(const QString& text, int offset, QAccessible::TextBoundaryType type);

} // namespace tumblepick
