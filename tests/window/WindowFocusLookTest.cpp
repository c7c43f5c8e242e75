// The focus can be seen: on every control that takes it, a frame along the
// control's edges that differs by at least 3:1 in contrast from how the
// control looks without the focus and from what lies just outside it, read
// from the window as it is drawn; and Alt alone lights the menu bar.

#include "ProgramStyle.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <cmath>

using namespace tumblepick;
using tumblepick::test::ActiveWindowTest;

namespace {

// The relative luminance of a colour as the contrast of text is measured.
double Luminance(QRgb colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double Least = 3.0;
// How far in from its edge a control's focus frame may lie, in pixels.
constexpr int Depth = 4;

} // namespace

class WindowFocusLookTest : public ActiveWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void focusFrameStandsOut_data();
    void focusFrameStandsOut();
    void altLightsTheMenuBar();

private:
    QImage Picture() const
    {
        return m_scene->window.findChild<QWidget*>(QStringLiteral("client"))->grab().toImage();
    }
};

void WindowFocusLookTest::initTestCase()
{
    // The program's style, which lights the menu bar on Alt.
    UseProgramStyle();
}

void WindowFocusLookTest::focusFrameStandsOut_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("afterRun");
    for (const char* name : {"optBig", "opt6", "opt5", "optKeno", "opt4", "opt3", "hsbHowMany",
                             "cmdDoQuickPick", "cmdExit"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
    for (const char* name : {"cmdPrint", "cmdClear", "cmdExit"})
        QTest::newRow(qPrintable(QStringLiteral("%1 after a run").arg(QLatin1String(name))))
            << QString::fromLatin1(name) << true;
}

void WindowFocusLookTest::focusFrameStandsOut()
{
    QFETCH(QString, control);
    QFETCH(bool, afterRun);
    frmLotto& window = m_scene->window;
    if (afterRun)
        m_scene->Run(window.findChild<QRadioButton*>(QStringLiteral("opt6")), 2, true);
    auto* widget = window.findChild<QWidget*>(control);
    QVERIFY(widget->isEnabled());
    window.findChild<QWidget*>(QStringLiteral("client"))->setFocus();
    const QImage without = Picture();
    widget->setFocus();
    QVERIFY(widget->hasFocus());
    const QImage with = Picture();
    QCOMPARE(with.size(), without.size());

    // Along each edge, every place but the corners has a pixel within Depth
    // of the edge that changed by 3:1 or more, and the edge pixel itself
    // stands out by 3:1 from the window's pixel just outside it.
    const QRect r = widget->geometry();
    struct Edge
    {
        const char* name;
        QPoint start;  // the first edge pixel past the corner
        QPoint along;  // the step to the next place on the edge
        QPoint inward; // the step into the control
        int length;
    };
    const Edge edges[] = {
        {"top", r.topLeft() + QPoint(Depth, 0), {1, 0}, {0, 1}, r.width() - 2 * Depth},
        {"bottom", r.bottomLeft() + QPoint(Depth, 0), {1, 0}, {0, -1}, r.width() - 2 * Depth},
        {"left", r.topLeft() + QPoint(0, Depth), {0, 1}, {1, 0}, r.height() - 2 * Depth},
        {"right", r.topRight() + QPoint(0, Depth), {0, 1}, {-1, 0}, r.height() - 2 * Depth},
    };
    for (const Edge& edge : edges) {
        int unseen = 0;
        int lost = 0;
        double weakest = 21.0;
        for (int i = 0; i < edge.length; ++i) {
            const QPoint at = edge.start + edge.along * i;
            bool seen = false;
            for (int d = 0; d < Depth && !seen; ++d) {
                const QPoint p = at + edge.inward * d;
                seen = Contrast(with.pixel(p), without.pixel(p)) >= Least;
            }
            unseen += seen ? 0 : 1;
            const double outside = Contrast(with.pixel(at), with.pixel(at - edge.inward));
            weakest = std::min(weakest, outside);
            lost += outside >= Least ? 0 : 1;
        }
        QVERIFY2(unseen == 0, qPrintable(QStringLiteral("%1 edge: %2 of %3 places show no focus")
                                             .arg(QLatin1String(edge.name))
                                             .arg(unseen)
                                             .arg(edge.length)));
        QVERIFY2(lost == 0,
                 qPrintable(QStringLiteral("%1 edge: %2 of %3 places blend with what is outside "
                                           "(weakest %4:1)")
                                .arg(QLatin1String(edge.name))
                                .arg(lost)
                                .arg(edge.length)
                                .arg(weakest, 0, 'f', 2)));
    }
}

void WindowFocusLookTest::altLightsTheMenuBar()
{
    frmLotto& window = m_scene->window;
    QMenuBar* bar = window.menuBar();
    const QRect first = bar->actionGeometry(bar->actions().constFirst());
    const QImage before = bar->grab().toImage();
    // Through the window system's way in, as the keyboard's keys come.
    QTest::keyPress(window.windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(window.windowHandle(), Qt::Key_Alt, Qt::NoModifier);
    const QImage after = bar->grab().toImage();
    // Most of the first menu's place now stands out from how it was.
    int lit = 0;
    for (int y = first.top(); y <= first.bottom(); ++y)
        for (int x = first.left(); x <= first.right(); ++x)
            lit += Contrast(after.pixel(x, y), before.pixel(x, y)) >= Least ? 1 : 0;
    QVERIFY2(
        lit * 2 > first.width() * first.height(),
        qPrintable(
            QStringLiteral("%1 of %2 pixels lit").arg(lit).arg(first.width() * first.height())));
    // Escape leaves the bar again and does not end the program.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(m_scene->ends.ends, 0);
}

QTEST_MAIN(WindowFocusLookTest)
#include "WindowFocusLookTest.moc"
