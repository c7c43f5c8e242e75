// Game selection and count: Keno caps the count at 5 and any other game lifts
// the cap back to 20, the count box repeats the scroll bar, and the window
// starts in the middle of the screen and takes the theme's icon once shown.

#include "ClientArea.h"
#include "GameKind.h"
#include "NumberText.h"
#include "ProgramIcon.h"
#include "Screen.h"
#include "ScrollBar.h"
#include "TextBox.h"
#include "frmLotto.h"

#include <QEvent>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tumblepick {

namespace {

// The count's two limits, as the games' rules give them: two columns of ten
// labels, or five Keno labels. The five other games share the first.
constexpr std::int16_t OrdinaryMaximum = RuleOf(GameKind::Lotto).maxSets;
constexpr std::int16_t KenoMaximum = RuleOf(GameKind::Keno).maxSets;
static_assert(RuleOf(GameKind::BigGame).maxSets == OrdinaryMaximum &&
              RuleOf(GameKind::Cash5).maxSets == OrdinaryMaximum &&
              RuleOf(GameKind::Pick4).maxSets == OrdinaryMaximum &&
              RuleOf(GameKind::Pick3).maxSets == OrdinaryMaximum);

// Every game but Keno: undo Keno's lower limit, if it is set.
void RaiseToOrdinaryMaximum(ScrollBar& count)
{
    if (count.Maximum() == KenoMaximum)
        count.SetMaximum(OrdinaryMaximum);
}

} // namespace

void frmLotto::connectHandlers()
{
    // An option button's handler runs when it becomes the selected one, by
    // the mouse, its access key or the arrow keys.
    const std::pair<QRadioButton*, void (frmLotto::*)()> options[] = {
        {m_optBig, &frmLotto::optBig_Click}, {m_opt6, &frmLotto::opt6_Click},
        {m_opt5, &frmLotto::opt5_Click},     {m_optKeno, &frmLotto::optKeno_Click},
        {m_opt4, &frmLotto::opt4_Click},     {m_opt3, &frmLotto::opt3_Click},
    };
    for (const auto& option : options) {
        const auto handler = option.second;
        connect(option.first, &QAbstractButton::toggled, this, [this, handler](bool selected) {
            if (selected)
                (this->*handler)();
        });
    }
    connect(m_hsbHowMany, &ScrollBar::Change, this, &frmLotto::hsbHowMany_Change);
    connect(m_hsbHowMany, &ScrollBar::Scroll, this, &frmLotto::hsbHowMany_Scroll);

    connect(m_cmdDoQuickPick, &QPushButton::clicked, this, &frmLotto::cmdDoQuickPick_Click);
    connect(m_cmdPrint, &QPushButton::clicked, this, &frmLotto::cmdPrint_Click);
    connect(m_cmdClear, &QPushButton::clicked, this, &frmLotto::cmdClear_Click);
    connect(m_cmdExit, &QPushButton::clicked, this, &frmLotto::cmdExit_Click);
}

void frmLotto::optBig_Click()
{
    if (!TakesInput(*m_optBig))
        return;
    RaiseToOrdinaryMaximum(*m_hsbHowMany);
}

void frmLotto::opt6_Click()
{
    if (!TakesInput(*m_opt6))
        return;
    RaiseToOrdinaryMaximum(*m_hsbHowMany);
}

void frmLotto::opt5_Click()
{
    if (!TakesInput(*m_opt5))
        return;
    RaiseToOrdinaryMaximum(*m_hsbHowMany);
}

void frmLotto::optKeno_Click()
{
    if (!TakesInput(*m_optKeno))
        return;
    // Lowering the maximum below the count pulls the count down with it, and
    // the scroll bar reports that change.
    if (m_hsbHowMany->Maximum() == OrdinaryMaximum)
        m_hsbHowMany->SetMaximum(KenoMaximum);
}

void frmLotto::opt4_Click()
{
    if (!TakesInput(*m_opt4))
        return;
    RaiseToOrdinaryMaximum(*m_hsbHowMany);
}

void frmLotto::opt3_Click()
{
    if (!TakesInput(*m_opt3))
        return;
    RaiseToOrdinaryMaximum(*m_hsbHowMany);
}

void frmLotto::hsbHowMany_Change()
{
    m_txtHowMany->SetText(NumberText(m_hsbHowMany->Value()));
}

void frmLotto::hsbHowMany_Scroll()
{
    // A thumb drag is echoed exactly as a change is.
    hsbHowMany_Change();
}

void frmLotto::Form_Load()
{
    // The size is fixed by the layout; have it worked out before measuring.
    if (layout() != nullptr)
        layout()->activate();
    m_centredOuterSize = OuterSizeTwips(*this);
    MoveOuterTwips(*this, CentredTopLeft(ScreenSizeTwips(*this), m_centredOuterSize));
    // The frame is not known before the window system has shown the window.
    m_keepCentred = true;
}

void frmLotto::KeepCentredUntilSeen()
{
    if (!m_keepCentred || !isVisible())
        return;
    const QSizeF outer = OuterSizeTwips(*this);
    if (outer != m_centredOuterSize) {
        m_centredOuterSize = outer;
        MoveOuterTwips(*this, CentredTopLeft(ScreenSizeTwips(*this), outer));
    }
    // Once the frame is part of the outer size the centring is final; from
    // then on the window stays wherever the user puts it.
    if (frameGeometry().size() != geometry().size())
        m_keepCentred = false;
}

bool frmLotto::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        KeepCentredUntilSeen();
        break;
    default:
        break;
    }
    return handled;
}

bool frmLotto::eventFilter(QObject* watched, QEvent* event)
{
    // The first paint of the client area is the window's first picture; once
    // it has been flushed to the screen (the zero timer runs after that), the
    // desktop's icon theme is read and its icon, if it has one, replaces the
    // built-in one; otherwise the window keeps the built-in icon it has.
    if (watched == m_client && event->type() == QEvent::Paint && !m_themeIconAsked) {
        m_themeIconAsked = true;
        m_client->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { setWindowIcon(ThemeProgramIcon(windowIcon())); });
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tumblepick
