// The layer over Qt Widgets on its own: twips, line breaks, the label array,
// the scroll bar's range and events, the count box, the centring arithmetic
// and the message-box seam.

#include "LabelArray.h"
#include "LineBreaks.h"
#include "MsgBox.h"
#include "Screen.h"
#include "ScrollBar.h"
#include "TextBox.h"
#include "Twips.h"
#include "WindowTestSupport.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace tumblepick;

namespace {

// Presses the scroll bar's thumb, drags it through the given x positions one
// mouse move at a time, and lets it go at the last one.
class ThumbDrag
{
public:
    explicit ThumbDrag(ScrollBar& bar) : m_bar(bar)
    {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = bar.orientation();
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.sliderPosition();
        option.sliderValue = bar.value();
        option.singleStep = bar.singleStep();
        option.pageStep = bar.pageStep();
        m_thumb = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                              QStyle::SC_ScrollBarSlider, &bar);
        m_groove = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                               QStyle::SC_ScrollBarGroove, &bar);
    }
    QPoint Thumb() const { return m_thumb.center(); }
    QRect Groove() const { return m_groove; }
    void Press() { Send(QEvent::MouseButtonPress, Thumb(), Qt::LeftButton); }
    void MoveTo(int x) { Send(QEvent::MouseMove, QPoint(x, Thumb().y()), Qt::LeftButton); }
    void ReleaseAt(int x) { Send(QEvent::MouseButtonRelease, QPoint(x, Thumb().y()), {}); }

private:
    void Send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, m_bar.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&m_bar, &event);
    }

    ScrollBar& m_bar;
    QRect m_thumb;
    QRect m_groove;
};

} // namespace

class WindowLayerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twipsPerPixelComeFromTheScreen();
    void rectanglesRoundEdgeByEdge_data();
    void rectanglesRoundEdgeByEdge();
    void lineBreaksBecomeLineFeeds_data();
    void lineBreaksBecomeLineFeeds();

    void newElementCopiesElementZeroAsItStandsThen();
    void elementsKeepWholeTwipsAtAnyScale_data();
    void elementsKeepWholeTwipsAtAnyScale();
    void elementZeroIsNeverRemoved();
    void kenoCaptionKeepsItsBreakAndShowsTwoRows();

    void loweredMaximumPullsTheValueDownAndReportsIt_data();
    void loweredMaximumPullsTheValueDownAndReportsIt();
    void valueStaysWithinTheRange();
    void arrowAndTroughClicksMoveByOne();
    void thumbDragReportsEveryStepOnce();

    void textBoxKeepsItsExactText();
    void textBoxTakesNoText();

    void centringTakesExactHalves_data();
    void centringTakesExactHalves();

    void messageBoxSeamTakesTheBoxsPlace();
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

void WindowLayerTest::lineBreaksBecomeLineFeeds_data()
{
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Keno break") << QStringLiteral(" 1  -  2\n\r  3")
                                << QStringLiteral(" 1  -  2\n  3");
    QTest::newRow("count box") << QStringLiteral("1\r\n") << QStringLiteral("1\n");
    QTest::newRow("paragraph") << QStringLiteral("a\n\r\n\rb") << QStringLiteral("a\n\nb");
    QTest::newRow("no break") << QStringLiteral(" 12") << QStringLiteral(" 12");
}

void WindowLayerTest::lineBreaksBecomeLineFeeds()
{
    QFETCH(QString, exact);
    QFETCH(QString, shown);
    QCOMPARE(ShownText(exact), shown);
}

void WindowLayerTest::newElementCopiesElementZeroAsItStandsThen()
{
    QWidget parent;
    LabelArray labels(parent, TwipScale());
    QLabel& first = *labels.Label(0);
    QPalette palette = first.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    first.setPalette(palette);
    first.setAutoFillBackground(true);
    first.setFrameStyle(QFrame::Box | QFrame::Plain);
    first.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font = first.font();
    font.setBold(true);
    font.setPointSizeF(9.75);
    first.setFont(font);
    first.setEnabled(false);
    labels.SetLeft(0, 2640);
    labels.SetTop(0, 1080);
    labels.SetWidth(0, 6510);
    labels.SetHeight(0, 750);
    labels.SetVisible(0, true);

    labels.Create(1);
    QLabel& copy = *labels.Label(1);
    QVERIFY(copy.isHidden());
    QCOMPARE(copy.parentWidget(), &parent);
    QCOMPARE(copy.palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(copy.palette().color(QPalette::WindowText), QColor(Qt::black));
    QVERIFY(copy.autoFillBackground());
    QCOMPARE(copy.frameStyle(), int(QFrame::Box | QFrame::Plain));
    QCOMPARE(copy.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(copy.font(), font);
    QVERIFY(!copy.isEnabled());
    QCOMPARE(labels.Left(1), 2640);
    QCOMPARE(labels.Top(1), 1080);
    QCOMPARE(labels.Width(1), 6510);
    QCOMPARE(labels.Height(1), 750);
    QCOMPARE(copy.geometry(), first.geometry());

    // Later changes to element 0 reach only the elements created after them.
    labels.SetWidth(0, 3255);
    labels.SetHeight(0, 375);
    first.setAlignment(Qt::AlignCenter);
    first.setEnabled(true);
    QCOMPARE(labels.Width(1), 6510);
    QCOMPARE(copy.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QVERIFY(!copy.isEnabled());
    labels.Create(2);
    QCOMPARE(labels.Width(2), 3255);
    QCOMPARE(labels.Height(2), 375);
    QCOMPARE(labels.Label(2)->alignment(), Qt::AlignCenter);
    QVERIFY(labels.Label(2)->isEnabled());
    QCOMPARE(labels.Count(), 3);
}

void WindowLayerTest::elementsKeepWholeTwipsAtAnyScale_data()
{
    QTest::addColumn<double>("perPixel");
    QTest::newRow("96 dpi") << 15.0;
    QTest::newRow("120 dpi") << 12.0;
    QTest::newRow("144 dpi") << 10.0;
    QTest::newRow("110 dpi") << 1440.0 / 110;
}

void WindowLayerTest::elementsKeepWholeTwipsAtAnyScale()
{
    QFETCH(double, perPixel);
    QWidget parent;
    LabelArray labels(parent, TwipScale(perPixel, perPixel));
    labels.SetWidth(0, 6510);
    labels.SetHeight(0, 750);
    labels.SetLeft(0, 6100);
    // The exact comparisons "&Clear" makes must hold, whatever the pixels.
    QCOMPARE(labels.Width(0), 6510);
    QCOMPARE(labels.Height(0), 750);
    QCOMPARE(labels.Left(0), 6100);
    labels.Create(1);
    QCOMPARE(labels.Width(1), 6510);
    QCOMPARE(labels.Height(1), 750);
    const QRect shown = labels.Label(0)->geometry();
    QVERIFY(qAbs(shown.width() * perPixel - 6510) <= perPixel);
    QVERIFY(qAbs(shown.height() * perPixel - 750) <= perPixel);
}

void WindowLayerTest::elementZeroIsNeverRemoved()
{
    QWidget parent;
    LabelArray labels(parent, TwipScale());
    labels.Create(1);
    QPointer<QLabel> first = labels.Label(0);
    QPointer<QLabel> second = labels.Label(1);
    labels.Remove(0);
    QVERIFY(labels.Exists(0));
    QVERIFY(!first.isNull());
    labels.Remove(1);
    QVERIFY(!labels.Exists(1));
    QVERIFY(second.isNull());
    // Removing what is not there, or creating what is, does no harm.
    labels.Remove(1);
    labels.Create(2);
    labels.Create(2);
    QCOMPARE(parent.findChildren<QLabel*>().size(), 2);
}

void WindowLayerTest::kenoCaptionKeepsItsBreakAndShowsTwoRows()
{
    QWidget parent;
    LabelArray labels(parent, TwipScale());
    const QString caption =
        QStringLiteral(" 1  -  2") + QChar(10) + QChar(13) + QStringLiteral("  3  -  4");
    labels.SetText(0, caption);
    labels.SetDescription(0, QStringLiteral("Keno, set 1: 1, 2, 3, 4"));
    QCOMPARE(labels.Text(0), caption);
    QLabel& label = *labels.Label(0);
    QCOMPARE(label.text(), QStringLiteral(" 1  -  2\n  3  -  4"));
    QCOMPARE(label.text().split(QLatin1Char('\n')).value(1).left(3), QStringLiteral("  3"));
    QCOMPARE(label.accessibleName(), label.text());
    QCOMPARE(label.accessibleDescription(), QStringLiteral("Keno, set 1: 1, 2, 3, 4"));
    // The copy carries the caption exactly too.
    labels.Create(1);
    QCOMPARE(labels.Text(1), caption);
}

void WindowLayerTest::loweredMaximumPullsTheValueDownAndReportsIt_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("valueAfter");
    QTest::addColumn<int>("changes");
    QTest::newRow("12 to a maximum of 5") << 12 << 5 << 5 << 1;
    QTest::newRow("20 to a maximum of 5") << 20 << 5 << 5 << 1;
    QTest::newRow("3 under a maximum of 5") << 3 << 5 << 3 << 0;
    QTest::newRow("5 under a maximum of 5") << 5 << 5 << 5 << 0;
    QTest::newRow("5 under a maximum of 20") << 5 << 20 << 5 << 0;
}

void WindowLayerTest::loweredMaximumPullsTheValueDownAndReportsIt()
{
    QFETCH(int, value);
    QFETCH(int, maximum);
    QFETCH(int, valueAfter);
    QFETCH(int, changes);
    ScrollBar bar;
    bar.setRange(1, 20);
    bar.setValue(value);
    QSignalSpy change(&bar, &ScrollBar::Change);
    QSignalSpy scroll(&bar, &ScrollBar::Scroll);
    bar.SetMaximum(static_cast<std::int16_t>(maximum));
    QCOMPARE(bar.Maximum(), maximum);
    QCOMPARE(int(bar.Value()), valueAfter);
    QCOMPARE(change.size(), changes);
    QCOMPARE(scroll.size(), 0);
}

void WindowLayerTest::valueStaysWithinTheRange()
{
    ScrollBar bar;
    bar.setRange(1, 20);
    bar.setValue(25);
    QCOMPARE(int(bar.Value()), 20);
    bar.setValue(-3);
    QCOMPARE(int(bar.Value()), 1);
    bar.triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(int(bar.Value()), 1);
    bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(int(bar.Value()), 1);
}

void WindowLayerTest::arrowAndTroughClicksMoveByOne()
{
    ScrollBar bar;
    bar.setRange(1, 20);
    bar.setValue(1);
    bar.resize(185, 17);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy change(&bar, &ScrollBar::Change);
    // The right arrow, then the trough to the right of the thumb.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 3, bar.height() / 2));
    QCOMPARE(int(bar.Value()), 2);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 30, bar.height() / 2));
    QCOMPARE(int(bar.Value()), 3);
    QCOMPARE(change.size(), 2);
}

void WindowLayerTest::thumbDragReportsEveryStepOnce()
{
    ScrollBar bar;
    bar.setRange(1, 20);
    bar.setValue(1);
    bar.resize(185, 17);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy change(&bar, &ScrollBar::Change);
    QList<int> scrolled;
    connect(&bar, &ScrollBar::Scroll, &bar, [&] { scrolled << bar.Value(); });

    ThumbDrag drag(bar);
    drag.Press();
    QVERIFY(bar.isSliderDown());
    QList<int> seen;
    for (int x = drag.Thumb().x() + 6; x < drag.Groove().right(); x += 6) {
        drag.MoveTo(x);
        if (seen.isEmpty() || seen.last() != bar.Value())
            seen << bar.Value();
    }
    // Every value the thumb passed was reported as a scroll, once each, and
    // none as a change while the thumb was held.
    QVERIFY(seen.size() > 3);
    QCOMPARE(scrolled, seen);
    QCOMPARE(change.size(), 0);
    drag.ReleaseAt(drag.Groove().right());
    QCOMPARE(change.size(), 1);
    QCOMPARE(int(bar.Value()), 20);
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

QTEST_MAIN(WindowLayerTest)
#include "WindowLayerTest.moc"
