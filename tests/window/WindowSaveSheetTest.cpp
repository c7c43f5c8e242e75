// A sheet that does not reach a printer can be saved as a PDF file from the
// message that says so: the box offers "Save as PDF..." beside OK for every
// failure that kept the sheet, the save dialog starts with a dated name in
// the user's folder, the file holds the pending sheet, the user is told where
// it went or why it could not be saved, and the sheet stays pending either
// way. ctest runs it inside tests/support/with-small-disks, which gives it a
// read-only folder and a full disk.

#include "PdfReadBack.h"
#include "SheetPdfFile.h"
#include "SheetText.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <utility>

using namespace tumblepick;
using tumblepick::test::ActiveWindowTest;

Q_DECLARE_METATYPE(tumblepick::HandOverKind)

namespace {

const QString Offer = QStringLiteral("&Save as PDF\u2026");

// The words and numbers poppler reads in the file, in order, or why it
// cannot; dashes and brackets aside, as poppler may join them to a number.
QStringList Tokens(const QString& text)
{
    QStringList tokens;
    auto it = QRegularExpression(QStringLiteral("[A-Za-z0-9!]+")).globalMatch(text);
    while (it.hasNext())
        tokens << it.next().captured();
    return tokens;
}

QStringList WordsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot open ") + path};
    QString error;
    const auto read = tumblepick::test::ReadPdfWords(file.readAll(), &error);
    if (!read)
        return {QStringLiteral("unreadable: ") + error};
    // Poppler's reading order may run one line into the next; the page's
    // order is line by line, left to right.
    QList<tumblepick::test::PdfWord> placed = read->words;
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        const auto line = [](const auto& w) { return std::make_pair(w.page, qRound(w.yMax)); };
        return line(a) != line(b) ? line(a) < line(b) : a.xMin < b.xMin;
    });
    QStringList words;
    for (const auto& word : placed)
        words << word.text;
    return Tokens(words.join(QLatin1Char(' ')));
}

QStringList WordsOf(const PrinterDocument& document)
{
    return Tokens(SheetText(document).join(QLatin1Char(' ')));
}

QString SmallDisk(const char* variable)
{
    return qEnvironmentVariable(variable);
}

// Once a modal widget of type T is up (within a bounded wait), acts on it;
// so a test drives the real box or dialog without ever waiting on it.
template <typename T, typename Act> void WhenUp(Act act, int triesLeft = 400)
{
    QTimer::singleShot(10, qApp, [act, triesLeft] {
        if (auto* widget = qobject_cast<T*>(QApplication::activeModalWidget())) {
            act(widget);
        } else if (triesLeft > 0) {
            WhenUp<T>(act, triesLeft - 1);
        } else if (QWidget* other = QApplication::activeModalWidget()) {
            other->close();
        }
    });
}

} // namespace

class WindowSaveSheetTest : public ActiveWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void everyKeptFailureOffersSaving_data();
    void everyKeptFailureOffersSaving();
    void noSavingOfASheetThrownAway();
    void savedFileIsThePendingSheet();
    void failedSaveIsToldAndOfferedAgain_data();
    void failedSaveIsToldAndOfferedAgain();
    void cancelledDialogSavesNothing();
    void realBoxAnswersByItsButtons_data();
    void realBoxAnswersByItsButtons();
    void realDialogStartsAtTheNameAndAddsTheSuffix();

private:
    // Runs two Cash 5 sets with printing on and presses "&Print", whose
    // hand-over fails; waits for the box that says so.
    void FailedPrint(HandOverKind kind = HandOverKind::NotAccepting);
};

void WindowSaveSheetTest::FailedPrint(HandOverKind kind)
{
    m_scene->log.Answer(kind, QStringLiteral("What the printing system said."),
                        QStringLiteral("Office"));
    m_scene->Run(test::Find<QRadioButton>(m_scene->window, Control::opt5), 2, true);
    test::Find<QPushButton>(m_scene->window, Control::cmdPrint)->click();
    QTRY_VERIFY(!m_scene->boxes.boxes.isEmpty());
}

void WindowSaveSheetTest::everyKeptFailureOffersSaving_data()
{
    QTest::addColumn<HandOverKind>("kind");
    QTest::newRow("no printing system") << HandOverKind::NoPrintingSystem;
    QTest::newRow("not answering") << HandOverKind::NotAnswering;
    QTest::newRow("went away") << HandOverKind::WentAway;
    QTest::newRow("connection dropped") << HandOverKind::ConnectionDropped;
    QTest::newRow("no default printer") << HandOverKind::NoDefaultPrinter;
    QTest::newRow("not accepting") << HandOverKind::NotAccepting;
    QTest::newRow("login") << HandOverKind::NeedsLogin;
    QTest::newRow("refused") << HandOverKind::Refused;
    QTest::newRow("cannot render") << HandOverKind::CannotRender;
    QTest::newRow("unexpected") << HandOverKind::Unexpected;
}

// OK is today's box: nothing is asked and the sheet waits for another Print.
void WindowSaveSheetTest::everyKeptFailureOffersSaving()
{
    QFETCH(HandOverKind, kind);
    FailedPrint(kind);
    QCOMPARE(m_scene->boxes.boxes.size(), 1);
    const test::ShownBox box = m_scene->boxes.boxes.first();
    QCOMPARE(box.offer, Offer);
    QCOMPARE(box.style, 48);
    QCOMPARE(box.title, WindowTitle);
    QVERIFY2(box.text.startsWith(QStringLiteral("The pick sheet was not printed: ")),
             qPrintable(box.text));
    QVERIFY(box.text.contains(QStringLiteral("What the printing system said.")));
    QVERIFY(m_scene->saveDialog.asked.isEmpty());
    QVERIFY(m_scene->window.printer().Document().IsPending());
    QVERIFY(test::Find<QPushButton>(m_scene->window, Control::cmdPrint)->isEnabled());
}

// A sheet "&Clear" threw away while it was on its way is not offered, nor
// is a sheet that a queue took.
void WindowSaveSheetTest::noSavingOfASheetThrownAway()
{
    frmLotto& window = m_scene->window;
    m_scene->log.Answer(HandOverKind::NotAccepting, QString(), QStringLiteral("Office"));
    m_scene->log.HoldBack();
    m_scene->Run(test::Find<QRadioButton>(window, Control::opt6), 1, true);
    test::Find<QPushButton>(window, Control::cmdPrint)->click();
    test::Find<QPushButton>(window, Control::cmdClear)->click();
    m_scene->log.Release();
    QTRY_COMPARE(m_scene->boxes.boxes.size(), 1);
    QVERIFY(m_scene->boxes.boxes.first().offer.isEmpty());
    QVERIFY(m_scene->boxes.boxes.first().text.contains(QStringLiteral("not printed")));

    m_scene->log.Answer(HandOverKind::Queued, QStringLiteral("Paused."), QStringLiteral("Office"));
    m_scene->Run(test::Find<QRadioButton>(window, Control::opt6), 1, true);
    m_scene->log.Release(); // the fake still holds every hand-over back
    test::Find<QPushButton>(window, Control::cmdPrint)->click();
    QTRY_COMPARE(m_scene->boxes.boxes.size(), 2);
    QVERIFY(m_scene->boxes.boxes.last().offer.isEmpty());
    QVERIFY(m_scene->saveDialog.asked.isEmpty());
}

void WindowSaveSheetTest::savedFileIsThePendingSheet()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("my sheet.pdf"));
    m_scene->boxes.answers = {MsgBoxOffered};
    m_scene->saveDialog.paths = {path};
    FailedPrint();
    QTRY_COMPARE(m_scene->boxes.boxes.size(), 2);

    // The dialog starts in the user's folder with a dated name, for PDF files.
    QCOMPARE(m_scene->saveDialog.asked.size(), 1);
    const test::AskedSave asked = m_scene->saveDialog.asked.first();
    const QFileInfo start(asked.startPath);
    QCOMPARE(start.absolutePath(), QFileInfo(SuggestedSheetFolder()).absoluteFilePath());
    QVERIFY2(
        QRegularExpression(QStringLiteral("^tumblepick-sheet-\\d{4}-\\d\\d-\\d\\d-\\d{4}\\.pdf$"))
            .match(start.fileName())
            .hasMatch(),
        qPrintable(start.fileName()));
    QVERIFY(asked.filter.contains(QStringLiteral("*.pdf")));
    QCOMPARE(asked.suffix, QStringLiteral("pdf"));

    // The file holds the sheet that is still pending, word for word.
    const PrinterDocument& pending = m_scene->window.printer().Document();
    QVERIFY(pending.IsPending());
    QCOMPARE(WordsOf(path).join(" "), WordsOf(pending).join(" "));
    const test::ShownBox told = m_scene->boxes.boxes.last();
    QCOMPARE(told.style, 64);
    QVERIFY(told.offer.isEmpty());
    QVERIFY2(told.text.startsWith(QStringLiteral("The pick sheet was saved as ") + path + '.'),
             qPrintable(told.text));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("my sheet.pdf")});

    // Print still sends that sheet, and then it is gone.
    const QStringList sheet = SheetText(pending);
    m_scene->log.Answer(HandOverKind::Printed, QString());
    test::Find<QPushButton>(m_scene->window, Control::cmdPrint)->click();
    QVERIFY(m_scene->window.printer().WaitForHandOver(test::HandOverWaitMs));
    QCOMPARE(m_scene->log.Sheets().size(), 2);
    QCOMPARE(m_scene->log.Sheets().last(), sheet);
    QVERIFY(!m_scene->window.printer().Document().IsPending());
}

void WindowSaveSheetTest::failedSaveIsToldAndOfferedAgain_data()
{
    // folder: a small disk's environment variable, or none for a scratch one.
    QTest::addColumn<QByteArray>("disk");
    QTest::addColumn<QString>("name");
    QTest::newRow("read-only folder") << QByteArray("TUMBLEPICK_READONLY_DIR") << "sheet.pdf";
    QTest::newRow("full disk") << QByteArray("TUMBLEPICK_FULL_DIR") << "sheet.pdf";
    QTest::newRow("name of a folder") << QByteArray() << "taken";
}

void WindowSaveSheetTest::failedSaveIsToldAndOfferedAgain()
{
    QFETCH(QByteArray, disk);
    QFETCH(QString, name);
    QTemporaryDir scratch;
    QString folder = scratch.path();
    if (disk.isEmpty()) {
        QVERIFY(QDir(folder).mkdir(name));
    } else {
        // Where the helper could make no disks it says why, and the case skips.
        const QString missing = qEnvironmentVariable("TUMBLEPICK_NO_SMALL_DISKS");
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        folder = SmallDisk(disk.constData());
        if (folder.isEmpty())
            QFAIL("no small disk: run this test through tests/support/with-small-disks");
    }
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden);
    const QString bad = QDir(folder).filePath(name);
    QTemporaryDir elsewhere;
    const QString good = elsewhere.filePath(QStringLiteral("elsewhere.pdf"));
    m_scene->boxes.answers = {MsgBoxOffered, MsgBoxOffered};
    m_scene->saveDialog.paths = {bad, good};
    FailedPrint();
    QTRY_COMPARE(m_scene->boxes.boxes.size(), 3);

    // The failed save is told in a box that offers saving again.
    const test::ShownBox failed = m_scene->boxes.boxes.at(1);
    QCOMPARE(failed.style, 48);
    QCOMPARE(failed.offer, Offer);
    QVERIFY2(failed.text.startsWith(QStringLiteral("The pick sheet could not be saved as ") + bad),
             qPrintable(failed.text));
    QVERIFY(failed.text.contains(QStringLiteral("still kept")));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden), before);
    // The second place takes it.
    QVERIFY(m_scene->boxes.boxes.at(2).text.startsWith(
        QStringLiteral("The pick sheet was saved as ") + good));
    QVERIFY(QFileInfo(good).size() > 0);
    QVERIFY(m_scene->window.printer().Document().IsPending());
}

void WindowSaveSheetTest::cancelledDialogSavesNothing()
{
    m_scene->boxes.answers = {MsgBoxOffered};
    FailedPrint();
    QTRY_COMPARE(m_scene->saveDialog.asked.size(), 1);
    QTest::qWait(100);
    QCOMPARE(m_scene->boxes.boxes.size(), 1);
    QVERIFY(m_scene->window.printer().Document().IsPending());
    // "&Clear" still throws the sheet away.
    test::Find<QPushButton>(m_scene->window, Control::cmdClear)->click();
    QVERIFY(!m_scene->window.printer().Document().IsPending());
}

void WindowSaveSheetTest::realBoxAnswersByItsButtons_data()
{
    // how: the button clicked, or the key pressed on the box
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::newRow("Save as PDF... clicked") << "offer" << MsgBoxOffered;
    QTest::newRow("its access key") << "alt+s" << MsgBoxOffered;
    QTest::newRow("OK clicked") << "ok" << MsgBoxOk;
    QTest::newRow("Enter presses OK") << "enter" << MsgBoxOk;
    QTest::newRow("Escape is OK") << "escape" << MsgBoxOk;
}

// The toolkit's own box, not the recorder: OK stays the default.
void WindowSaveSheetTest::realBoxAnswersByItsButtons()
{
    QFETCH(QString, how);
    QFETCH(int, answer);
    const OfferBoxFunction recorder = SetOfferBoxFunction({});
    QStringList seen;
    WhenUp<QMessageBox>([how, &seen](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons())
            seen << button->text();
        seen << box->text();
        QAbstractButton* offered = nullptr;
        for (QAbstractButton* button : box->buttons())
            if (button->text() == Offer)
                offered = button;
        if (how == QLatin1String("offer"))
            offered ? offered->click() : box->reject();
        else if (how == QLatin1String("ok"))
            box->button(QMessageBox::Ok)->click();
        else if (how == QLatin1String("alt+s"))
            QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::keyClick(box, Qt::Key_Escape);
        // A box that the button or key did not close is closed, and noted.
        QTimer::singleShot(3000, box, [box, &seen] {
            seen << QStringLiteral("left up");
            box->reject();
        });
    });
    const int got =
        OfferBox(QStringLiteral("Not printed.") + QChar(10) + QChar(13) + QStringLiteral("Kept."),
                 WindowTitle, 48, Offer, &m_scene->window);
    SetOfferBoxFunction(recorder);
    QCOMPARE(got, answer);
    QVERIFY2(seen.contains(Offer) && seen.contains(QStringLiteral("OK")),
             qPrintable(seen.join('|')));
    QVERIFY(seen.contains(QStringLiteral("Not printed.\nKept.")));
    QVERIFY(!seen.contains(QStringLiteral("left up")));
}

void WindowSaveSheetTest::realDialogStartsAtTheNameAndAddsTheSuffix()
{
    QTemporaryDir folder;
    const QString start = folder.filePath(QStringLiteral("tumblepick-sheet-2026-12-22-1432.pdf"));
    const SaveDialogFunction recorder = SetSaveDialogFunction({});
    QString shownFolder;
    QString shownName;
    WhenUp<QFileDialog>([&](QFileDialog* dialog) {
        shownFolder = dialog->directory().absolutePath();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
            dialog->reject();
            return;
        }
        shownName = name->text();
        name->setText(QStringLiteral("typed"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const QString chosen =
        SaveDialog(QStringLiteral("Save"), start, QStringLiteral("PDF files (*.pdf)"),
                   QStringLiteral("pdf"), &m_scene->window);
    SetSaveDialogFunction(recorder);
    QCOMPARE(shownFolder, QFileInfo(folder.path()).absoluteFilePath());
    QCOMPARE(shownName, QStringLiteral("tumblepick-sheet-2026-12-22-1432.pdf"));
    QCOMPARE(chosen, folder.filePath(QStringLiteral("typed.pdf")));

    // Cancelled, it gives no path.
    SetSaveDialogFunction({});
    WhenUp<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    const QString none =
        SaveDialog(QStringLiteral("Save"), start, QStringLiteral("PDF files (*.pdf)"),
                   QStringLiteral("pdf"), &m_scene->window);
    SetSaveDialogFunction(recorder);
    QVERIFY(none.isEmpty());
}

QTEST_MAIN(WindowSaveSheetTest)
#include "WindowSaveSheetTest.moc"
