#pragma once
// Every number shown or printed goes through NumberText: its decimal digits
// preceded by one space.

#include <QString>

namespace tumblepick {

QString NumberText(int n);

} // namespace tumblepick
