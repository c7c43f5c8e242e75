// The run's and the commands' way into the window.

#include "frmLottoHost.h"

#include "Captions.h"
#include "LabelArray.h"
#include "PickSheet.h"
#include "ResultLabels.h"
#include "ScrollBar.h"
#include "frmLotto.h"

#include <QAction>

namespace tumblepick {

void frmLottoHost::SetEnabled(Control control, bool enabled)
{
    m_window.SetControlEnabled(control, enabled);
}

std::int16_t frmLottoHost::MaxID() const
{
    return m_window.MaxID();
}

void frmLottoHost::SetMaxID(std::int16_t value)
{
    m_window.SetMaxID(value);
}

std::int16_t frmLottoHost::HowMany() const
{
    return m_window.m_hsbHowMany->Value();
}

bool frmLottoHost::IsSelected(Control option) const
{
    return m_window.IsSelected(option);
}

bool frmLottoHost::PrintingOn() const
{
    // Read from the check mark each time: the menu item is the switch.
    return m_window.m_mnuPrintOn->isChecked();
}

void frmLottoHost::ShowSet(std::int16_t index, GameKind game, const Set& numbers,
                           std::int16_t setCount)
{
    tumblepick::ShowSet(m_window.lblSet(), index, game, numbers);
    // A screen reader says the set in words; the label's name stays its caption.
    const auto setNumber = static_cast<std::int16_t>(index + 1);
    m_window.lblSet().SetDescription(index, SpokenSet(game, setNumber, setCount, numbers));
}

void frmLottoHost::PrintHeader()
{
    tumblepick::PrintHeader(m_window.printer().Document());
}

void frmLottoHost::PrintSet(GameKind game, std::int16_t setNumber, const Set& numbers)
{
    tumblepick::PrintSet(m_window.printer().Document(), game, setNumber, numbers);
}

void frmLottoHost::SetChecked(Control menuItem, bool checked)
{
    m_window.SetMenuChecked(menuItem, checked);
}

} // namespace tumblepick
