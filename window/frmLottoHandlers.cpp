// What the controls do: the handlers behind the option buttons, the count,
// the command buttons and the menu items, and the keys the window takes.
// Keno caps the count at 5 and any other game lifts the cap back to 20; the
// count box repeats the scroll bar. The run and the commands on its outcome
// are handed to the engine with the window as their host. The ways out are
// in frmLottoLeaving.cpp.

#include "Commands.h"
#include "GameKind.h"
#include "LabelArray.h"
#include "MsgBox.h"
#include "Notice.h"
#include "NumberText.h"
#include "QuickPickRun.h"
#include "ScrollBar.h"
#include "TextBox.h"
#include "frmLotto.h"
#include "frmLottoHost.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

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

const QString SetsCleared = QStringLiteral("The sets are cleared.");

QString AboutText()
{
    // The two paragraphs are parted by line feed, carriage return, line
    // feed, carriage return, in that order.
    const QString paragraphBreak = QString(QChar(10)) + QChar(13) + QChar(10) + QChar(13);
    return VersionLine + paragraphBreak + QStringLiteral("Lakemark Flag graphic Corel.");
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

void frmLotto::connectMenus()
{
    // A checkable QAction toggles its own mark before triggered() arrives; the
    // handlers then set both marks, so the outcome is theirs alone.
    connect(m_mnuPrintOff, &QAction::triggered, this, &frmLotto::mnuPrintOff_Click);
    connect(m_mnuPrintOn, &QAction::triggered, this, &frmLotto::mnuPrintOn_Click);
    connect(m_mnuExit, &QAction::triggered, this, &frmLotto::mnuExit_Click);
    connect(m_mnuAbout, &QAction::triggered, this, &frmLotto::mnuAbout_Click);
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

// The window's default and cancel buttons. Qt gives these roles to dialogs
// only, so the window takes the keys that reach it unhandled: Enter presses
// "Do &Quick Picks" while it is enabled, and Escape presses "E&xit". A
// command button with the focus takes Enter itself (it is auto-default).
//
// The count is no tab stop, so + and - (the main keys and the keypad's) move
// it from anywhere in the window, one step as an arrow click does, while it
// is enabled; no control here takes either key for itself.
void frmLotto::keyPressEvent(QKeyEvent* event)
{
    // + is a shifted key on many layouts, so Shift may come with either.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus) &&
        (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
        if (TakesInput(*m_hsbHowMany))
            m_hsbHowMany->triggerAction(event->key() == Qt::Key_Plus
                                            ? QAbstractSlider::SliderSingleStepAdd
                                            : QAbstractSlider::SliderSingleStepSub);
        event->accept();
        return;
    }
    if (modifiers != Qt::NoModifier) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_cmdDoQuickPick->isEnabled())
            m_cmdDoQuickPick->click();
        event->accept();
        return;
    case Qt::Key_Escape:
        if (m_cmdExit->isEnabled())
            m_cmdExit->click();
        event->accept();
        return;
    default:
        QMainWindow::keyPressEvent(event);
    }
}

void frmLotto::cmdDoQuickPick_Click()
{
    if (!TakesInput(*m_cmdDoQuickPick))
        return;
    // The sets appear together once the run has made them all.
    const LabelArray::ShownTogether together(*m_lblSet);
    QuickPickRun(*m_host, *m_generator);
    SayRunOutcome();
}

void frmLotto::SayRunOutcome()
{
    // Each label's description already says its game and set in words.
    QStringList sets;
    for (std::int16_t i = 0; i < m_maxID; ++i)
        sets << m_lblSet->Label(i)->accessibleDescription();
    m_notice->Say(sets.join(QStringLiteral("; ")) + QLatin1Char('.'), true);
}

void frmLotto::cmdClear_Click()
{
    if (!TakesInput(*m_cmdClear))
        return;
    ClearResults(*m_host, *m_lblSet, *m_printer);
    m_notice->Say(SetsCleared, true);
}

void frmLotto::cmdPrint_Click()
{
    if (!TakesInput(*m_cmdPrint))
        return;
    PrintResults(*m_host, *m_printer);
    ShowHandOverBusy();
}

void frmLotto::ShowHandOverBusy()
{
    // Set on the window, the pointer shows busy over every control of it and
    // over its menus, which still take input.
    if (m_printer->IsHandingOver())
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void frmLotto::mnuPrintOn_Click()
{
    if (!TakesInput(*m_mnuPrintOn))
        return;
    SwitchPrintingOn(*m_host);
}

void frmLotto::mnuPrintOff_Click()
{
    if (!TakesInput(*m_mnuPrintOff))
        return;
    SwitchPrintingOff(*m_host, *m_printer);
}

void frmLotto::mnuAbout_Click()
{
    // Chosen right behind a way out, the box would open over a program that
    // is ending.
    if (!TakesInput(*m_mnuAbout))
        return;
    MsgBox(AboutText(), AboutTitle, MsgBoxStyle::Information, this);
}

} // namespace tumblepick
