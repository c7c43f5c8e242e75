// The texts a set is shown and spoken with: the label's caption, the words a
// screen reader says for it and the game's name.

#include "Captions.h"

#include "NumberText.h"

#include <cstddef>

namespace tumblepick {

namespace {

// The Keno label breaks after the eleventh number; the break is a line feed
// followed by a carriage return, then one space, so the second row begins
// with two spaces like the gap between two numbers.
constexpr std::size_t KenoRowLength = 11;
// The Big Game's sixth number is its B number.
constexpr std::size_t BigGameBNumber = 5;

QString SeparatorBefore(GameKind game, std::size_t position)
{
    if (game == GameKind::BigGame && position == BigGameBNumber)
        return QStringLiteral("  B ");
    if (game == GameKind::Keno && position == KenoRowLength)
        return QString(QChar(10)) + QChar(13) + QLatin1Char(' ');
    return QStringLiteral("  - ");
}

} // namespace

QString SetCaption(GameKind game, const Set& numbers)
{
    QString caption;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            caption += SeparatorBefore(game, i);
        caption += NumberText(numbers[i]);
    }
    return caption;
}

QString SpokenSet(GameKind game, std::int16_t setNumber, std::int16_t setCount, const Set& numbers)
{
    QString spoken = GameName(game) + QStringLiteral(", set ") + QString::number(setNumber);
    if (setCount > 1)
        spoken += QStringLiteral(" of ") + QString::number(setCount);
    spoken += QLatin1Char(':');
    // Each number, and each Pick digit, is read on its own, separated by
    // commas so the reader pauses between them.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        spoken += i == 0 ? QStringLiteral(" ") : QStringLiteral(", ");
        if (game == GameKind::BigGame && i == BigGameBNumber)
            spoken += QStringLiteral("B number ");
        spoken += QString::number(numbers[i]);
    }
    return spoken;
}

QString GameName(GameKind game)
{
    switch (game) {
    case GameKind::BigGame:
        return QStringLiteral("The Big Game");
    case GameKind::Lotto:
        return QStringLiteral("Lotto");
    case GameKind::Cash5:
        return QStringLiteral("Cash 5");
    case GameKind::Keno:
        return QStringLiteral("Keno");
    case GameKind::Pick4:
        return QStringLiteral("Pick 4");
    case GameKind::Pick3:
        return QStringLiteral("Pick 3");
    }
    return QString();
}

} // namespace tumblepick
