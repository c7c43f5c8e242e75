// The buttons and the scroll bar drawn from kept pictures of their looks:
// each look is what Qt itself draws for the same control in the same state
// (to within the rounding of a smoothed edge), a control that changes
// state and back shows each state's own look, never one kept for another,
// and the style draws each look once after the control's first paint.

#include "Buttons.h"
#include "ScrollBar.h"

#include <QCursor>
#include <QImage>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <array>
#include <functional>
#include <memory>

using namespace tumblepick;

class WindowKeptLooksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void looksAreQtsOwnInEveryState_data();
    void looksAreQtsOwnInEveryState();
    void eachLookIsDrawnOnceAfterTheFirstPaint();
};

namespace {

// A control of the program's and Qt's own of the same kind, side by side.
struct Pair
{
    QWidget* kept = nullptr;
    QWidget* plain = nullptr;
};

using MakePair = std::function<Pair(QWidget&)>;

void Colour(QWidget& control)
{
    // The option buttons' colours: white on blue, grey when disabled.
    QPalette palette = control.palette();
    palette.setColor(QPalette::Window, Qt::blue);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Button, Qt::blue);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(192, 192, 192));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(192, 192, 192));
    control.setPalette(palette);
    control.setAutoFillBackground(true);
}

// The largest difference in any colour channel between two pictures.
int Difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 255;
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return most;
}

// The control as it stands on its parent, which shows through where the
// control does not cover its whole rectangle (the buttons' round corners).
QImage Shot(QWidget& control)
{
    return control.parentWidget()
        ->grab(control.geometry())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

void WindowKeptLooksTest::looksAreQtsOwnInEveryState_data()
{
    QTest::addColumn<MakePair>("make");
    QTest::newRow("option button") << MakePair([](QWidget& parent) {
        auto* kept = new OptionButton(QStringLiteral("The Big Game"), &parent);
        auto* plain = new QRadioButton(QStringLiteral("The Big Game"), &parent);
        for (QRadioButton* button : {static_cast<QRadioButton*>(kept), plain}) {
            button->setAutoExclusive(false);
            Colour(*button);
            button->resize(137, 25);
        }
        return Pair{kept, plain};
    });
    QTest::newRow("command button") << MakePair([](QWidget& parent) {
        auto* kept = new CommandButton(QStringLiteral("Do &Quick Picks"), &parent);
        auto* plain = new QPushButton(QStringLiteral("Do &Quick Picks"), &parent);
        for (QPushButton* button : {static_cast<QPushButton*>(kept), plain}) {
            button->setAutoDefault(true);
            button->setDefault(true);
            button->resize(113, 33);
        }
        return Pair{kept, plain};
    });
    QTest::newRow("scroll bar") << MakePair([](QWidget& parent) {
        auto* kept = new ScrollBar(&parent);
        auto* plain = new QScrollBar(Qt::Horizontal, &parent);
        for (QScrollBar* bar : {static_cast<QScrollBar*>(kept), plain}) {
            bar->setRange(1, 20);
            bar->setPageStep(1);
            bar->resize(185, 17);
        }
        return Pair{kept, plain};
    });
}

void WindowKeptLooksTest::looksAreQtsOwnInEveryState()
{
    QFETCH(MakePair, make);
    QWidget parent;
    QFont font = parent.font();
    font.setBold(true);
    font.setPointSizeF(9.75);
    parent.setFont(font);
    const Pair pair = make(parent);
    // Neither takes the focus when the parent is shown, so both look alike.
    pair.kept->setFocusPolicy(Qt::NoFocus);
    pair.plain->setFocusPolicy(Qt::NoFocus);
    // Away from the pointer, which would light the one under it.
    QCursor::setPos(0, 0);
    parent.setGeometry(100, 100, 300, 100);
    pair.kept->move(50, 0);
    pair.plain->move(50, 50);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    // Every state three times over: drawn by the style, then into the kept
    // picture, then from it; the states change back and forth as runs and
    // "&Clear" do.
    std::array<QList<QImage>, 2> looks; // as the style drew them, as kept
    for (int round = 0; round < 3; ++round) {
        for (int state = 0; state < 4; ++state) {
            const bool enabled = (state & 1) != 0;
            const bool on = (state & 2) != 0;
            for (QWidget* control : {pair.kept, pair.plain}) {
                control->setEnabled(enabled);
                if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                    button->setCheckable(true);
                    button->setChecked(on);
                } else if (auto* bar = qobject_cast<QScrollBar*>(control)) {
                    bar->setValue(on ? 20 : 1);
                }
            }
            const QImage kept = Shot(*pair.kept);
            const QString what =
                QStringLiteral("enabled %1, on %2, round %3").arg(enabled).arg(on).arg(round + 1);
            QVERIFY2(Difference(kept, Shot(*pair.plain)) <= 1, qPrintable(what));
            // The picture, once kept, is shown as it was made.
            if (round < 2)
                looks.at(round).append(kept);
            else
                QVERIFY2(Difference(kept, looks[1].at(state)) == 0, qPrintable(what));
        }
    }
    // The states look different, so a look kept for one never stands in
    // for another.
    const QList<QImage>& kept = looks[1];
    for (int a = 0; a < kept.size(); ++a) {
        for (int b = a + 1; b < kept.size(); ++b)
            QVERIFY2(Difference(kept.at(a), kept.at(b)) > 1,
                     qPrintable(QString::number(a * 10 + b)));
    }
}

namespace {

// The application's style, counting how often it draws a push button.
class CountingStyle final : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_PushButton)
            ++drawn;
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    mutable int drawn = 0;
};

} // namespace

void WindowKeptLooksTest::eachLookIsDrawnOnceAfterTheFirstPaint()
{
    // Runs disable the button and "&Clear" enables it again, over and over:
    // after the first time round, every paint is a copy of a kept picture.
    const auto style = std::make_unique<CountingStyle>();
    QWidget parent;
    auto* button = new CommandButton(QStringLiteral("&Clear"), &parent);
    button->setStyle(style.get());
    button->setFocusPolicy(Qt::NoFocus);
    QCursor::setPos(0, 0);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QVERIFY(style->drawn > 0);

    QList<int> drawnEachTime;
    for (int time = 0; time < 3; ++time) {
        const int before = style->drawn;
        button->setEnabled(false);
        button->repaint();
        button->setEnabled(true);
        button->repaint();
        drawnEachTime.append(style->drawn - before);
    }
    QVERIFY2(drawnEachTime.first() <= 2, qPrintable(QString::number(drawnEachTime.first())));
    QCOMPARE(drawnEachTime.mid(1), QList<int>({0, 0}));
}

QTEST_MAIN(WindowKeptLooksTest)
#include "WindowKeptLooksTest.moc"
