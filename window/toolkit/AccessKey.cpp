/*
 * Drops each marking ampersand and keeps the character after it: "&Clear" gives "Clear", "A && B"
 * gives "A & B".
 */
#include "AccessKey.h"

namespace tumblepick {

QString ShownCaption(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

} // namespace tumblepick
