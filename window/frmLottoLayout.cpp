// Builds the window, its fifteen controls with their places, sizes,
// captions, colours and start states, and its menu bar: "Tumblepick" with the
// printing switch and "E&xit", and "Help" with the About box (no menu item
// has a shortcut key). Places and sizes are in twips from the top left corner
// of the client area.

#include "AccessKey.h"
#include "Buttons.h"
#include "CheckableMenuItems.h"
#include "ClientArea.h"
#include "GameKind.h"
#include "LabelArray.h"
#include "Notice.h"
#include "OptionGroup.h"
#include "ProgramIcon.h"
#include "ResultLabelSizes.h"
#include "ScrollBar.h"
#include "TextBox.h"
#include "WindowFont.h"
#include "frmLotto.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace tumblepick {

namespace {

constexpr int ClientWidth = 9480;
constexpr int ClientHeight = 6180;

const QColor White{255, 255, 255};
const QColor Black{0, 0, 0};
const QColor Red{255, 0, 0};
const QColor Blue{0, 0, 255};
const QColor DisabledText{192, 192, 192};

// A control's colours, the same in every state.
void SetColours(QWidget& widget, QPalette::ColorRole background, QPalette::ColorRole text,
                const QColor& backgroundColour, const QColor& textColour)
{
    QPalette palette = widget.palette();
    palette.setColor(background, backgroundColour);
    palette.setColor(text, textColour);
    widget.setPalette(palette);
}

// While a run's results are shown the game buttons are disabled; their
// white text turns grey so that the lock can be seen.
void DimWhenDisabled(QWidget& widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, DisabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, DisabledText);
    widget.setPalette(palette);
}

void SetUpLabel(QLabel& label, const QColor& textColour, Qt::Alignment alignment)
{
    SetColours(label, QPalette::Window, QPalette::WindowText, White, textColour);
    // Disabled labels keep their colours, so the text stays readable; the
    // etched shadow some styles draw under disabled text falls on white.
    QPalette palette = label.palette();
    palette.setColor(QPalette::Light, White);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    label.setFrameStyle(QFrame::Box | QFrame::Plain);
    label.setLineWidth(1);
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(alignment);
    label.setFocusPolicy(Qt::NoFocus);
    label.setAccessibleName(label.text());
}

} // namespace

void frmLotto::createWindow()
{
    setWindowTitle(WindowTitle);
    // The built-in icon now; the theme's, which takes several milliseconds
    // to look up, once the window is up and active (eventFilter).
    setWindowIcon(BuiltInProgramIcon());
    // A fixed single border: a title bar with the system menu, minimise and
    // close box, and a size the user cannot change.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_client = new ClientArea(PaletteBitmap::FromResource(QStringLiteral(":/flag.bmp")), this);
    setObjectName(QStringLiteral("frmLotto"));
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(m_scale.ToPixels(0, 0, ClientWidth, ClientHeight).size());
    // The window's font is set on the client area, where every control
    // stands; the menu bar keeps the desktop's menu font.
    m_client->setFont(WindowFont());
    setCentralWidget(m_client);
    // After a run and after "&Clear" the focus may rest on the client area,
    // where Enter does nothing; a screen reader then names it.
    m_client->setAccessibleName(QStringLiteral("Quick picks"));
    m_notice = new Notice(*this);
    // "Printing Off" and "Printing On" are told to a reader as check boxes.
    InstallCheckableMenuItems();
    m_client->installEventFilter(this);
}

void frmLotto::createControls()
{
    createHeadings();
    createOptionButtons();
    createCountControls();
    createResultLabel();
    createCommandButtons();
}

void frmLotto::createHeadings()
{
    m_lblWhatType = new QLabel(QStringLiteral("What Type Quick Pick?"), m_client);
    m_lblWhatType->setObjectName(QStringLiteral("lblWhatType"));
    SetUpLabel(*m_lblWhatType, Red, Qt::AlignCenter);
    PlaceInTwips(*m_lblWhatType, m_scale, 240, 120, 2535, 375);
    m_lblWhatType->setEnabled(false);

    m_lblHowMany = new QLabel(QStringLiteral("How Many Games?"), m_client);
    m_lblHowMany->setObjectName(QStringLiteral("lblHowMany"));
    SetUpLabel(*m_lblHowMany, Red, Qt::AlignCenter);
    PlaceInTwips(*m_lblHowMany, m_scale, 4920, 120, 2055, 375);
    m_lblHowMany->setEnabled(false);
}

void frmLotto::createOptionButtons()
{
    struct Option
    {
        QRadioButton** button;
        const char* name;
        const char* caption;
        int top;
        int width;
    };
    // One group: they share the client area as their parent, so Qt's
    // auto-exclusive buttons clear each other.
    const Option options[] = {
        {&m_optBig, "optBig", "The Big Game", 720, 2055},
        {&m_opt6, "opt6", "&Lotto", 1320, 1935},
        {&m_opt5, "opt5", "Cash &5", 1920, 1935},
        {&m_optKeno, "optKeno", "&Keno", 2520, 2055},
        {&m_opt4, "opt4", "Pick &4", 3120, 2055},
        {&m_opt3, "opt3", "Pick &3", 3720, 1935},
    };
    // A screen reader hears the six as one choice, the game, and counts them
    // from the top: Keno is the fourth of six.
    auto* games = new OptionGroup(QStringLiteral("Game"), *m_client);
    for (const Option& option : options) {
        auto* button = new OptionButton(QString::fromLatin1(option.caption), m_client);
        games->Add(*button);
        button->setObjectName(QString::fromLatin1(option.name));
        // A button fills its background with the Button role and may draw its
        // text with either text role, so both pairs carry the colours.
        SetColours(*button, QPalette::Window, QPalette::WindowText, Blue, White);
        SetColours(*button, QPalette::Button, QPalette::ButtonText, Blue, White);
        DimWhenDisabled(*button);
        button->setAutoFillBackground(true);
        // No tab stop: Tab passes the option buttons by; a click still
        // gives one the focus, where the arrow keys move the choice.
        button->setFocusPolicy(Qt::ClickFocus);
        button->setAccessibleName(ShownCaption(button->text()));
        PlaceInTwips(*button, m_scale, 240, option.top, option.width, 375);
        *option.button = button;
    }
    m_opt6->setChecked(true);
}

void frmLotto::createCountControls()
{
    m_txtHowMany = new TextBox(m_client);
    m_txtHowMany->setObjectName(QStringLiteral("txtHowMany"));
    SetColours(*m_txtHowMany, QPalette::Base, QPalette::Text, White, Black);
    m_txtHowMany->setAccessibleName(QStringLiteral("Number of games"));
    PlaceInTwips(*m_txtHowMany, m_scale, 7200, 120, 495, 360);
    // The box starts with the digit 1, a carriage return and a line feed.
    m_txtHowMany->SetText(QStringLiteral("1\r\n"));

    m_hsbHowMany = new ScrollBar(m_client);
    m_hsbHowMany->setObjectName(QStringLiteral("hsbHowMany"));
    // Lotto is selected at the start, so the count takes its limit.
    m_hsbHowMany->setRange(1, RuleOf(GameKind::Lotto).maxSets);
    m_hsbHowMany->setValue(1);
    m_hsbHowMany->setFocusPolicy(Qt::ClickFocus);
    m_hsbHowMany->setAccessibleName(QStringLiteral("How Many Games?"));
    m_hsbHowMany->setAccessibleDescription(QStringLiteral(
        "The + and - keys raise and lower the count by one anywhere in the window."));
    PlaceInTwips(*m_hsbHowMany, m_scale, 4920, 600, 2775, 255);
}

void frmLotto::createResultLabel()
{
    m_lblSet = std::make_unique<LabelArray>(*m_client, m_scale);
    QLabel& first = *m_lblSet->Label(0);
    SetUpLabel(first, Black, Qt::AlignLeft | Qt::AlignVCenter);
    first.setIndent(3);
    first.setEnabled(false);
    m_lblSet->SetLeft(0, FirstLabelLeft);
    m_lblSet->SetTop(0, FirstLabelTop);
    m_lblSet->SetWidth(0, OrdinaryLabelWidth);
    m_lblSet->SetHeight(0, OrdinaryLabelHeight);
    m_lblSet->SetVisible(0, false);
}

void frmLotto::createCommandButtons()
{
    struct Command
    {
        QPushButton** button;
        const char* name;
        const char* caption;
        int left;
        int top;
        int width;
        bool enabled;
    };
    const Command commands[] = {
        {&m_cmdDoQuickPick, "cmdDoQuickPick", "Do &Quick Picks", 480, 4320, 1695, true},
        {&m_cmdPrint, "cmdPrint", "&Print", 480, 4920, 1695, false},
        {&m_cmdClear, "cmdClear", "&Clear", 120, 5520, 1095, false},
        {&m_cmdExit, "cmdExit", "E&xit", 1440, 5520, 1095, true},
    };
    for (const Command& command : commands) {
        auto* button = new CommandButton(QString::fromLatin1(command.caption), m_client);
        button->setObjectName(QString::fromLatin1(command.name));
        // Enter presses the command button that has the focus.
        button->setAutoDefault(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAccessibleName(ShownCaption(button->text()));
        button->setEnabled(command.enabled);
        PlaceInTwips(*button, m_scale, command.left, command.top, command.width, 495);
        *command.button = button;
    }
    // Drawn as the window's default button; keyPressEvent makes Enter press it.
    m_cmdDoQuickPick->setDefault(true);
}

void frmLotto::createMenus()
{
    // The menu bar stays in the window, so the client area below it keeps
    // its size whatever the desktop does with menus. Said before the bar is
    // made, so that the bar is never the desktop's and does not ask the
    // session bus whether the desktop shows menus of its own, a round trip
    // at every start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);

    m_mnuTumblepick = menuBar()->addMenu(QStringLiteral("Tumblepick"));
    m_mnuTumblepick->setObjectName(QStringLiteral("mnuTumblepick"));

    m_mnuPrintOptions = m_mnuTumblepick->addMenu(QStringLiteral("Printing Options"));
    m_mnuPrintOptions->setObjectName(QStringLiteral("mnuPrintOptions"));
    // Both items carry a check mark of their own; the handlers set both, so
    // exactly one is checked. Printing starts switched off.
    m_mnuPrintOff = m_mnuPrintOptions->addAction(QStringLiteral("Printing Off"));
    m_mnuPrintOff->setObjectName(QStringLiteral("mnuPrintOff"));
    m_mnuPrintOff->setCheckable(true);
    m_mnuPrintOff->setChecked(true);
    m_mnuPrintOn = m_mnuPrintOptions->addAction(QStringLiteral("Printing On"));
    m_mnuPrintOn->setObjectName(QStringLiteral("mnuPrintOn"));
    m_mnuPrintOn->setCheckable(true);
    m_mnuPrintOn->setChecked(false);

    m_mnuSeparator = m_mnuTumblepick->addSeparator();
    m_mnuSeparator->setObjectName(QStringLiteral("mnuSeparator"));

    m_mnuExit = m_mnuTumblepick->addAction(QStringLiteral("E&xit"));
    m_mnuExit->setObjectName(QStringLiteral("mnuExit"));

    m_mnuHelp = menuBar()->addMenu(QStringLiteral("Help"));
    m_mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    m_mnuAbout = m_mnuHelp->addAction(QStringLiteral("&About Tumblepick"));
    m_mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
}

void frmLotto::setUpTabOrder()
{
    // The tab indexes 0 to 14. Only the command buttons are tab stops, so Tab
    // moves among the enabled ones in the order Do Quick Picks, Print, Clear,
    // Exit.
    QWidget* const order[] = {
        m_opt6,        m_optBig,         m_opt5,       m_optKeno,          m_opt4,
        m_opt3,        m_cmdDoQuickPick, m_cmdPrint,   m_cmdClear,         m_cmdExit,
        m_lblWhatType, m_lblHowMany,     m_txtHowMany, m_lblSet->Label(0), m_hsbHowMany,
    };
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace tumblepick
