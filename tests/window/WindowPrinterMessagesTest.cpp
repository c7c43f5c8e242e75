// What the user is told when "&Print" has sent a sheet and the printer does
// not take it, or only queues it: a warning that says why and whether the
// sheet is kept for another try, or an information notice.

#include "JobReports.h"
#include "MsgBox.h"
#include "ProgramTexts.h"
#include "SheetReports.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace tumblepick;
using tumblepick::test::ActiveWindowTest;
using tumblepick::test::Scene;

// The window tests set the scene log's answer, produce a sheet, click cmdPrint and read the box
// that the scene recorded; the wording tests skip the window and call the text functions on
// results built by hand. The answer has to be set before the click, because the sheet sent by that
// click meets it. The last test puts the real message box in place of the recorder for one call,
// to measure it on the screen. The declaration below lets HandOverKind travel through the tests'
// data columns.
Q_DECLARE_METATYPE(tumblepick::HandOverKind)

class WindowPrinterMessagesTest : public ActiveWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void sheetNotPrintedIsToldAndKept();
    void sheetThrownAwayMeanwhileIsNotCalledKept();
    void queuedSheetIsToldAsANotice();
    void wordingFollowsTheKind_data();
    void wordingFollowsTheKind();
    void retryIsOfferedOnlyWhenNothingMustChange_data();
    void retryIsOfferedOnlyWhenNothingMustChange();
    void hostileWordsStayOnTheScreen_data();
    void hostileWordsStayOnTheScreen();
};

void WindowPrinterMessagesTest::sheetNotPrintedIsToldAndKept()
{
    frmLotto& window = m_scene->window;
    m_scene->log.Answer(HandOverKind::ConnectionDropped,
                        QStringLiteral("The printer is off line."));
    m_scene->Run(test::Find<QRadioButton>(window, Control::opt5), 2, true);
    test::Find<QPushButton>(window, Control::cmdPrint)->click();
    // The box may come after click() has returned, so this runs the event loop until the recorder
    // holds one box or the wait times out.
    QTRY_COMPARE(m_scene->boxes.boxes.size(), 1);
    const test::ShownBox box = m_scene->boxes.boxes.first();
    QCOMPARE(box.title, WindowTitle);
    // A failure has style 48 where the queued notice further down has 64, so a mix-up of warning
    // and notice is caught by the number.
    QCOMPARE(box.style, 48);
    QVERIFY(box.text.contains(QStringLiteral("not printed")));
    QVERIFY(box.text.contains(QStringLiteral("The printer is off line.")));
    QVERIFY(box.text.contains(QStringLiteral("kept")));
    // The sheet is still there, and "&Print" can send it again.
    QVERIFY(window.printer().Document().IsPending());
    QVERIFY(test::Find<QPushButton>(window, Control::cmdPrint)->isEnabled());
    QVERIFY(test::Find<QPushButton>(window, Control::cmdClear)->isEnabled());
    // Replaces the failing answer before the second click, so the same pending sheet now goes
    // through.
    m_scene->log.Answer(HandOverKind::Printed, QString());
    test::Find<QPushButton>(window, Control::cmdPrint)->click();
    // A printed sheet brings up no box to wait for, so the test waits for the hand-over itself.
    QVERIFY(window.printer().WaitForHandOver(test::HandOverWaitMs));
    const QList<QStringList> sheets = m_scene->log.Sheets();
    // The log records the failed attempt too: two entries with equal lines show that the retry
    // sent the kept sheet unchanged.
    QCOMPARE(sheets.size(), 2);
    QCOMPARE(sheets[1], sheets[0]);
    QVERIFY(!window.printer().Document().IsPending());
    // Still the one box of the failed attempt; success is silent.
    QCOMPARE(m_scene->boxes.boxes.size(), 1);
}

void WindowPrinterMessagesTest::sheetThrownAwayMeanwhileIsNotCalledKept()
{
    frmLotto& window = m_scene->window;
    m_scene->log.Answer(HandOverKind::NoDefaultPrinter, QStringLiteral("No printer."));
    // Holding the answer back keeps the sheet on its way until Release(). Without this the failure
    // could be reported before "&Clear" is clicked, while the sheet was still kept.
    m_scene->log.HoldBack();
    m_scene->Run(test::Find<QRadioButton>(window, Control::opt5), 1, true);
    test::Find<QPushButton>(window, Control::cmdPrint)->click();
    // "&Clear" while the sheet is on its way throws the pending sheet away.
    test::Find<QPushButton>(window, Control::cmdClear)->click();
    m_scene->log.Release();
    QTRY_COMPARE(m_scene->boxes.boxes.size(), 1);
    const QString text = m_scene->boxes.boxes.first().text;
    QVERIFY(text.contains(QStringLiteral("not printed")));
    QVERIFY(!text.contains(QStringLiteral("kept")));
}

void WindowPrinterMessagesTest::queuedSheetIsToldAsANotice()
{
    frmLotto& window = m_scene->window;
    m_scene->log.Answer(HandOverKind::Queued, QStringLiteral("The printer \"Office\" is paused."),
                        QStringLiteral("Office"));
    m_scene->Run(test::Find<QRadioButton>(window, Control::opt6), 1, true);
    test::Find<QPushButton>(window, Control::cmdPrint)->click();
    QTRY_COMPARE(m_scene->boxes.boxes.size(), 1);
    const test::ShownBox box = m_scene->boxes.boxes.first();
    QCOMPARE(box.style, 64);
    QVERIFY(box.text.contains(QStringLiteral("queue")));
    QVERIFY(box.text.contains(QStringLiteral("The printer \"Office\" is paused.")));
    // A queued sheet has been handed over: it is not sent again.
    QVERIFY(!window.printer().Document().IsPending());
}

void WindowPrinterMessagesTest::wordingFollowsTheKind_data()
{
    QTest::addColumn<HandOverKind>("kind");
    QTest::addColumn<int>("jobLeft");
    QTest::addColumn<QString>("headline");
    // A jobLeft of 0 stands for no job left behind; one row alone passes another number.
    const auto row = [](const char* name, HandOverKind kind, const char* headline,
                        int jobLeft = 0) {
        QTest::newRow(name) << kind << jobLeft << QString::fromUtf8(headline);
    };
    row("no printing system", HandOverKind::NoPrintingSystem,
        "the printing system cannot be reached.");
    row("not answering", HandOverKind::NotAnswering, "the printing system stopped answering.");
    row("went away", HandOverKind::WentAway, "the printing system went away.");
    row("connection dropped", HandOverKind::ConnectionDropped,
        "the connection to the printing system dropped.");
    row("no default printer", HandOverKind::NoDefaultPrinter, "no default printer is set up.");
    row("not a printing system", HandOverKind::NotPrintingSystem,
        "the server did not answer as a printing system.");
    // The marks U+2068 and U+2069 isolate the printer's name, so that a name written right to left
    // cannot reorder the sentence around it. They are part of the expected text.
    row("not accepting", HandOverKind::NotAccepting,
        "the printer \"\u2068Office\u2069\" is not accepting jobs.");
    row("login", HandOverKind::NeedsLogin, "the printer \"\u2068Office\u2069\" asks for a login.");
    row("refused", HandOverKind::Refused, "the printing system refused it.");
    row("cannot render", HandOverKind::CannotRender,
        "it could not be drawn for the printer \"\u2068Office\u2069\".");
    row("unexpected", HandOverKind::Unexpected, "the printer service failed unexpectedly.");
    // Same kind and headline as "not answering"; the job number alone must add the sentence about
    // job 17.
    row("job left behind", HandOverKind::NotAnswering, "the printing system stopped answering.",
        17);
    row("queued", HandOverKind::Queued,
        "The pick sheet is waiting in the queue of the printer \"\u2068Office\u2069\".");
}

// The headline comes from the kind, never from the destination's words,
// which follow it once; the words themselves may say anything.
void WindowPrinterMessagesTest::wordingFollowsTheKind()
{
    QFETCH(HandOverKind, kind);
    QFETCH(int, jobLeft);
    QFETCH(QString, headline);
    // These words contain neither "not printed" nor "kept", so the checks below count the
    // program's own wording only.
    const QString details = QStringLiteral("What the destination adds.");
    const HandOverResult result{kind, details, QStringLiteral("Office"), jobLeft};
    const bool failure = result.IsFailure();
    const QString text = failure ? SheetNotPrintedText(result, true) : SheetQueuedText(result);
    // A failure's headline completes a fixed opening, while the queued headline is a whole
    // sentence. For the login row the text must start with: The pick sheet was not printed: the
    // printer "Office" asks for a login. Then come a blank line and the details.
    const QString expectedStart =
        failure ? QStringLiteral("The pick sheet was not printed: ") + headline : headline;
    QVERIFY2(text.startsWith(expectedStart + QStringLiteral("\n\n") + details), qPrintable(text));
    QCOMPARE(text.count(details), 1);
    QCOMPARE(text.count(QStringLiteral("not printed")), failure ? 1 : 0);
    QCOMPARE(text.contains(QStringLiteral("kept")), failure);
    QCOMPARE(text.contains(QStringLiteral(
                 "Job 17 may remain in the queue of the printer \"\u2068Office\u2069\"")),
             jobLeft == 17);
}

void WindowPrinterMessagesTest::retryIsOfferedOnlyWhenNothingMustChange_data()
{
    QTest::addColumn<HandOverKind>("kind");
    QTest::addColumn<bool>("retry");
    QTest::newRow("cannot render") << HandOverKind::CannotRender << false;
    QTest::newRow("not accepting") << HandOverKind::NotAccepting << false;
    QTest::newRow("no default printer") << HandOverKind::NoDefaultPrinter << false;
    QTest::newRow("login") << HandOverKind::NeedsLogin << false;
    QTest::newRow("not a printing system") << HandOverKind::NotPrintingSystem << false;
    QTest::newRow("no printing system") << HandOverKind::NoPrintingSystem << false;
    QTest::newRow("connection dropped") << HandOverKind::ConnectionDropped << true;
    QTest::newRow("not answering") << HandOverKind::NotAnswering << true;
}

// "Press Print to try again" only where another try may work as it is;
// where something has to change first the message says so.
void WindowPrinterMessagesTest::retryIsOfferedOnlyWhenNothingMustChange()
{
    QFETCH(HandOverKind, kind);
    QFETCH(bool, retry);
    // Every row gets the same details, which ask for a change of paper even where a retry is
    // expected. A different ending can therefore come only from the kind.
    const QString text = SheetNotPrintedText(
        {kind,
         QStringLiteral("The pick sheet does not fit across this printer's paper. Set the "
                        "printer to wider paper."),
         QStringLiteral("Office")},
        true);
    // The other ending says "press Print again", which does not contain "try again", so exactly
    // one of the two endings matches in each row.
    QCOMPARE(text.contains(QStringLiteral("try again")), retry);
    QCOMPARE(text.endsWith(QStringLiteral("The sheet has been kept: press Print again once that "
                                          "is set right.")),
             !retry);
}

void WindowPrinterMessagesTest::hostileWordsStayOnTheScreen_data()
{
    QTest::addColumn<QString>("text");
    // One unbroken word, with no space at which a line could wrap.
    const QString huge(7500, QLatin1Char('W'));
    // Imitates a success report on a line of its own, inside what should be a name or a message.
    const QString lines = QStringLiteral("Sheet\n\nThe pick sheet was printed.\n");
    // U+202E makes the letters after it run right to left, so "gnitset" would be shown as
    // "testing".
    const QString override = QStringLiteral("Sheet\u202Egnitset");
    // The rows hold finished texts, so the test function sees just what the box would be given.
    QTest::newRow("not printed, a huge name")
        << SheetNotPrintedText({HandOverKind::NotAccepting, QString(), huge, 3}, true);
    QTest::newRow("queued, lines of its own") << SheetQueuedText({HandOverKind::Queued, {}, lines});
    // The message alone is 2 * (35 + 7500) = 15070 characters long, and the name adds 7500 more.
    QTest::newRow("news, a huge message with lines")
        << JobNewsText({JobNewsKind::Waiting, 4, override, (lines + huge).repeated(2), huge});
}

// Whatever the printing system calls its printers or says of them, the box
// keeps to the program's own lines and fits on the screen with its button.
void WindowPrinterMessagesTest::hostileWordsStayOnTheScreen()
{
    QFETCH(QString, text);
    // The sentence may still occur within a line; it must not begin one.
    QVERIFY(!text.contains(QStringLiteral("\nThe pick sheet was printed.")));
    QVERIFY(!text.contains(QChar(0x202E)));
    QRect box;
    QRect screen;
    QTimer dismiss;
    // MsgBox blocks in its own event loop, so the box is measured and closed from this timer.
    // Ticks before the box is up find no modal message box and leave the timer running. The frame,
    // title bar included, is read before the click closes the box.
    connect(&dismiss, &QTimer::timeout, this, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (shown == nullptr)
            return;
        dismiss.stop();
        box = shown->frameGeometry();
        screen = shown->screen()->availableGeometry();
        shown->button(QMessageBox::Ok)->click();
    });
    dismiss.start(10);
    // The real box, not the scene's recorder.
    const MessageBoxFunction recorder = SetMessageBoxFunction({});
    MsgBox(text, WindowTitle, MsgBoxStyle::OkOnly + MsgBoxStyle::Exclamation, &m_scene->window);
    SetMessageBoxFunction(recorder);
    // Had the timer never measured a box, both rectangles would be empty and the size check would
    // pass with 0 <= 0.
    QVERIFY(!box.isEmpty());
    QVERIFY2(box.height() <= screen.height() && box.width() <= screen.width(),
             qPrintable(QStringLiteral("a box of %1 x %2 on a screen of %3 x %4")
                            .arg(box.width())
                            .arg(box.height())
                            .arg(screen.width())
                            .arg(screen.height())));
}

QTEST_MAIN(WindowPrinterMessagesTest)
#include "WindowPrinterMessagesTest.moc"
