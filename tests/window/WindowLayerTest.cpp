// The rest of the layer over Qt Widgets on its own: twips from the screen,
// the count box, the centring arithmetic and the message-box seam.

#include "ClientArea.h"
#include "MsgBox.h"
#include "Screen.h"
#include "TextBox.h"
#include "Twips.h"
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

using namespace tumblepick;

class WindowLayerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twipsPerPixelComeFromTheScreen();
    void rectanglesRoundEdgeByEdge_data();
    void rectanglesRoundEdgeByEdge();
    void textBoxKeepsItsExactText();
    void textBoxTakesNoText();
    void centringTakesExactHalves_data();
    void centringTakesExactHalves();
    void messageBoxSeamTakesTheBoxsPlace();
    void realBoxShowsTheBreaksAndOneOkButton_data();
    void realBoxShowsTheBreaksAndOneOkButton();
    void flagIsConvertedAndDrawnOnThisThread();
};

void WindowLayerTest::twipsPerPixelComeFromTheScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen != nullptr);
    const TwipScale scale = TwipScale::OfScreen(screen);
    QCOMPARE(scale.PerPixelX(), 1440.0 / screen->logicalDotsPerInchX());
    QCOMPARE(scale.PerPixelY(), 1440.0 / screen->logicalDotsPerInchY());
    QCOMPARE(TwipScale::OfScreen().PerPixelX(), scale.PerPixelX());
}

void WindowLayerTest::rectanglesRoundEdgeByEdge_data()
{
    QTest::addColumn<double>("perPixel");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("96 dpi, first label")
        << 15.0 << QRect(2640, 1080, 3255, 375) << QRect(176, 72, 217, 25);
    // 6100 / 15 is no whole pixel: the left edge rounds up, the right edge
    // (9355 twips) to 624, so the label is a pixel narrower than 217.
    QTest::newRow("96 dpi, second column")
        << 15.0 << QRect(6100, 1080, 3255, 375) << QRect(407, 72, 217, 25);
    QTest::newRow("120 dpi, second column")
        << 12.0 << QRect(6100, 1080, 3255, 375) << QRect(508, 90, 272, 31);
    QTest::newRow("120 dpi, Keno label")
        << 12.0 << QRect(2640, 1080, 6510, 750) << QRect(220, 90, 543, 63);
    QTest::newRow("144 dpi, client area")
        << 10.0 << QRect(0, 0, 9480, 6180) << QRect(0, 0, 948, 618);
}

void WindowLayerTest::rectanglesRoundEdgeByEdge()
{
    QFETCH(double, perPixel);
    QFETCH(QRect, twips);
    QFETCH(QRect, pixels);
    const TwipScale scale(perPixel, perPixel);
    QCOMPARE(scale.ToPixels(twips.x(), twips.y(), twips.width(), twips.height()), pixels);
}

void WindowLayerTest::textBoxKeepsItsExactText()
{
    TextBox box;
    box.SetText(QStringLiteral("1\r\n"));
    QCOMPARE(box.Text(), QStringLiteral("1\r\n"));
    QCOMPARE(box.Text().size(), 3);
    QCOMPARE(box.toPlainText(), QStringLiteral("1\n"));
    QCOMPARE(box.document()->firstBlock().text(), QStringLiteral("1"));
    QCOMPARE(box.document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignHCenter);
    box.SetText(QStringLiteral(" 12"));
    QCOMPARE(box.Text(), QStringLiteral(" 12"));
    QCOMPARE(box.toPlainText(), QStringLiteral(" 12"));
}

void WindowLayerTest::textBoxTakesNoText()
{
    QWidget window;
    auto* box = new TextBox(&window);
    box->SetText(QStringLiteral("1\r\n"));
    box->setGeometry(0, 0, 33, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!box->isEnabled());
    box->setEnabled(true);
    QVERIFY(!box->isEnabled());
    QCOMPARE(box->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    QTest::keyClicks(box, QStringLiteral("99"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!box->acceptDrops());
    QCOMPARE(box->Text(), QStringLiteral("1\r\n"));
    QCOMPARE(box->toPlainText(), QStringLiteral("1\n"));
}

void WindowLayerTest::centringTakesExactHalves_data()
{
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<QSizeF>("window");
    QTest::addColumn<QPointF>("leftTop");
    QTest::newRow("1024 x 768 at 96 dpi")
        << QSizeF(15360, 11520) << QSizeF(9540, 6525) << QPointF(2910, 2497.5);
    QTest::newRow("odd pixels at 120 dpi")
        << QSizeF(1366 * 12, 768 * 12) << QSizeF(795 * 12, 551 * 12) << QPointF(3426, 1302);
    QTest::newRow("window as large as the screen")
        << QSizeF(9540, 6525) << QSizeF(9540, 6525) << QPointF(0, 0);
    QTest::newRow("window larger than the screen")
        << QSizeF(9600, 7200) << QSizeF(9540, 7665) << QPointF(30, -232.5);
    QTest::newRow("wider and taller than the screen")
        << QSizeF(4800, 3600) << QSizeF(9541, 6526) << QPointF(-2370.5, -1463);
}

void WindowLayerTest::centringTakesExactHalves()
{
    QFETCH(QSizeF, screen);
    QFETCH(QSizeF, window);
    QFETCH(QPointF, leftTop);
    const QPointF got = CentredTopLeft(screen, window);
    QCOMPARE(got, leftTop);
    // Equal margins left and right, top and bottom.
    QCOMPARE(got.x(), screen.width() - window.width() - got.x());
    QCOMPARE(got.y(), screen.height() - window.height() - got.y());
}

void WindowLayerTest::messageBoxSeamTakesTheBoxsPlace()
{
    {
        test::BoxRecorder recorder;
        QCOMPARE(MsgBox(QStringLiteral("a\n\rb"), QStringLiteral("t"), 64), MsgBoxOk);
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes[0].text, QStringLiteral("a\n\rb"));
        QCOMPARE(recorder.boxes[0].title, QStringLiteral("t"));
        QCOMPARE(recorder.boxes[0].style, 64);
        {
            test::BoxRecorder inner;
            MsgBox(QStringLiteral("x"), QStringLiteral("y"), 0);
            QCOMPARE(inner.boxes.size(), 1);
        }
        // The outer recorder is back once the inner one has gone.
        MsgBox(QStringLiteral("c"), QStringLiteral("t"), 48);
        QCOMPARE(recorder.boxes.size(), 2);
    }
    QVERIFY(!SetMessageBoxFunction(MessageBoxFunction()));
}

void WindowLayerTest::realBoxShowsTheBreaksAndOneOkButton_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("icon");
    QTest::newRow("information") << 64 << int(QMessageBox::Information);
    QTest::newRow("warning") << 48 << int(QMessageBox::Warning);
    QTest::newRow("plain") << 0 << int(QMessageBox::NoIcon);
}

void WindowLayerTest::realBoxShowsTheBreaksAndOneOkButton()
{
    QFETCH(int, style);
    QFETCH(int, icon);
    QString text;
    QString title;
    int shownIcon = -1;
    QList<QAbstractButton*> buttons;
    bool modal = false;
    // The box is modal: it is read and dismissed from the event loop it runs.
    QTimer dismiss;
    connect(&dismiss, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        dismiss.stop();
        text = box->text();
        title = box->windowTitle();
        shownIcon = int(box->icon());
        buttons = box->buttons();
        modal = box->isModal();
        box->button(QMessageBox::Ok)->click();
    });
    dismiss.start(10);
    const QString paragraphs = QStringLiteral("One") + QChar(10) + QChar(13) + QChar(10) +
                               QChar(13) + QStringLiteral("Two.");
    QCOMPARE(MsgBox(paragraphs, QStringLiteral("About"), style), MsgBoxOk);
    QCOMPARE(text, QStringLiteral("One\n\nTwo."));
    QCOMPARE(title, QStringLiteral("About"));
    QCOMPARE(shownIcon, icon);
    QCOMPARE(buttons.size(), 1);
    QVERIFY(modal);
}

namespace {

int ThreadsOfThisProcess()
{
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

} // namespace

// The flag keeps its palette; a paint converts only what it exposes, with
// the same pixels as Qt's own conversion of the whole picture, and no thread
// of Qt's pools is started for it (one would stay for half a minute).
void WindowLayerTest::flagIsConvertedAndDrawnOnThisThread()
{
    const int threadsBefore = ThreadsOfThisProcess();
    QWidget parent;
    ClientArea area(QImage(QStringLiteral(":/flag.bmp")), &parent);
    QCOMPARE(area.Picture().format(), QImage::Format_Indexed8);
    area.resize(area.Picture().size());
    // The format of the window's surface on X: one with alpha, which Qt
    // blends rather than copies unless told to copy.
    const QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    const QImage converted = area.Picture().convertToFormat(format);

    QImage surface(area.size(), format);
    surface.fill(Qt::red);
    // All but a hole, as when a label is hidden: a clip Qt does not take as
    // one rectangle.
    const QRegion exposed = QRegion(area.rect()) - QRegion(100, 100, 10, 10);
    area.render(&surface, QPoint(), exposed, QWidget::DrawWindowBackground);
    QImage expected = converted.copy(area.rect());
    QPainter(&expected).fillRect(100, 100, 10, 10, Qt::red);
    QCOMPARE(surface, expected);
    QVERIFY(ThreadsOfThisProcess() <= threadsBefore);
}

QTEST_MAIN(WindowLayerTest)
#include "WindowLayerTest.moc"
