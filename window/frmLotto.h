#pragma once
// frmLotto, the program's one window: its controls, picture and menus, and
// the handlers behind them. It owns the widgets, MaxID, the generator and
// the printer; the rules of a run, the captions, the commands' orders of
// steps and the pick sheet's layout are not here but in engine/ and present/.
//
// Data flow: controls -> handlers -> engine/present -> labels/printer. A
// control's event runs its handler (controlName_Event, as cmdClear_Click);
// the handler hands the work to the engine, its run or its commands,
// which reach back into the window only through the narrow RunHost and
// CommandHost (frmLottoHost) and the label array lblSet, and write the sheet
// into the Printer. The printer's later word on a sent sheet comes back as a
// signal and is told to the user in a message box.

#include "Controls.h"
#include "Generator.h"
#include "Printer.h"
#include "ProgramTexts.h"
#include "SheetDestination.h"
#include "Twips.h"

#include <QMainWindow>
#include <QSizeF>
#include <cstdint>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace tumblepick {

class ClientArea;
class LabelArray;
class Notice;
class ScrollBar;
class TextBox;
class WaitBox;
class frmLottoHost;

class frmLotto final : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(qint16 MaxID READ MaxID WRITE SetMaxID)
public:
    // Sheets go to destination, which the program chooses (the window knows
    // no printing system); without a generator the window draws with the
    // clock-seeded PCG generator.
    explicit frmLotto(std::unique_ptr<SheetDestination> destination,
                      std::unique_ptr<Generator> generator = nullptr, QWidget* parent = nullptr);
    ~frmLotto() override;

    // How many sets the window shows, which is also the lblSet index the
    // next set's label takes.
    std::int16_t MaxID() const { return m_maxID; }
    void SetMaxID(std::int16_t value) { m_maxID = value; }

    // The session or a terminal asks the program to end (SIGTERM, SIGHUP,
    // SIGINT): it leaves as "E&xit" does, but waits for a sheet on its way
    // only briefly and tells nothing; asked again, it ends at once.
    void LeaveOnSignal();

    // The result labels, the scale their twips are kept in, and the printer
    // that holds the pick sheet. Every other control is found by its object
    // name ("cmdPrint", "mnuPrintOn") in the window's object tree.
    LabelArray& lblSet() const { return *m_lblSet; }
    const TwipScale& Scale() const { return m_scale; }
    Printer& printer() const { return *m_printer; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private Q_SLOTS:
    // Game selection and count.
    void optBig_Click();
    void opt6_Click();
    void opt5_Click();
    void optKeno_Click();
    void opt4_Click();
    void opt3_Click();
    void hsbHowMany_Change();
    void hsbHowMany_Scroll();
    // Start-up and closing.
    void Form_Load();
    void Form_Unload();
    // The run and the commands on its outcome.
    void cmdDoQuickPick_Click();
    void cmdClear_Click();
    void cmdPrint_Click();
    void mnuPrintOn_Click();
    void mnuPrintOff_Click();
    // About box and the ways out.
    void mnuAbout_Click();
    void cmdExit_Click();
    void mnuExit_Click();

private:
    // The run and the commands reach the controls through it.
    friend class frmLottoHost;

    // What the run and the commands switch, by the control's name.
    void SetControlEnabled(Control control, bool enabled);
    void SetMenuChecked(Control menuItem, bool checked);
    bool IsSelected(Control option) const;

    // Whether a handler may act for the control: it is enabled and the
    // program is not on its way out. A click can reach a handler after its
    // control was disabled (Qt delivers some clicks late), and a handler then
    // does nothing.
    bool TakesInput(const QWidget& control) const;
    bool TakesInput(const QAction& menuItem) const;

    void createWindow();
    void createControls();
    void createHeadings();
    void createOptionButtons();
    void createCountControls();
    void createResultLabel();
    void createCommandButtons();
    void createMenus();
    void setUpTabOrder();
    void connectHandlers();
    void connectMenus();
    void connectPrinter();

    QWidget* ControlWidget(Control control) const;
    QAction* ControlAction(Control control) const;

    void KeepCentredUntilSeen();
    void LeaveProgram();
    void EndLeaving();
    void HandOverEnded();
    void SheetNotPrinted(const HandOverResult& failure, bool sheetKept);
    void SheetQueued(const HandOverResult& notice);
    // Tells why a sheet was not printed and offers to save it as PDF;
    // kept: the sheet is still pending, so Print can send it again.
    void OfferToSaveSheet(const QString& text, const PrinterDocument& sheet, bool kept);
    // The user waits to leave for a sheet that did not get to the printer.
    void TellFailureOnLeaving(const HandOverResult& failure);
    // The busy pointer over the window while a sheet is on its way.
    void ShowHandOverBusy();
    void JobNewsArrived(const JobNews& news);
    // Tells a screen reader the sets the run made.
    void SayRunOutcome();

    TwipScale m_scale;
    std::unique_ptr<Generator> m_generator;
    std::unique_ptr<Printer> m_printer;
    std::unique_ptr<frmLottoHost> m_host;
    std::int16_t m_maxID = 0;

    ClientArea* m_client = nullptr;
    QLabel* m_lblWhatType = nullptr;
    QRadioButton* m_optBig = nullptr;
    QRadioButton* m_opt6 = nullptr;
    QRadioButton* m_opt5 = nullptr;
    QRadioButton* m_optKeno = nullptr;
    QRadioButton* m_opt4 = nullptr;
    QRadioButton* m_opt3 = nullptr;
    QLabel* m_lblHowMany = nullptr;
    TextBox* m_txtHowMany = nullptr;
    ScrollBar* m_hsbHowMany = nullptr;
    std::unique_ptr<LabelArray> m_lblSet;
    QPushButton* m_cmdDoQuickPick = nullptr;
    QPushButton* m_cmdPrint = nullptr;
    QPushButton* m_cmdClear = nullptr;
    QPushButton* m_cmdExit = nullptr;

    QMenu* m_mnuTumblepick = nullptr;
    QMenu* m_mnuPrintOptions = nullptr;
    QAction* m_mnuPrintOff = nullptr;
    QAction* m_mnuPrintOn = nullptr;
    QAction* m_mnuSeparator = nullptr;
    QAction* m_mnuExit = nullptr;
    QMenu* m_mnuHelp = nullptr;
    QAction* m_mnuAbout = nullptr;

    // What a screen reader hears after a run, "&Clear" and a printed sheet.
    Notice* m_notice = nullptr;

    // Shown while leaving waits for a sheet on its way.
    WaitBox* m_handOverWait = nullptr;

    // The outer size the window was last centred with; while the window
    // system has not yet given the window its frame, the centring is done
    // again as soon as the frame is known.
    QSizeF m_centredOuterSize;
    bool m_keepCentred = false;

    // The desktop theme's icon is looked up once the client area has been
    // painted in the active window, so neither the first picture nor the
    // focus frame waits for it.
    bool m_themeIconAsked = false;

    // Set once a way out has begun, never cleared: while leaving waits for a
    // sheet on its way and after the program's end, the keys and clicks still
    // queued are not acted on, and no second wait or end begins.
    bool m_leaving = false;
    // The way out was a signal: nothing is told, and a second one ends at once.
    bool m_leavingOnSignal = false;
    // Leaving tells why the sheet on its way was not printed; the program
    // ends once the user has answered.
    bool m_tellingOnLeaving = false;
};

} // namespace tumblepick
