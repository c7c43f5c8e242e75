#pragma once
// The pick sheet a run writes, as the commands see it: it can be sent to the
// printer or thrown away, and either does nothing when no sheet is pending.
// The printer service implements it; what the sheet holds and how it travels
// are not the commands' concern.

namespace tumblepick {

class PendingSheet
{
public:
    virtual ~PendingSheet() = default;
    virtual void EndDoc() = 0;  // send the pending sheet
    virtual void KillDoc() = 0; // discard it; nothing of it is printed
};

} // namespace tumblepick
