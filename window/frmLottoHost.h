#pragma once
// What the quick-pick run and the commands see of frmLotto: the count, the
// selected game, the printing switch, the enabled states and check marks,
// MaxID, and the result labels and pick sheet a run fills. It owns nothing;
// each call goes straight to the window's controls, its label array or its
// printer; it is a friend of the window, and reads and switches nothing
// else of it.

#include "Commands.h"
#include "QuickPickRun.h"

namespace tumblepick {

class frmLotto;

class frmLottoHost final : public RunHost, public CommandHost
{
public:
    explicit frmLottoHost(frmLotto& window) : m_window(window) {}

    // ControlHost, shared by the run and the commands.
    void SetEnabled(Control control, bool enabled) override;
    std::int16_t MaxID() const override;
    void SetMaxID(std::int16_t value) override;

    // RunHost
    std::int16_t HowMany() const override;
    bool IsSelected(Control option) const override;
    bool PrintingOn() const override;
    void ShowSet(std::int16_t index, GameKind game, const Set& numbers,
                 std::int16_t setCount) override;
    void PrintHeader() override;
    void PrintSet(GameKind game, std::int16_t setNumber, const Set& numbers) override;

    // CommandHost
    void SetChecked(Control menuItem, bool checked) override;

private:
    frmLotto& m_window;
};

} // namespace tumblepick
