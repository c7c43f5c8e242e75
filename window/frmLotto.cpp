// The window's construction as a list of steps; its start in the middle of
// the screen, kept there until the window system has framed it, and the
// theme's icon taken once the window is shown and active; and the mapping
// from a control's name to its widget or menu item, through which the run
// and the commands switch the controls.

#include "frmLotto.h"

#include "ClientArea.h"
#include "ClockGenerator.h"
#include "LabelArray.h"
#include "ProgramIcon.h"
#include "Screen.h"
#include "ScrollBar.h"
#include "TextBox.h"
#include "frmLottoHost.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tumblepick {

frmLotto::frmLotto(std::unique_ptr<SheetDestination> destination,
                   std::unique_ptr<Generator> generator, QWidget* parent)
    : QMainWindow(parent), m_scale(TwipScale::OfScreen(screen())),
      m_generator(generator ? std::move(generator) : std::make_unique<ClockGenerator>()),
      m_printer(std::make_unique<Printer>(std::move(destination))),
      m_host(std::make_unique<frmLottoHost>(*this))
{
    createWindow();
    createControls();
    createMenus();
    setUpTabOrder();
    connectHandlers();
    connectMenus();
    connectPrinter();
    Form_Load();
}

frmLotto::~frmLotto() = default;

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
    // Once the client area has been painted in the active window, and that
    // paint flushed (the zero timer runs after it), the desktop's icon theme
    // is read and its icon, if it has one, replaces the built-in one. Reading
    // takes several milliseconds; done at the first paint, it held up the
    // focus the window manager gives just after, and with it the focus frame.
    if (watched == m_client && event->type() == QEvent::Paint && isActiveWindow() &&
        !m_themeIconAsked) {
        m_themeIconAsked = true;
        m_client->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { setWindowIcon(ThemeProgramIcon(windowIcon())); });
    }
    return QMainWindow::eventFilter(watched, event);
}

QWidget* frmLotto::ControlWidget(Control control) const
{
    switch (control) {
    case Control::optBig:
        return m_optBig;
    case Control::opt6:
        return m_opt6;
    case Control::opt5:
        return m_opt5;
    case Control::optKeno:
        return m_optKeno;
    case Control::opt4:
        return m_opt4;
    case Control::opt3:
        return m_opt3;
    case Control::hsbHowMany:
        return m_hsbHowMany;
    case Control::cmdDoQuickPick:
        return m_cmdDoQuickPick;
    case Control::cmdPrint:
        return m_cmdPrint;
    case Control::cmdClear:
        return m_cmdClear;
    case Control::mnuPrintOn:
    case Control::mnuPrintOff:
        return nullptr;
    }
    return nullptr;
}

QAction* frmLotto::ControlAction(Control control) const
{
    switch (control) {
    case Control::mnuPrintOn:
        return m_mnuPrintOn;
    case Control::mnuPrintOff:
        return m_mnuPrintOff;
    default:
        return nullptr;
    }
}

void frmLotto::SetControlEnabled(Control control, bool enabled)
{
    if (QAction* action = ControlAction(control)) {
        action->setEnabled(enabled);
        return;
    }
    QWidget* widget = ControlWidget(control);
    if (widget == nullptr)
        return;
    // Qt would hand the focus of a control being disabled to the next one in
    // the tab order, which after a run is "E&xit": the next Enter would end
    // the program. The focus goes to the window itself instead, where Enter
    // presses only an enabled "Do &Quick Picks". The window's focus child is
    // asked, not hasFocus(), which is false while another window is active:
    // the focus child would still move on to "E&xit" and keep it once the
    // window is active again.
    if (!enabled && focusWidget() == widget)
        m_client->setFocus(Qt::OtherFocusReason);
    widget->setEnabled(enabled);
}

void frmLotto::SetMenuChecked(Control menuItem, bool checked)
{
    if (QAction* action = ControlAction(menuItem))
        action->setChecked(checked);
}

bool frmLotto::TakesInput(const QWidget& control) const
{
    return !m_leaving && control.isEnabled();
}

bool frmLotto::TakesInput(const QAction& menuItem) const
{
    return !m_leaving && menuItem.isEnabled();
}

bool frmLotto::IsSelected(Control option) const
{
    const auto* button = qobject_cast<const QRadioButton*>(ControlWidget(option));
    return button != nullptr && button->isChecked();
}

} // namespace tumblepick
