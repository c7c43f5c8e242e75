#include "NumberText.h"

namespace tumblepick {

QString NumberText(int n)
{
    // The leading space is where a sign would stand; every number shown or
    // printed is non-negative, so it is always a space.
    return QLatin1Char(' ') + QString::number(n);
}

} // namespace tumblepick
