#include "ProgramDestination.h"

#include "ModuleDestination.h"

#include <QCoreApplication>

namespace tumblepick {

std::unique_ptr<SheetDestination> ProgramDestination()
{
    // The module's place relative to the program's own folder, as installed
    // and as built alike.
    const QString module = QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QStringLiteral(TUMBLEPICK_CUPS_MODULE);
    return std::make_unique<ModuleDestination>(module, "tumblepick_cups_destination");
}

} // namespace tumblepick
