// The result labels' array over QLabels: new elements copy element 0 as it
// stands at that moment, places and sizes stay whole twips at any scale,
// element 0 stays, and the Keno caption keeps its line feed and carriage
// return while the label shows two rows.

#include "LabelArray.h"
#include "LineBreaks.h"
#include "Twips.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace tumblepick;

class WindowLabelArrayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineBreaksBecomeLineFeeds_data();
    void lineBreaksBecomeLineFeeds();
    void newElementCopiesElementZeroAsItStandsThen();
    void elementsKeepWholeTwipsAtAnyScale_data();
    void elementsKeepWholeTwipsAtAnyScale();
    void elementZeroIsNeverRemoved();
    void removedLabelComesBackAsAFreshCopy();
    void kenoCaptionKeepsItsBreakAndShowsTwoRows();
};

void WindowLabelArrayTest::lineBreaksBecomeLineFeeds_data()
{
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Keno break") << QStringLiteral(" 1  -  2\n\r  3")
                                << QStringLiteral(" 1  -  2\n  3");
    QTest::newRow("count box") << QStringLiteral("1\r\n") << QStringLiteral("1\n");
    QTest::newRow("paragraph") << QStringLiteral("a\n\r\n\rb") << QStringLiteral("a\n\nb");
    QTest::newRow("no break") << QStringLiteral(" 12") << QStringLiteral(" 12");
}

void WindowLabelArrayTest::lineBreaksBecomeLineFeeds()
{
    QFETCH(QString, exact);
    QFETCH(QString, shown);
    QCOMPARE(ShownText(exact), shown);
}

void WindowLabelArrayTest::newElementCopiesElementZeroAsItStandsThen()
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

void WindowLabelArrayTest::elementsKeepWholeTwipsAtAnyScale_data()
{
    QTest::addColumn<double>("perPixel");
    QTest::newRow("96 dpi") << 15.0;
    QTest::newRow("120 dpi") << 12.0;
    QTest::newRow("144 dpi") << 10.0;
    QTest::newRow("110 dpi") << 1440.0 / 110;
}

void WindowLabelArrayTest::elementsKeepWholeTwipsAtAnyScale()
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

void WindowLabelArrayTest::elementZeroIsNeverRemoved()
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
    QCOMPARE(labels.Label(1), nullptr);
    // Its label is kept for the next element, hidden and empty.
    QVERIFY(!second.isNull());
    QVERIFY(second->isHidden());
    QCOMPARE(second->text(), QString());
    // Removing what is not there, or creating what is, does no harm.
    labels.Remove(1);
    labels.Create(2);
    labels.Create(2);
    QCOMPARE(parent.findChildren<QLabel*>().size(), 2);
}

void WindowLabelArrayTest::removedLabelComesBackAsAFreshCopy()
{
    QWidget parent;
    LabelArray labels(parent, TwipScale());
    QLabel& first = *labels.Label(0);
    first.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    first.setEnabled(false);
    labels.SetWidth(0, 6510);
    labels.SetHeight(0, 750);
    labels.SetText(0, QStringLiteral(" 1  -  2"));
    labels.Create(1);
    labels.SetTop(1, 2040);
    labels.SetText(1, QStringLiteral(" 3  -  4"));
    labels.SetDescription(1, QStringLiteral("Keno, set 2: 3, 4"));
    labels.SetVisible(1, true);
    QLabel* used = labels.Label(1);
    // Whatever happened to the label while it was an element goes with it.
    used->setAlignment(Qt::AlignRight);
    used->setEnabled(true);
    used->setToolTip(QStringLiteral("stale"));
    labels.Remove(1);

    labels.SetWidth(0, 3255);
    labels.SetHeight(0, 375);
    labels.SetText(0, QString());
    labels.SetDescription(0, QString());
    labels.Create(1);
    QLabel& again = *labels.Label(1);
    QCOMPARE(&again, used);
    QCOMPARE(labels.Pooled(), 0);
    QVERIFY(again.isHidden());
    QCOMPARE(again.objectName(), QStringLiteral("lblSet_1"));
    QCOMPARE(labels.Width(1), 3255);
    QCOMPARE(labels.Height(1), 375);
    QCOMPARE(labels.Top(1), labels.Top(0));
    QCOMPARE(again.geometry(), first.geometry());
    QCOMPARE(labels.Text(1), QString());
    QCOMPARE(again.text(), QString());
    QCOMPARE(again.accessibleName(), first.accessibleName());
    QCOMPARE(again.accessibleDescription(), QString());
    QCOMPARE(again.alignment(), first.alignment());
    QVERIFY(!again.isEnabled());
    QCOMPARE(again.toolTip(), QString());
}

void WindowLabelArrayTest::kenoCaptionKeepsItsBreakAndShowsTwoRows()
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

QTEST_MAIN(WindowLabelArrayTest)
#include "WindowLabelArrayTest.moc"
