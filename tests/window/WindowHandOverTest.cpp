// What the window shows between "&Print" and the printer's answer, and after
// an answer that leaves the sheet's fate open: the pointer is busy over the
// window while the sheet is on its way, whatever the answer; a sheet the
// printing system may still print is told so, can be saved, and is not
// offered for a second Print that could print it twice.

#include "ForeignText.h"
#include "ProgramTexts.h"
#include "WindowTestSupport.h"

#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

using namespace tumblepick;
using tumblepick::test::ActiveWindowTest;

Q_DECLARE_METATYPE(tumblepick::HandOverKind)

namespace {

const QString SaveAsPdf = QStringLiteral("&Save as PDF\u2026");

// The pointer the window system shows over the widget.
Qt::CursorShape PointerOver(const QWidget* widget)
{
    return widget->cursor().shape();
}

} // namespace

class WindowHandOverTest : public ActiveWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void thePointerIsBusyWhileTheSheetIsOnItsWay_data();
    void thePointerIsBusyWhileTheSheetIsOnItsWay();
    void aSheetThatMayStillPrintIsNotOfferedAgain();

private:
    QPushButton* Button(const char* name) const
    {
        return m_scene->window.findChild<QPushButton*>(QLatin1String(name));
    }
    void RunWithPrinting()
    {
        m_scene->Run(m_scene->window.findChild<QRadioButton*>(QStringLiteral("opt4")), 2, true);
    }
};

void WindowHandOverTest::thePointerIsBusyWhileTheSheetIsOnItsWay_data()
{
    QTest::addColumn<HandOverKind>("outcome");
    QTest::newRow("printed") << HandOverKind::Printed;
    QTest::newRow("queued") << HandOverKind::Queued;
    QTest::newRow("refused") << HandOverKind::NotAccepting;
    QTest::newRow("no answer in time") << HandOverKind::NotAnswering;
}

void WindowHandOverTest::thePointerIsBusyWhileTheSheetIsOnItsWay()
{
    QFETCH(HandOverKind, outcome);
    frmLotto& window = m_scene->window;
    m_scene->log.Answer(outcome, QStringLiteral("The printer is off line."));
    RunWithPrinting();
    QCOMPARE(PointerOver(&window), Qt::ArrowCursor);
    // The pointer the user meets when a box tells what became of the sheet.
    QList<Qt::CursorShape> pointerWhenTold;
    OfferBoxFunction recorder;
    recorder = SetOfferBoxFunction([&](const QString& text, const QString& title, int style,
                                       const QString& offer, QWidget* parent) {
        pointerWhenTold << PointerOver(&window);
        return recorder(text, title, style, offer, parent);
    });

    m_scene->log.HoldBack();
    Button("cmdPrint")->click();
    QVERIFY(window.printer().IsHandingOver());
    // Over the window and every control of it, which take no busy pointer
    // of their own.
    QCOMPARE(PointerOver(&window), Qt::BusyCursor);
    QCOMPARE(PointerOver(Button("cmdClear")), Qt::BusyCursor);
    QTest::qWait(100);
    QCOMPARE(PointerOver(&window), Qt::BusyCursor);

    m_scene->log.Release();
    QTRY_VERIFY_WITH_TIMEOUT(!window.printer().IsHandingOver(), test::HandOverWaitMs);
    QTest::qWait(50);
    SetOfferBoxFunction(std::exchange(recorder, {}));
    QCOMPARE(PointerOver(&window), Qt::ArrowCursor);
    for (const Qt::CursorShape shape : pointerWhenTold)
        QCOMPARE(shape, Qt::ArrowCursor);
}

void WindowHandOverTest::aSheetThatMayStillPrintIsNotOfferedAgain()
{
    frmLotto& window = m_scene->window;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    m_scene->saveDialog.paths = {path};
    m_scene->boxes.answers = {MsgBoxOffered};
    HandOverResult unsettled(HandOverKind::NotAnswering,
                             QStringLiteral("The printing system gave no answer within 8 seconds."),
                             QStringLiteral("Desk"));
    unsettled.jobLeft = 12;
    unsettled.mayStillPrint = true;
    m_scene->log.AnswerNext({unsettled});
    RunWithPrinting();
    Button("cmdPrint")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_scene->boxes.boxes.isEmpty(), test::HandOverWaitMs);

    const test::ShownBox told = m_scene->boxes.boxes.first();
    QVERIFY2(
        told.text.startsWith(SheetMayStillPrint.arg(12).arg(ForeignName(QStringLiteral("Desk")))),
        qPrintable(told.text));
    QVERIFY2(told.text.contains(unsettled.message), qPrintable(told.text));
    QVERIFY2(told.text.endsWith(SheetMayStillPrintAdvice), qPrintable(told.text));
    QVERIFY2(!told.text.contains(QLatin1String("not printed")), qPrintable(told.text));
    QVERIFY2(!told.text.contains(QLatin1String("press Print")), qPrintable(told.text));
    QCOMPARE(told.offer, SaveAsPdf);
    // Saved from the copy that was sent, and the saved box invites no Print.
    QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));
    QCOMPARE(m_scene->boxes.boxes.size(), 2);
    QVERIFY2(!m_scene->boxes.boxes.last().text.contains(QLatin1String("Print")),
             qPrintable(m_scene->boxes.boxes.last().text));

    // Nothing is pending, so Print sends nothing more.
    QVERIFY(!window.printer().Document().IsPending());
    Button("cmdPrint")->click();
    QTest::qWait(100);
    QCOMPARE(m_scene->log.Calls(), 1);
}

QTEST_MAIN(WindowHandOverTest)
#include "WindowHandOverTest.moc"
