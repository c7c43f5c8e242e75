// Starts the program: the command line, the display, the application and
// the one window.

#include "ApplicationIdentity.h"
#include "CommandLine.h"
#include "DisplayCheck.h"
#include "EndSignals.h"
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
    // Taken from here on, so that a signal during the start is not lost:
    // it is acted on once the window is up.
    tumblepick::EndSignals endSignals;
    tumblepick::SetApplicationIdentity();
    tumblepick::UseProgramStyle();
    fontConfig.Wait();
    tumblepick::LoadPackagedFonts();

    tumblepick::frmLotto window(tumblepick::ProgramDestination());
    // A session that ends, or Ctrl+C in a terminal, leaves as Exit does; a
    // sheet on its way is waited for only briefly, and a job it left half
    // made is withdrawn as the printer goes with the window.
    QObject::connect(&endSignals, &tumblepick::EndSignals::EndAsked, &window,
                     &tumblepick::frmLotto::LeaveOnSignal);
    window.show();
    tumblepick::DrawGlyphsWhileMapped(window);
    return QApplication::exec();
}
