#include "ForeignText.h"

namespace tumblepick {
namespace {

constexpr QChar FirstStrongIsolate(0x2068);
constexpr QChar PopDirectionalIsolate(0x2069);
constexpr QChar Replacement(0xFFFD);
constexpr QChar Ellipsis(0x2026);
constexpr QChar ZeroWidthSpace(0x200B);

// The longest run of characters shown without a place to break the line: a
// message box widens to hold its longest word, up to the whole screen.
constexpr int LongestUnbroken = 24;

// The characters that change the direction of what follows them: the
// embeddings and overrides (LRE ... RLO) and the isolates (LRI ... PDI).
// Inside a name, a stray PDI would end the isolate it is shown in.
bool IsDirectionControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

bool IsHidden(QChar c)
{
    return (c.category() == QChar::Other_Control && !c.isSpace()) || IsDirectionControl(c);
}

QString OneLine(const QString& text)
{
    QString line = text;
    for (QChar& c : line) {
        if (IsHidden(c))
            c = Replacement;
    }
    // Line breaks (CR, LF, NEL, U+2028, U+2029), tabs and runs of spaces.
    return line.simplified();
}

QString Cut(const QString& text, int length)
{
    if (text.size() <= length)
        return text;
    qsizetype end = length - 1;
    // Never half of a character outside the basic plane.
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end).trimmed() + Ellipsis;
}

QString Breakable(const QString& text)
{
    QString broken;
    broken.reserve(text.size() + text.size() / LongestUnbroken);
    int run = 0;
    for (const QChar c : text) {
        if (c.isSpace()) {
            run = 0;
        } else if (run >= LongestUnbroken && !c.isLowSurrogate()) {
            broken += ZeroWidthSpace;
            run = 0;
        }
        broken += c;
        ++run;
    }
    return broken;
}

bool IsPlainShellWord(const QString& word)
{
    for (const QChar c : word) {
        const char16_t u = c.unicode();
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
                           (u >= '0' && u <= '9') || QStringView(u"_-.,+@%/:=").contains(c);
        if (!plain)
            return false;
    }
    return true;
}

} // namespace

QString ForeignText(const QString& text, int length)
{
    const QString shown = Breakable(Cut(OneLine(text), length));
    if (shown.isEmpty())
        return shown;
    return FirstStrongIsolate + shown + PopDirectionalIsolate;
}

QString ForeignName(const QString& name)
{
    return QLatin1Char('"') + ForeignText(name, ShownNameLength) + QLatin1Char('"');
}

QString ThePrinter(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("the printer")
                          : QStringLiteral("the printer ") + ForeignName(name);
}

QString ShellWord(const QString& name)
{
    if (name.isEmpty() || name.size() > ShownNameLength)
        return QString();
    for (const QChar c : name) {
        // What a person cannot see, or would not paste as it is meant.
        if (IsHidden(c) || (c.isSpace() && c != QLatin1Char(' ')) ||
            c.category() == QChar::Other_Format)
            return QString();
    }
    if (IsPlainShellWord(name))
        return name;
    // In single quotes a shell reads nothing; a quote itself is closed,
    // escaped and opened again.
    QString quoted = name;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace tumblepick
