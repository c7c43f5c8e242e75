// The rest of the layer over Qt Widgets on its own: twips from the screen,
// the count box (its lines, its input and what a screen reader reads), the centring arithmetic and
// the message-box seam.

#include "ClientArea.h"
#include "MsgBox.h"
#include "PaletteBitmap.h"
#include "Screen.h"
#include "TextBox.h"
#include "TextUnits.h"
#include "Twips.h"
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>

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
    void textBoxShowsEachBreakAsOneLine_data();
    void textBoxShowsEachBreakAsOneLine();
    void textBoxIsReadOutAsReadOnlyText();
    void textUnitsAroundAnOffset_data();
    void textUnitsAroundAnOffset();
    void centringTakesExactHalves_data();
    void centringTakesExactHalves();
    void messageBoxSeamTakesTheBoxsPlace();
    void realBoxShowsTheBreaksAndOneOkButton_data();
    void realBoxShowsTheBreaksAndOneOkButton();
    void paletteBitmapReadsWhatQtReads_data();
    void paletteBitmapReadsWhatQtReads();
    void paletteBitmapRefusesOtherBitmaps_data();
    void paletteBitmapRefusesOtherBitmaps();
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
    QCOMPARE(box.ShownLines(), QStringLiteral("1\n"));
    box.SetText(QStringLiteral(" 12"));
    QCOMPARE(box.Text(), QStringLiteral(" 12"));
    QCOMPARE(box.ShownLines(), QStringLiteral(" 12"));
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
    window.setEnabled(false);
    window.setEnabled(true);
    QVERIFY(!box->isEnabled());
    QCOMPARE(box->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, QStringLiteral("99"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!box->hasFocus());
    QVERIFY(!box->acceptDrops());
    QCOMPARE(box->Text(), QStringLiteral("1\r\n"));
    QCOMPARE(box->ShownLines(), QStringLiteral("1\n"));
}

void WindowLayerTest::textBoxShowsEachBreakAsOneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sameAs");
    QTest::newRow("CR LF") << "1\r\n2"
                           << "1\n2";
    QTest::newRow("LF CR") << "1\n\r2"
                           << "1\n2";
    QTest::newRow("lone CR") << "1\r2"
                             << "1\n2";
    QTest::newRow("trailing CR LF") << "1\r\n"
                                    << "1";
    QTest::newRow("two breaks") << "1\r\n\r\n2"
                                << "1\n\n2";
}

// The box as drawn, tall enough for three lines.
static QImage Drawn(const QString& text)
{
    QWidget window;
    auto* box = new TextBox(&window);
    box->setGeometry(0, 0, 40, 3 * box->fontMetrics().height() + 4);
    box->SetText(text);
    return box->grab().toImage();
}

void WindowLayerTest::textBoxShowsEachBreakAsOneLine()
{
    QFETCH(QString, text);
    QFETCH(QString, sameAs);
    const QImage drawn = Drawn(text);
    QCOMPARE(drawn, Drawn(sameAs));
    // The line after the break is drawn.
    QVERIFY(drawn != Drawn(QStringLiteral("1")) || sameAs == QStringLiteral("1"));
}

void WindowLayerTest::textBoxIsReadOutAsReadOnlyText()
{
    QWidget window;
    auto* box = new TextBox(&window);
    box->setAccessibleName(QStringLiteral("Number of games"));
    box->setGeometry(10, 10, 33, 24);
    box->SetText(QStringLiteral("1\r\n"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* readOut = QAccessible::queryAccessibleInterface(box);
    QVERIFY(readOut != nullptr);
    QCOMPARE(readOut->role(), QAccessible::EditableText);
    QCOMPARE(readOut->text(QAccessible::Name), QStringLiteral("Number of games"));
    QCOMPARE(readOut->text(QAccessible::Value), QStringLiteral("1\n"));
    const QAccessible::State state = readOut->state();
    QVERIFY(state.readOnly);
    QVERIFY(state.disabled);
    QVERIFY(state.multiLine);
    QVERIFY(!state.focusable);
    // A screen reader may read the text but has no way to write into it.
    QVERIFY(readOut->editableTextInterface() == nullptr);
    QAccessibleTextInterface* text = readOut->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), 2);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("1\n"));
    box->SetText(QStringLiteral(" 7"));
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral(" 7"));
    // Words and lines as a reader asks for them while it reads aloud; Qt's
    // general answer for the word at a leading space never returns.
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(0, QAccessible::WordBoundary, &start, &end), QString());
    QCOMPARE(QPoint(start, end), QPoint(0, 0));
    QCOMPARE(text->textAtOffset(1, QAccessible::LineBoundary, &start, &end), QStringLiteral(" 7"));
    QCOMPARE(QPoint(start, end), QPoint(0, 2));
    // The digit stands inside the box, right of the leading space.
    const QRect space = text->characterRect(0);
    const QRect digit = text->characterRect(1);
    const QRect onScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
    QVERIFY2(onScreen.contains(digit),
             qPrintable(QStringLiteral("%1,%2").arg(digit.x()).arg(digit.y())));
    QCOMPARE(digit.left(), space.right() + 1);
    QCOMPARE(text->offsetAtPoint(digit.center()), 1);
    QCOMPARE(text->selectionCount(), 0);
}

void WindowLayerTest::textUnitsAroundAnOffset_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("type");
    // Each as start and end; -1 where there is none.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QPoint>("before");
    QTest::addColumn<QPoint>("after");
    const int character = QAccessible::CharBoundary, word = QAccessible::WordBoundary,
              line = QAccessible::LineBoundary, sentence = QAccessible::SentenceBoundary;
    const QPoint none(-1, -1);
    QTest::newRow("digit") << "1\n" << 0 << character << QPoint(0, 1) << none << QPoint(1, 2);
    QTest::newRow("line feed") << "1\n" << 1 << character << QPoint(1, 2) << QPoint(0, 1) << none;
    QTest::newRow("character at the end")
        << " 7" << 2 << character << QPoint(2, 2) << QPoint(1, 2) << none;
    QTest::newRow("surrogate pair") << QString::fromUtf8("a\U0001F600b") << 1 << character
                                    << QPoint(1, 3) << QPoint(0, 1) << QPoint(3, 4);
    // Qt's general answer loops for ever here.
    QTest::newRow("word at a leading space")
        << " 7" << 0 << word << QPoint(0, 0) << none << QPoint(1, 2);
    QTest::newRow("word just ended") << " 7" << 2 << word << QPoint(1, 2) << none << none;
    QTest::newRow("word before a line feed") << "1\n" << 1 << word << QPoint(0, 1) << none << none;
    QTest::newRow("line without its feed") << "1\n"
                                           << 1 << line << QPoint(0, 1) << none << QPoint(2, 2);
    QTest::newRow("empty last line") << "1\n" << 2 << line << QPoint(2, 2) << QPoint(0, 1) << none;
    QTest::newRow("middle line") << "1\n22\n3" << 3 << line << QPoint(2, 4) << QPoint(0, 1)
                                 << QPoint(5, 6);
    // Qt's general answer loops for ever here too.
    QTest::newRow("sentence at the end") << "1\n"
                                         << 2 << sentence << QPoint(2, 2) << QPoint(0, 1) << none;
    QTest::newRow("past the end") << " 7" << 3 << line << none << none << none;
}

void WindowLayerTest::textUnitsAroundAnOffset()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, type);
    QFETCH(QPoint, at);
    QFETCH(QPoint, before);
    QFETCH(QPoint, after);
    const auto boundary = static_cast<QAccessible::TextBoundaryType>(type);
    const auto asPoint = [](TextUnit unit) { return QPoint(unit.start, unit.end); };
    QCOMPARE(asPoint(UnitAt(text, offset, boundary)), at);
    QCOMPARE(asPoint(UnitBefore(text, offset, boundary)), before);
    QCOMPARE(asPoint(UnitAfter(text, offset, boundary)), after);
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

namespace {

struct BitmapShape
{
    int width = 3;
    int height = 2; // negative: the rows are stored top-down
    int bitsPerPixel = 8;
    int compression = 0;
    int colours = 3;  // 0: the whole palette of 256
    int cutShort = 0; // bytes missing from the last row
};

// A bitmap file of that shape: its pixels count up along each row, each row
// starting one further on than a plain count would (so that no two rows are
// alike), each padded to four bytes; its palette's colours are distinct.
QByteArray Bitmap(const BitmapShape& shape)
{
    const int rows = std::abs(shape.height);
    const int stride = (shape.width * shape.bitsPerPixel / 8 + 3) / 4 * 4;
    const int paletteSize = shape.colours == 0 ? 256 : shape.colours;
    const int pixelsAt = 14 + 40 + 4 * paletteSize;
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(pixelsAt + stride * rows) << quint32(0) << quint32(pixelsAt);
    out << quint32(40) << qint32(shape.width) << qint32(shape.height) << quint16(1)
        << quint16(shape.bitsPerPixel) << quint32(shape.compression) << quint32(stride * rows)
        << qint32(3780) << qint32(3780) << quint32(shape.colours) << quint32(0);
    for (int i = 0; i < paletteSize; ++i)
        out << quint8(10 * i) << quint8(255 - i) << quint8(7 * i % 256) << quint8(0);
    for (int row = 0; row < rows; ++row)
        for (int x = 0; x < stride; ++x)
            out << quint8(x < shape.width ? (row * (shape.width + 1) + x) % paletteSize : 0);
    file.chop(shape.cutShort);
    return file;
}

} // namespace

// The picture read in place has Qt's own reading's pixels, whichever way
// its rows run and however they are padded, whole or in part.
void WindowLayerTest::paletteBitmapReadsWhatQtReads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QRect>("part");
    QTest::newRow("bottom-up, padded rows") << Bitmap({}) << QRect(0, 0, 3, 2);
    QTest::newRow("top-down") << Bitmap({.height = -2}) << QRect(0, 0, 3, 2);
    QTest::newRow("rows without padding, whole palette")
        << Bitmap({.width = 8, .height = 5, .colours = 0}) << QRect(0, 0, 8, 5);
    QTest::newRow("a part from the middle")
        << Bitmap({.width = 7, .height = 6, .colours = 0}) << QRect(2, 1, 3, 4);
    QTest::newRow("a part reaching beyond the picture")
        << Bitmap({.width = 7, .height = -6, .colours = 40}) << QRect(5, 4, 9, 9);
}

void WindowLayerTest::paletteBitmapReadsWhatQtReads()
{
    QFETCH(QByteArray, file);
    QFETCH(QRect, part);
    const PaletteBitmap bitmap(file);
    const QImage qtRead = QImage::fromData(file, "BMP");
    QVERIFY(!bitmap.isNull());
    QVERIFY(!qtRead.isNull());
    QCOMPARE(bitmap.size(), qtRead.size());
    const QRect within = part & qtRead.rect();
    for (const QImage::Format format :
         {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32, QImage::Format_RGB888})
        QCOMPARE(bitmap.Converted(part, format), qtRead.copy(within).convertToFormat(format));
}

void WindowLayerTest::paletteBitmapRefusesOtherBitmaps_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("not a bitmap") << QByteArray("GIF89a").append(100, '\0');
    QTest::newRow("24 bits a pixel") << Bitmap({.bitsPerPixel = 24, .colours = 0});
    QTest::newRow("run-length compressed") << Bitmap({.compression = 1});
    QTest::newRow("over 256 colours") << Bitmap({.colours = 300});
    QTest::newRow("no width") << Bitmap({.width = 0});
    QTest::newRow("pixels cut short") << Bitmap({.cutShort = 1});
    QTest::newRow("header alone") << Bitmap({}).left(54);
}

void WindowLayerTest::paletteBitmapRefusesOtherBitmaps()
{
    QFETCH(QByteArray, file);
    const PaletteBitmap bitmap(file);
    QVERIFY(bitmap.isNull());
    QVERIFY(bitmap.Converted(QRect(0, 0, 3, 2), QImage::Format_RGB32).isNull());
}

// The flag keeps its palette; a paint converts only what it exposes, with
// the same pixels as Qt's own reading and conversion of the whole picture, and no thread
// of Qt's pools is started for it (one would stay for half a minute).
void WindowLayerTest::flagIsConvertedAndDrawnOnThisThread()
{
    const int threadsBefore = ThreadsOfThisProcess();
    QWidget parent;
    ClientArea area(PaletteBitmap::FromResource(QStringLiteral(":/flag.bmp")), &parent);
    const QImage flag(QStringLiteral(":/flag.bmp"));
    area.resize(flag.size());
    // The format of the window's surface on X: one with alpha, which Qt
    // blends rather than copies unless told to copy.
    const QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    const QImage converted = flag.convertToFormat(format);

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
