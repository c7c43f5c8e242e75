// What a printer later did with a sheet its queue took, told once: the
// printer service follows the job and the window only words its news.

#include "JobReports.h"
#include "MsgBox.h"
#include "frmLotto.h"

namespace tumblepick {

void frmLotto::JobNewsArrived(const JobNews& news)
{
    // The user has chosen to leave; a printer's later word does not hold
    // the program up for an OK.
    if (m_leaving)
        return;
    MsgBox(JobNewsText(news), WindowTitle, MsgBoxStyle::OkOnly + MsgBoxStyle::Exclamation, this);
}

} // namespace tumblepick
