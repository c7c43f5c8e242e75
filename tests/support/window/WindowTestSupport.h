#pragma once
// What the window tests share: recorders that take the place of the modal
// message box and of the program's end, a window whose sheets go to the
// tests' fake destination (FakeDestination.h, which this part builds on), and
// the twips a widget stands at. Nothing here shows a box or ends a process.

#include "ClientArea.h"
#include "ControlNames.h"
#include "FakeDestination.h"
#include "MsgBox.h"
#include "OfferBox.h"
#include "ProgramEnd.h"
#include "SaveDialog.h"
#include "Twips.h"
#include "frmLotto.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <memory>

class QRadioButton;
class QScrollBar;
class QWidget;

namespace tumblepick::test {

struct ShownBox
{
    QString text;
    QString title;
    int style = 0;
    QString offer; // the extra button's caption; empty for a box with OK alone
};

// Takes the place of the message box and of the box with an extra button
// while it lives, and keeps what would have been shown, in order. A box with
// an extra button is answered from answers, first to last, and with OK once
// none is left.
class BoxRecorder
{
public:
    BoxRecorder();
    ~BoxRecorder();
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;
    QList<ShownBox> boxes;
    QList<int> answers;

private:
    MessageBoxFunction m_previous;
    OfferBoxFunction m_previousOffer;
};

struct AskedSave
{
    QString caption;
    QString startPath;
    QString filter;
    QString suffix;
};

// Takes the save dialog's place while it lives: keeps what it was asked and
// answers with paths, first to last, and as cancelled once none is left.
class SaveDialogRecorder
{
public:
    SaveDialogRecorder();
    ~SaveDialogRecorder();
    SaveDialogRecorder(const SaveDialogRecorder&) = delete;
    SaveDialogRecorder& operator=(const SaveDialogRecorder&) = delete;
    QList<AskedSave> asked;
    QStringList paths;

private:
    SaveDialogFunction m_previous;
};

// Counts the program's ends while it lives, instead of ending it.
class EndRecorder
{
public:
    EndRecorder();
    ~EndRecorder();
    EndRecorder(const EndRecorder&) = delete;
    EndRecorder& operator=(const EndRecorder&) = delete;
    int ends = 0;

private:
    ProgramEndFunction m_previous;
};

// A window whose sheets go to the log, with its message boxes and its end
// recorded.
struct Scene
{
    Scene() : window(log.Destination()) {}
    // Shows the window and waits until it is active, so keys reach it.
    bool ShowActive();
    // Selects the game, sets the count and the printing switch, and presses
    // "Do &Quick Picks".
    void Run(QRadioButton* game, int count, bool printingOn);

    SheetLog log;
    BoxRecorder boxes;
    SaveDialogRecorder saveDialog;
    EndRecorder ends;
    frmLotto window;
};

// The base of a test class whose every test function starts with a new
// window, shown and active, and ends with it gone.
class ActiveWindowTest : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<Scene> m_scene;

private Q_SLOTS:
    void init();
    void cleanup();
};

// The object name of the control's widget ("optBig"), as ControlNames.h
// spells it.
QString ObjectNameOf(Control control);

// Stops the test program: the window has no T of that name, and every later
// step would act on nothing.
[[noreturn]] void NoSuchControl(const char* type, const QString& name);

// The window's control, menu or menu item of type T by the object name the
// window gives it: Find<QPushButton>(window, "cmdExit"), Find<ClientArea>(
// window, "client"), or for the controls a run switches by their name in
// ControlNames.h: Find<QPushButton>(window, Control::cmdPrint).
template <typename T> T* Find(const QObject& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    if (found == nullptr)
        NoSuchControl(T::staticMetaObject.className(), name);
    return found;
}

template <typename T> T* Find(const QObject& window, const char* name)
{
    return Find<T>(window, QString::fromLatin1(name));
}

template <typename T> T* Find(const QObject& window, Control control)
{
    return Find<T>(window, ObjectNameOf(control));
}

// The client area, where every control stands.
ClientArea* ClientOf(const frmLotto& window);

// Delivers a press of the control to its handler as Qt does when a click
// arrives after the control was disabled: the button's clicked() or the
// menu item's triggered() is sent whatever the control's state, and an
// option button is reported selected.
void DeliverLateClick(const frmLotto& window, const QString& name);

// Whether the control (a widget or a menu item) is enabled, found by its
// object name; false where the window has no such control.
bool IsEnabled(const frmLotto& window, Control control);

// The window's six option buttons, from the top down (OptionButtons).
QList<QRadioButton*> OptionButtonsOf(const frmLotto& window);

// Where a part of the scroll bar (the thumb, the groove, an arrow, the
// trough on one side) stands, in the bar's own pixels, as its style draws it.
QRect ScrollBarPart(const QScrollBar& bar, QStyle::SubControl part);

// The widget's place and size relative to its parent, in twips.
QRect TwipsOf(const QWidget& widget, const TwipScale& scale);

// Empty when each edge of the widget lies within half a pixel of where the
// rectangle in twips puts it (exactly where it puts it at 15 twips per pixel
// for places in whole pixels); otherwise what is wrong.
QString TwipsMismatch(const QWidget& widget, const QRect& twips, const TwipScale& scale);

} // namespace tumblepick::test
