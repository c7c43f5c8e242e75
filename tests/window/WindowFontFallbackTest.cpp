// The window and the pick sheet on a system whose font configuration offers
// no fonts at all (ctest runs this with FONTCONFIG_FILE pointing at an empty
// one). The program loads the fonts it depends on from their Debian packages'
// files, so the captions and the sheet keep their text; where those files are
// missing too, the sheet is not sent as a blank page but refused with the
// reason, and kept.

#include "LabelArray.h"
#include "PackagedFonts.h"
#include "PdfReadBack.h"
#include "ScrollBar.h"
#include "SheetRenderer.h"
#include "SheetText.h"
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tumblepick;
using tumblepick::test::BoxRecorder;

namespace {

// A window whose sheets are rendered, with its message boxes recorded.
struct RenderingScene
{
    // Every sheet is rendered for A4 as a printer would get it; one that
    // cannot be rendered fails with the reason.
    RenderingScene() : window(RenderingLog().Destination()) { window.show(); }
    // Two Keno sets with printing on, then "&Print"; returns the words of
    // the sheet as it was sent.
    QStringList RunAndPrint()
    {
        test::Find<QRadioButton>(window, Control::optKeno)->click();
        test::Find<ScrollBar>(window, Control::hsbHowMany)->setValue(2);
        test::Find<QAction>(window, Control::mnuPrintOn)->trigger();
        test::Find<QPushButton>(window, Control::cmdDoQuickPick)->click();
        const QStringList lines = SheetText(window.printer().Document());
        test::Find<QPushButton>(window, Control::cmdPrint)->click();
        return lines.join(QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }

    test::SheetLog& RenderingLog()
    {
        log.RenderFor({QPageSize(QPageSize::A4), QMarginsF(18, 18, 18, 18)});
        return log;
    }

    test::SheetLog log;
    BoxRecorder boxes;
    frmLotto window;
};

// Each caption on the window with the font it is drawn in: the controls',
// the result labels' and the menus'.
QList<std::pair<QString, QFont>> Captions(const frmLotto& window)
{
    QList<std::pair<QString, QFont>> captions;
    for (const QLabel* label : window.findChildren<QLabel*>())
        captions.append({label->text(), label->font()});
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        captions.append({button->text(), button->font()});
    for (const QAction* menu : window.menuBar()->actions())
        captions.append({menu->text(), window.menuBar()->font()});
    return captions;
}

// The characters of the captions that their fonts cannot draw.
QString Undrawable(const frmLotto& window)
{
    QString undrawable;
    for (const auto& [text, font] : Captions(window)) {
        const QFontMetricsF metrics(font);
        for (const QChar c : text) {
            if (!c.isSpace() && c != QLatin1Char('&') && !metrics.inFont(c))
                undrawable += c;
        }
    }
    return undrawable;
}

} // namespace

class WindowFontFallbackTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void withoutFontFilesTheSheetIsRefusedAndKept();
    void packagedFontsKeepTheText();
};

void WindowFontFallbackTest::initTestCase()
{
    // Without this the test would prove nothing.
    QVERIFY2(!QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans Mono")) &&
                 !QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")),
             "the font configuration offers fonts: FONTCONFIG_FILE is not the empty one");
}

void WindowFontFallbackTest::init()
{
    QFontDatabase::removeAllApplicationFonts();
}

void WindowFontFallbackTest::withoutFontFilesTheSheetIsRefusedAndKept()
{
    const QTemporaryDir noFonts;
    QVERIFY(noFonts.isValid());
    QCOMPARE(LoadPackagedFonts(noFonts.path()), QStringList());

    RenderingScene scene;
    QVERIFY2(!Undrawable(scene.window).isEmpty(), "a font was found after all");
    scene.RunAndPrint();
    QTRY_COMPARE_WITH_TIMEOUT(scene.boxes.boxes.size(), 1, test::HandOverWaitMs);
    const QString text = scene.boxes.boxes.first().text;
    QVERIFY2(text.contains(QLatin1String("No font that can print the pick sheet was found")),
             qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("fonts-dejavu-core")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("kept")), qPrintable(text));
    QVERIFY(scene.window.printer().Document().IsPending());
    QVERIFY(test::Find<QPushButton>(scene.window, Control::cmdPrint)->isEnabled());
    QVERIFY(scene.log.Pdfs().isEmpty());
}

void WindowFontFallbackTest::packagedFontsKeepTheText()
{
    const QStringList loaded = LoadPackagedFonts();
    QCOMPARE(loaded,
             (QStringList{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Sans")}));

    RenderingScene scene;
    QCOMPARE(
        QFontInfo(test::Find<QPushButton>(scene.window, Control::cmdDoQuickPick)->font()).family(),
        QStringLiteral("Liberation Sans"));
    const QStringList sent = scene.RunAndPrint();
    QVERIFY(scene.window.printer().WaitForHandOver(test::HandOverWaitMs));
    // Every caption drawable, the result labels' numbers included.
    QVERIFY(!scene.window.lblSet().Text(1).isEmpty());
    QCOMPARE(Undrawable(scene.window), QString());

    for (const test::ShownBox& box : scene.boxes.boxes)
        QFAIL(qPrintable(box.text));
    const QList<QByteArray> pdfs = scene.log.Pdfs();
    QCOMPARE(pdfs.size(), 1);
    const QByteArray pdf = pdfs.first();
    // The printed words are the sheet's, every one: the header, the tags and
    // the 44 numbers of the two sets.
    QString error;
    const std::optional<test::PdfReadBack> read = test::ReadPdfWords(pdf, &error);
    QVERIFY2(read, qPrintable(error));
    QStringList printed;
    for (const test::PdfWord& word : read->words)
        printed.append(word.text);
    QVERIFY(sent.size() >= 8 + 2 * (3 + 22));
    QCOMPARE(printed, sent);
}

QTEST_MAIN(WindowFontFallbackTest)
#include "WindowFontFallbackTest.moc"
