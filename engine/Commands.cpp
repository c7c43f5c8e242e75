// "&Clear", "&Print" and the printing switch, each as a fixed order of steps.

#include "Commands.h"

#include "ResultLabelSizes.h"

namespace tumblepick {

namespace {

// Removes the labels a run created, highest index first, and brings MaxID
// back to 0. Element 0 is the window's own and stays.
void RemoveCreatedLabels(CommandHost& host, ClearableLabels& labels)
{
    while (host.MaxID() > 0) {
        host.SetMaxID(static_cast<std::int16_t>(host.MaxID() - 1));
        if (host.MaxID() == 0)
            break;
        labels.Remove(host.MaxID());
    }
}

} // namespace

void ClearResults(CommandHost& host, ClearableLabels& labels, PendingSheet& sheet)
{
    // A sheet not sent with "&Print" is thrown away before anything else.
    sheet.KillDoc();
    host.SetEnabled(Control::cmdPrint, false);
    host.SetEnabled(Control::cmdClear, false);

    RemoveCreatedLabels(host, labels);

    // Caption and spoken description alike, so that a screen reader does not
    // go on announcing a set that is gone.
    labels.Empty(0);
    labels.SetVisible(0, false);

    for (const Control control : LockedDuringResults)
        host.SetEnabled(control, true);

    // Only a Keno run changes element 0's size; any other size is left alone.
    // The label layer keeps sizes in whole twips, so the exact comparisons
    // recognise the Keno size at any screen resolution.
    if (labels.Width(0) == KenoLabelWidth)
        labels.SetWidth(0, OrdinaryLabelWidth);
    if (labels.Height(0) == KenoLabelHeight)
        labels.SetHeight(0, OrdinaryLabelHeight);
}

void PrintResults(CommandHost& host, PendingSheet& sheet)
{
    // "&Clear" is off while the sheet is handed to the printer service. The
    // service sends a copy of it, so a "&Clear" pressed once the hand-over is
    // under way discards only what is still pending, never the sheet on its way.
    host.SetEnabled(Control::cmdClear, false);
    sheet.EndDoc();
    host.SetEnabled(Control::cmdClear, true);
}

void SwitchPrintingOn(CommandHost& host)
{
    host.SetChecked(Control::mnuPrintOff, false);
    host.SetChecked(Control::mnuPrintOn, true);
}

void SwitchPrintingOff(CommandHost& host, PendingSheet& sheet)
{
    sheet.KillDoc();
    host.SetChecked(Control::mnuPrintOn, false);
    host.SetChecked(Control::mnuPrintOff, true);
}

} // namespace tumblepick
