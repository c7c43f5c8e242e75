#pragma once
// What the window tests share: a sheet destination in memory that never
// reaches a printer, recorders that take the place of the modal message box
// and of the program's end, a window built with the fake destination, and
// the twips a widget stands at. Nothing here shows a box or ends a process.

#include "MsgBox.h"
#include "OfferBox.h"
#include "ProgramEnd.h"
#include "SaveDialog.h"
#include "SheetDestination.h"
#include "Twips.h"
#include "frmLotto.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QRect>
#include <QSemaphore>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>

class QRadioButton;
class QWidget;

namespace tumblepick::test {

// Keeps the lines of every sheet it is handed, answering with a chosen
// outcome; it can hold a hand-over back until the test lets it go. Asked from
// the printer's worker thread, read from the test's.
class FakeDestination final : public SheetDestination
{
public:
    struct Shared
    {
        mutable QMutex mutex;
        QList<QStringList> sheets;
        HandOverResult answer{HandOverKind::Printed, QString()};
        bool holdBack = false;
        QSemaphore release;
        std::chrono::milliseconds timeLimit = HandOverTimeLimit;
        JobNews news; // what following a taken sheet's job tells
        int followed = 0;
        bool newsLater = false; // following waits for Release() before it tells
    };

    explicit FakeDestination(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}
    HandOverResult HandOver(const PrinterDocument& document) override;
    // What the fake claims; a held hand-over does not keep to it.
    std::chrono::milliseconds TimeLimit() const override;
    JobNews FollowJob(const HandOverResult& accepted, const FollowControl& control) override;

private:
    std::shared_ptr<Shared> m_shared;
};

// The fake's record, which outlives the window that owns the fake.
class SheetLog
{
public:
    SheetLog() : m_shared(std::make_shared<FakeDestination::Shared>()) {}
    std::unique_ptr<SheetDestination> Destination() const
    {
        return std::make_unique<FakeDestination>(m_shared);
    }
    QList<QStringList> Sheets() const;
    void Answer(HandOverKind kind, const QString& message, const QString& printer = {});
    // The sheets it takes get job jobId, whose following tells news (of
    // kind None: nothing).
    void TakeAsJob(int jobId, JobNews news);
    int Followed() const;
    // Following a job waits until Release() before it tells its news.
    void NewsLater();
    // Hand-overs wait until Release() while held back.
    void HoldBack();
    void Release();
    // The time limit the fake claims for its hand-overs.
    void SetTimeLimit(std::chrono::milliseconds limit);

private:
    std::shared_ptr<FakeDestination::Shared> m_shared;
};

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

// The widget's place and size relative to its parent, in twips.
QRect TwipsOf(const QWidget& widget, const TwipScale& scale);

// Empty when each edge of the widget lies within half a pixel of where the
// rectangle in twips puts it (exactly where it puts it at 15 twips per pixel
// for places in whole pixels); otherwise what is wrong.
QString TwipsMismatch(const QWidget& widget, const QRect& twips, const TwipScale& scale);

} // namespace tumblepick::test
