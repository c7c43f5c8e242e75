// Characters, words and lines around an offset, for a screen reader.

#include "TextUnits.h"

#include <algorithm>

namespace tumblepick {

namespace {

// Finds the character, word or line at, before or after an offset, as a range whose end is not
// included. UnitAt checks the offset and picks the helper for the kind of unit; UnitBefore and
// UnitAfter start from its answer and step from that unit's edge to its neighbour. CharacterAt
// indexes the text without a check for a negative offset, so it relies on that order. Nothing is
// kept between calls.
int Size(const QString& text)
{
    return static_cast<int>(text.size());
}

bool InWord(const QString& text, int at)
{
    return at >= 0 && at < Size(text) &&
           (text.at(at).isLetterOrNumber() || text.at(at) == QLatin1Char('_'));
}

// One character, with both halves of a surrogate pair.
TextUnit CharacterAt(const QString& text, int offset)
{
    if (offset >= Size(text))
        return {offset, offset};
    const bool pair = text.at(offset).isHighSurrogate() && offset + 1 < Size(text) &&
                      text.at(offset + 1).isLowSurrogate();
    return {offset, offset + (pair ? 2 : 1)};
}

// The word the offset stands in or just after; none between words.
TextUnit WordAt(const QString& text, int offset)
{
    // In "12 apples", offset 2 is the space just after "12": the search steps back to 1 and gives
    // {0, 2}.
    int at = offset;
    if (!InWord(text, at)) {
        if (!InWord(text, at - 1))
            return {offset, offset};
        at -= 1;
    }
    int start = at;
    while (InWord(text, start - 1))
        --start;
    int end = at;
    while (InWord(text, end))
        ++end;
    return {start, end};
}

// The line the offset stands in; the line feed that ends it is not part of it.
TextUnit LineAt(const QString& text, int offset)
{
    // lastIndexOf takes a start of -1 as the last character, so offset 0 is handled apart. In
    // "ab\ncd", offset 2, the line feed itself, gives {0, 2}, and offset 3 gives {3, 5}.
    const int start =
        offset > 0 ? static_cast<int>(text.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1 : 0;
    const int feed = static_cast<int>(text.indexOf(QLatin1Char('\n'), offset));
    return {start, feed < 0 ? Size(text) : feed};
}

bool ByLines(QAccessible::TextBoundaryType type)
{
    return type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary ||
           type == QAccessible::SentenceBoundary;
}

} // namespace

TextUnit UnitAt(const QString& text, int offset, QAccessible::TextBoundaryType type)
{
    // An offset equal to the length is let through, as the place after the last character.
    if (offset < 0 || offset > Size(text))
        return {};
    switch (type) {
    case QAccessible::CharBoundary:
        return CharacterAt(text, offset);
    case QAccessible::WordBoundary:
        return WordAt(text, offset);
    case QAccessible::NoBoundary:
        return {0, Size(text)};
    default:
        return LineAt(text, offset);
    }
}

TextUnit UnitBefore(const QString& text, int offset, QAccessible::TextBoundaryType type)
{
    const TextUnit at = UnitAt(text, offset, type);
    // A start of 0 has nothing before it; -1 means UnitAt refused the offset.
    if (at.start <= 0 || type == QAccessible::NoBoundary)
        return {};
    if (type == QAccessible::CharBoundary) {
        const int back = at.start >= 2 && text.at(at.start - 1).isLowSurrogate() &&
                                 text.at(at.start - 2).isHighSurrogate()
                             ? 2
                             : 1;
        return {at.start - back, at.start};
    }
    // One before the start is the line feed that ends the previous line, and LineAt counts it to
    // that line.
    if (ByLines(type))
        return LineAt(text, at.start - 1);
    for (int q = at.start - 1; q >= 0; --q) {
        if (InWord(text, q))
            return WordAt(text, q);
    }
    return {};
}

TextUnit UnitAfter(const QString& text, int offset, QAccessible::TextBoundaryType type)
{
    const TextUnit at = UnitAt(text, offset, type);
    if (at.start < 0 || type == QAccessible::NoBoundary)
        return {};
    if (type == QAccessible::CharBoundary)
        return at.end < Size(text) ? CharacterAt(text, at.end) : TextUnit{};
    // The unit ends at its line feed, so the next line starts one further on. After a closing line
    // feed that line is empty: "ab\n" from offset 0 gives {3, 3}.
    if (ByLines(type))
        return at.end < Size(text) ? LineAt(text, at.end + 1) : TextUnit{};
    for (int q = std::max(at.end, offset); q < Size(text); ++q) {
        if (InWord(text, q))
            return WordAt(text, q);
    }
    return {};
}

} // namespace tumblepick
