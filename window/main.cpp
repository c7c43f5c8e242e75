// Starts the program: the command line, the display, the application and
// the one window.

#include "ApplicationIdentity.h"
#include "CommandLine.h"
#include "DisplayCheck.h"
#include "FontConfigWarmUp.h"
#include "GlyphsAhead.h"
#include "PackagedFonts.h"
#include "ProgramDestination.h"
#include "ProgramStyle.h"
#include "frmLotto.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = tumblepick::HandleCommandLine(argc, argv))
        return *status;
    if (!tumblepick::StartDisplayCheck(argc, argv))
        return tumblepick::NoDisplayStatus;
    // Qt's own start is mostly talk with the display; the font configuration
    // is read beside it.
    tumblepick::FontConfigWarmUp fontConfig;

    QApplication application(argc, argv);
    tumblepick::EndDisplayCheck();
    tumblepick::SetApplicationIdentity();
    tumblepick::UseProgramStyle();
    fontConfig.Wait();
    tumblepick::LoadPackagedFonts();

    tumblepick::frmLotto window(tumblepick::ProgramDestination());
    window.show();
    tumblepick::DrawGlyphsWhileMapped(window);
    return QApplication::exec();
}
