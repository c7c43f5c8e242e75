#pragma once
// The window's controls as the commands see them, held in memory: enabled
// states, check marks and MaxID, with a log of every change in the order it
// was made. It can watch a Printer and note whether a document was still
// pending when the first control was touched, which shows whether a command
// discarded the sheet before doing anything else.

#include "Commands.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace tumblepick::test {

inline QString ControlName(Control control)
{
    switch (control) {
    case Control::optBig:
        return QStringLiteral("optBig");
    case Control::opt6:
        return QStringLiteral("opt6");
    case Control::opt5:
        return QStringLiteral("opt5");
    case Control::optKeno:
        return QStringLiteral("optKeno");
    case Control::opt4:
        return QStringLiteral("opt4");
    case Control::opt3:
        return QStringLiteral("opt3");
    case Control::hsbHowMany:
        return QStringLiteral("hsbHowMany");
    case Control::mnuPrintOn:
        return QStringLiteral("mnuPrintOn");
    case Control::mnuPrintOff:
        return QStringLiteral("mnuPrintOff");
    case Control::cmdDoQuickPick:
        return QStringLiteral("cmdDoQuickPick");
    case Control::cmdPrint:
        return QStringLiteral("cmdPrint");
    case Control::cmdClear:
        return QStringLiteral("cmdClear");
    }
    return QStringLiteral("?");
}

class FakeCommandHost : public CommandHost
{
public:
    void SetEnabled(Control control, bool enabled) override
    {
        Touch();
        enabledState[control] = enabled;
        log << (enabled ? QStringLiteral("enable ") : QStringLiteral("disable ")) +
                   ControlName(control);
    }
    void SetChecked(Control menuItem, bool checked) override
    {
        Touch();
        checkedState[menuItem] = checked;
        log << (checked ? QStringLiteral("check ") : QStringLiteral("uncheck ")) +
                   ControlName(menuItem);
    }
    std::int16_t MaxID() const override
    {
        Touch();
        return maxID;
    }
    void SetMaxID(std::int16_t value) override
    {
        Touch();
        maxID = value;
        log << QStringLiteral("MaxID %1").arg(value);
    }

    // The window as a run leaves it: the run's controls locked, "&Clear"
    // enabled and "&Print" enabled exactly when printing is on.
    void ShowingResults(std::int16_t sets, bool printingOn)
    {
        for (const Control control : LockedDuringResults)
            enabledState[control] = false;
        enabledState[Control::cmdClear] = true;
        enabledState[Control::cmdPrint] = printingOn;
        checkedState[Control::mnuPrintOn] = printingOn;
        checkedState[Control::mnuPrintOff] = !printingOn;
        maxID = sets;
    }

    void Watch(const Printer& printer) { watched = &printer; }

    QMap<Control, bool> enabledState;
    QMap<Control, bool> checkedState;
    std::int16_t maxID = 0;
    QStringList log;
    // Whether the watched printer still held a document at the first call.
    mutable std::optional<bool> pendingAtFirstCall;

private:
    void Touch() const
    {
        if (watched && !pendingAtFirstCall)
            pendingAtFirstCall = watched->HasPendingDocument();
    }

    const Printer* watched = nullptr;
};

} // namespace tumblepick::test
