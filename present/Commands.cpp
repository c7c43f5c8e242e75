// "&Clear", "&Print" and the printing switch, each as a fixed order of steps.

#include "Commands.h"

namespace tumblepick {

namespace {

// Removes the labels a run created, highest index first, and brings MaxID
// back to 0. Element 0 is the window's own and stays.
void RemoveCreatedLabels(CommandHost& host, LabelArrayOps& labels)
{
    while (host.MaxID() > 0) {
        host.SetMaxID(static_cast<std::int16_t>(host.MaxID() - 1));
        if (host.MaxID() == 0)
            break;
        labels.Remove(host.MaxID());
    }
}

} // namespace

void ClearResults(CommandHost& host, LabelArrayOps& labels, Printer& printer)
{
    // A sheet not sent with "&Print" is thrown away before anything else.
    printer.KillDoc();
    host.SetEnabled(Control::cmdPrint, false);
    host.SetEnabled(Control::cmdClear, false);

    RemoveCreatedLabels(host, labels);

    labels.SetText(0, QString());
    // The screen reader must not go on announcing a set that is gone.
    labels.SetDescription(0, QString());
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

void PrintResults(CommandHost& host, Printer& printer)
{
    // "&Clear" is off while the sheet is handed to the printer service. The
    // service sends a copy of it, so a "&Clear" pressed once the hand-over is
    // under way discards only what is still pending, never the sheet on its way.
    host.SetEnabled(Control::cmdClear, false);
    printer.EndDoc();
    host.SetEnabled(Control::cmdClear, true);
}

void SwitchPrintingOn(CommandHost& host)
{
    host.SetChecked(Control::mnuPrintOff, false);
    host.SetChecked(Control::mnuPrintOn, true);
}

void SwitchPrintingOff(CommandHost& host, Printer& printer)
{
    printer.KillDoc();
    host.SetChecked(Control::mnuPrintOn, false);
    host.SetChecked(Control::mnuPrintOff, true);
}

} // namespace tumblepick
