// How the window looks as it is built: the controls' colours and borders,
// disabled headings still drawn red on white, the count box's number drawn
// black, centred at its top inside a one-colour frame, the window's font, whether the
// widest caption of each game fits its result label in that font, and the
// flag painted pixel for pixel from the client area's corner.

#include "Captions.h"
#include "ClientArea.h"
#include "LabelArray.h"
#include "NumberText.h"
#include "ResultLabels.h"
#include "TextBox.h"
#include "WindowFont.h"
#include "WindowTestSupport.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

using namespace tumblepick;
using tumblepick::test::Scene;

Q_DECLARE_METATYPE(tumblepick::GameKind)

namespace {

// The width a left-aligned label leaves its text: inside the frame, less the
// margin and the indent before the text.
double TextRoom(const QLabel& label)
{
    return label.contentsRect().width() - 2 * label.margin() - std::max(0, label.indent());
}

// The k numbers of a game whose texts are widest in the font, different ones
// where the game draws different numbers.
Set WidestNumbers(GameKind game, const QFontMetricsF& metrics, int k, int top)
{
    std::vector<std::int16_t> numbers;
    const bool digits = RuleOf(game).digits;
    for (int n = digits ? 0 : 1; n <= (digits ? 9 : top); ++n)
        numbers.push_back(static_cast<std::int16_t>(n));
    std::stable_sort(numbers.begin(), numbers.end(), [&](std::int16_t a, std::int16_t b) {
        return metrics.horizontalAdvance(NumberText(a)) > metrics.horizontalAdvance(NumberText(b));
    });
    Set widest;
    for (int i = 0; i < k; ++i)
        widest.push_back(digits ? numbers.front() : numbers[static_cast<std::size_t>(i)]);
    return widest;
}

// The widest set the game can draw; for Keno the widest eleven numbers stand
// in the row named by widestRowFirst and the next eleven in the other one.
Set WidestSet(GameKind game, const QFontMetricsF& metrics, bool widestRowFirst = true)
{
    const GameRule rule = RuleOf(game);
    Set set = WidestNumbers(game, metrics, rule.count, rule.top);
    if (rule.extraTop > 0)
        set.push_back(WidestNumbers(game, metrics, 1, rule.extraTop).front());
    if (game == GameKind::Keno && !widestRowFirst)
        std::rotate(set.begin(), set.begin() + 11, set.end());
    return set;
}

} // namespace

class WindowLookTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_scene = std::make_unique<Scene>(); }
    void cleanup() { m_scene.reset(); }

    void coloursAndBorders();
    void disabledHeadingsAreDrawnRedOnWhite();
    void countBoxDrawsItsTextCentredInBlack_data();
    void countBoxDrawsItsTextCentredInBlack();
    void windowFontIsANarrowBoldFace();
    void widestCaptionFitsItsLabel_data();
    void widestCaptionFitsItsLabel();
    void pictureIsDrawnOnceAtItsOwnSize();

private:
    std::unique_ptr<Scene> m_scene;
};

void WindowLookTest::coloursAndBorders()
{
    frmLotto& window = m_scene->window;
    const QColor white(255, 255, 255), red(255, 0, 0), blue(0, 0, 255), black(0, 0, 0);
    for (const QLabel* heading :
         {test::Find<QLabel>(window, "lblWhatType"), test::Find<QLabel>(window, "lblHowMany")}) {
        const QPalette& palette = heading->palette();
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Window), white);
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::WindowText), red);
        QVERIFY(heading->autoFillBackground());
        QCOMPARE(heading->frameShape(), QFrame::Box);
        QCOMPARE(heading->lineWidth(), 1);
        QCOMPARE(heading->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    const QList<QRadioButton*> options = test::OptionButtonsOf(window);
    QCOMPARE(options.size(), 6);
    for (const QRadioButton* option : options) {
        QVERIFY(option != nullptr);
        QCOMPARE(option->palette().color(QPalette::Active, option->backgroundRole()), blue);
        QCOMPARE(option->palette().color(QPalette::Active, option->foregroundRole()), white);
        QVERIFY(option->autoFillBackground());
    }
    const QLabel& result = *window.lblSet().Label(0);
    QCOMPARE(result.palette().color(QPalette::Disabled, QPalette::Window), white);
    QCOMPARE(result.palette().color(QPalette::Disabled, QPalette::WindowText), black);
    QCOMPARE(result.frameShape(), QFrame::Box);
    QCOMPARE(result.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    const TextBox& box = *test::Find<TextBox>(window, "txtHowMany");
    QCOMPARE(box.palette().color(QPalette::Disabled, QPalette::Base), white);
    QCOMPARE(box.palette().color(QPalette::Disabled, QPalette::Text), black);
}

void WindowLookTest::disabledHeadingsAreDrawnRedOnWhite()
{
    QVERIFY(m_scene->ShowActive());
    for (QLabel* heading : {test::Find<QLabel>(m_scene->window, "lblWhatType"),
                            test::Find<QLabel>(m_scene->window, "lblHowMany")}) {
        const QImage image = heading->grab().toImage();
        int redInk = 0;
        int other = 0;
        const QRect inside = heading->contentsRect();
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (colour == QColor(255, 255, 255))
                    continue;
                // Anti-aliased red ink is red blended with white: full red,
                // equal green and blue.
                if (colour.red() == 255 && colour.green() == colour.blue())
                    ++redInk;
                else
                    ++other;
            }
        }
        QVERIFY2(redInk > 100, qPrintable(heading->objectName()));
        QCOMPARE(other, 0);
    }
}

void WindowLookTest::countBoxDrawsItsTextCentredInBlack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("as built") << QStringLiteral("1\r\n");
    for (int count = 1; count <= 20; ++count)
        QTest::newRow(qPrintable(NumberText(count))) << NumberText(count);
}

namespace {

// Where the ink that is not white stands in an area of the image.
QRect InkOf(const QImage& image, const QRect& area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != QColor(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

void WindowLookTest::countBoxDrawsItsTextCentredInBlack()
{
    QFETCH(QString, text);
    QVERIFY(m_scene->ShowActive());
    TextBox& box = *test::Find<TextBox>(m_scene->window, "txtHowMany");
    box.SetText(text);
    const QImage image = box.grab().toImage();
    const QRect inside = box.contentsRect();
    QCOMPARE(inside, box.rect().adjusted(1, 1, -1, -1));
    // The frame is one line of one colour that stands out from the white.
    const QColor frame = image.pixelColor(0, 0);
    QVERIFY(frame != QColor(255, 255, 255));
    for (int x = 0; x < image.width(); ++x) {
        QCOMPARE(image.pixelColor(x, 0), frame);
        QCOMPARE(image.pixelColor(x, image.height() - 1), frame);
    }
    for (int y = 0; y < image.height(); ++y) {
        QCOMPARE(image.pixelColor(0, y), frame);
        QCOMPARE(image.pixelColor(image.width() - 1, y), frame);
    }
    // Inside, black text smoothed onto white: equal channels, some nearly black.
    int darkest = 255;
    int coloured = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            coloured += colour.red() == colour.green() && colour.green() == colour.blue() ? 0 : 1;
            darkest = std::min(darkest, colour.red());
        }
    }
    QCOMPARE(coloured, 0);
    QVERIFY(darkest < 64);
    // The first line, leading space and all, centred across the box and
    // drawn from its top, as the same line drawn centred on white shows it.
    QImage expected(inside.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    // At the screen's resolution, so that the font has its size on screen.
    expected.setDotsPerMeterX(qRound(box.logicalDpiX() / 0.0254));
    expected.setDotsPerMeterY(qRound(box.logicalDpiY() / 0.0254));
    {
        QPainter painter(&expected);
        painter.setFont(box.font());
        painter.drawText(QRect(QPoint(0, 0), inside.size()).adjusted(1, 1, -1, -1),
                         Qt::AlignHCenter | Qt::AlignTop,
                         box.ShownLines().section(QLatin1Char('\n'), 0, 0));
    }
    const QRect ink = InkOf(image, inside).translated(-inside.topLeft());
    const QRect expectedInk = InkOf(expected, expected.rect());
    QVERIFY(!ink.isEmpty());
    QVERIFY2(std::abs(ink.left() - expectedInk.left()) <= 1 &&
                 std::abs(ink.right() - expectedInk.right()) <= 1 &&
                 std::abs(ink.top() - expectedInk.top()) <= 1 &&
                 std::abs(ink.bottom() - expectedInk.bottom()) <= 1,
             qPrintable(QStringLiteral("ink at %1,%2 %3x%4, expected at %5,%6 %7x%8")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(expectedInk.x())
                            .arg(expectedInk.y())
                            .arg(expectedInk.width())
                            .arg(expectedInk.height())));
}

void WindowLookTest::windowFontIsANarrowBoldFace()
{
    const QFont font = test::ClientOf(m_scene->window)->font();
    QCOMPARE(font.pointSizeF(), 9.75);
    QCOMPARE(font.weight(), QFont::Bold);
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    const QFontInfo used(font);
    // "System" where it is installed, otherwise the face it is mapped to;
    // never the desktop's wide default.
    QVERIFY2(WindowFontFamilies().contains(used.family()), qPrintable(used.family()));
    QVERIFY(used.bold());
    for (const QWidget* control :
         test::ClientOf(m_scene->window)
             ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        QCOMPARE(control->font(), font);
    qInfo("window font: %s %s, %d px", qPrintable(used.family()), qPrintable(used.styleName()),
          used.pixelSize());
}

void WindowLookTest::widestCaptionFitsItsLabel_data()
{
    QTest::addColumn<GameKind>("game");
    QTest::addColumn<bool>("widestRowFirst");
    QTest::newRow("The Big Game") << GameKind::BigGame << true;
    QTest::newRow("Lotto") << GameKind::Lotto << true;
    QTest::newRow("Cash 5") << GameKind::Cash5 << true;
    QTest::newRow("Keno, widest first row") << GameKind::Keno << true;
    QTest::newRow("Keno, widest second row") << GameKind::Keno << false;
    QTest::newRow("Pick 4") << GameKind::Pick4 << true;
    QTest::newRow("Pick 3") << GameKind::Pick3 << true;
}

void WindowLookTest::widestCaptionFitsItsLabel()
{
    QFETCH(GameKind, game);
    QFETCH(bool, widestRowFirst);
    frmLotto& window = m_scene->window;
    QVERIFY(m_scene->ShowActive());
    LabelArray& labels = window.lblSet();
    if (game == GameKind::Keno) {
        labels.SetWidth(0, KenoLabelWidth);
        labels.SetHeight(0, KenoLabelHeight);
    }
    const QLabel& label = *labels.Label(0);
    const QFontMetricsF metrics(label.font());
    const QString caption = SetCaption(game, WidestSet(game, metrics, widestRowFirst));
    labels.SetText(0, caption);
    const QStringList rows = label.text().split(QLatin1Char('\n'));
    QCOMPARE(rows.size(), game == GameKind::Keno ? 2 : 1);
    const double room = TextRoom(label);
    for (const QString& row : rows) {
        const double width = metrics.horizontalAdvance(row);
        qInfo("%s: %.1f px of %.1f", qPrintable(row), width, room);
        QVERIFY2(width <= room, qPrintable(row));
    }
    QVERIFY(rows.size() * metrics.lineSpacing() <= label.contentsRect().height());
}

void WindowLookTest::pictureIsDrawnOnceAtItsOwnSize()
{
    QVERIFY(m_scene->ShowActive());
    ClientArea& client = *test::ClientOf(m_scene->window);
    const QImage picture =
        QImage(QStringLiteral(":/flag.bmp")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(632, 474));
    QImage drawn(client.size(), QImage::Format_RGB32);
    drawn.fill(Qt::magenta);
    // The client area alone, without the controls standing on it.
    client.render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    int mismatches = 0;
    int grey = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            if (x < picture.width() && y < picture.height()) {
                if (pixel != picture.pixel(x, y))
                    ++mismatches;
            } else if (pixel == qRgb(192, 192, 192)) {
                ++grey;
            } else {
                ++mismatches;
            }
        }
    }
    QCOMPARE(mismatches, 0);
    // Grey only where the 632 by 474 picture ends: nowhere at 15 twips per
    // pixel, in a strip along the right and the bottom on a finer screen.
    const int beyond = drawn.width() * drawn.height() -
                       std::min(drawn.width(), 632) * std::min(drawn.height(), 474);
    QCOMPARE(grey, beyond);
    if (qFuzzyCompare(m_scene->window.Scale().PerPixelX(), 15.0))
        QCOMPARE(grey, 0);
}

QTEST_MAIN(WindowLookTest)
#include "WindowLookTest.moc"
