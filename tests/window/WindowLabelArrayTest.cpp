// The result labels' array over QLabels: new elements copy element 0 as it
// stands at that moment, places and sizes stay whole twips at any scale,
// element 0 stays, and the Keno caption keeps its line feed and carriage
// return while the label shows two rows. The created labels stand on a layer
// over the parent and, held together, are shown at once and repainted alone.

#include "LabelArray.h"
#include "LineBreaks.h"
#include "Twips.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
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
    void createdLabelsStandOnALayerOverTheControls();
    void heldLabelsAppearTogetherAndAloneAreRepainted();
};

namespace {

// Where the window was repainted, in its own coordinates, paint by paint:
// the window's own paints and those of every widget on it.
class PaintLog final : public QObject
{
public:
    explicit PaintLog(QWidget& window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintLog() override { qApp->removeEventFilter(this); }
    PaintLog(const PaintLog&) = delete;
    PaintLog& operator=(const PaintLog&) = delete;

    QRegion All() const
    {
        QRegion all;
        for (const QRegion& region : regions)
            all += region;
        return all;
    }

    QList<QRegion> regions;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr &&
            (widget == &m_window || m_window.isAncestorOf(widget)))
            regions.append(static_cast<QPaintEvent*>(event)->region().translated(
                widget->mapTo(&m_window, QPoint())));
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_window;
};

// A parent on show, with element 0 set up as the window does, ready to run.
struct ShownParent
{
    QWidget parent;
    LabelArray labels{parent, TwipScale()};

    ShownParent()
    {
        parent.resize(632, 412);
        labels.SetLeft(0, 2640);
        labels.SetTop(0, 1080);
        labels.SetWidth(0, 3255);
        labels.SetHeight(0, 375);
        labels.Label(0)->setAutoFillBackground(true);
    }

    // Elements 0 to count - 1 in one column, shown.
    void ShowColumn(int count)
    {
        labels.SetVisible(0, true);
        for (std::int16_t i = 1; i < count; ++i) {
            labels.Create(i);
            labels.SetTop(i, labels.Top(static_cast<std::int16_t>(i - 1)) + 480);
            labels.SetText(i, QStringLiteral(" %1").arg(i));
            labels.SetVisible(i, true);
        }
    }

    QRegion Labels(int count) const
    {
        QRegion all;
        for (std::int16_t i = 0; i < count; ++i)
            all += labels.Label(i)->geometry();
        return all;
    }
};

// The layer the labels stand on, found as the window's controls are.
QWidget* Layer(const QWidget& parent)
{
    return parent.findChild<QWidget*>(QStringLiteral("lblSetLayer"));
}

// The labels kept from removed elements, which answer to no element's name.
int PooledLabels(const QWidget& parent)
{
    int pooled = 0;
    for (const QLabel* label : parent.findChildren<QLabel*>())
        pooled += label->objectName().isEmpty() ? 1 : 0;
    return pooled;
}

} // namespace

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
    QCOMPARE(copy.parentWidget(), Layer(parent));
    QCOMPARE(Layer(parent)->parentWidget(), &parent);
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
    QCOMPARE(labels.Label(0), first.data());
    labels.Remove(1);
    QCOMPARE(labels.Label(1), nullptr);
    QCOMPARE(labels.Count(), 1);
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
    QCOMPARE(PooledLabels(parent), 1);

    labels.SetWidth(0, 3255);
    labels.SetHeight(0, 375);
    labels.SetText(0, QString());
    labels.SetDescription(0, QString());
    labels.Create(1);
    QLabel& again = *labels.Label(1);
    QCOMPARE(&again, used);
    QCOMPARE(PooledLabels(parent), 0);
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

void WindowLabelArrayTest::createdLabelsStandOnALayerOverTheControls()
{
    QWidget parent;
    parent.resize(632, 412);
    LabelArray labels(parent, TwipScale());
    QCOMPARE(Layer(parent), nullptr);
    auto* later = new QPushButton(QStringLiteral("later"), &parent);
    labels.Create(1);
    QWidget* layer = Layer(parent);
    QVERIFY(layer != nullptr);
    // Over the whole parent, above the controls made before the label, even
    // those made after the array; the mouse and the focus pass it by.
    QCOMPARE(layer->geometry(), parent.rect());
    QCOMPARE(parent.children().last(), layer);
    QVERIFY(parent.children().indexOf(later) < parent.children().indexOf(layer));
    QVERIFY(layer->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(layer->focusPolicy(), Qt::NoFocus);
    // Element 0 was made on the parent and stands on the layer with the others.
    QCOMPARE(labels.Label(0)->parentWidget(), layer);
    // It follows the parent's size.
    parent.resize(700, 500);
    parent.show();
    QCOMPARE(layer->geometry(), parent.rect());
    // The labels are found among the parent's, as the window's own are.
    labels.Create(2);
    QCOMPARE(parent.findChildren<QLabel*>().size(), 3);
}

void WindowLabelArrayTest::heldLabelsAppearTogetherAndAloneAreRepainted()
{
    ShownParent shown;
    LabelArray& labels = shown.labels;
    PaintLog log(shown.parent);
    shown.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.parent));
    QTRY_VERIFY(log.All().contains(shown.parent.rect()));
    log.regions.clear();
    {
        const LabelArray::ShownTogether together(labels);
        shown.ShowColumn(4);
        // Element 0 waits with the others for the end, made visible but not
        // yet on show.
        for (std::int16_t i = 0; i < 4; ++i) {
            QVERIFY(!labels.Label(i)->isHidden());
            QVERIFY(!labels.Label(i)->isVisible());
        }
    }
    for (std::int16_t i = 0; i < 4; ++i)
        QVERIFY(labels.Label(i)->isVisible());
    // Only the labels' places are repainted, not the whole layer.
    QTRY_VERIFY(!log.regions.isEmpty());
    QCOMPARE(log.All() - shown.Labels(4), QRegion());
    const QRect second = labels.Label(1)->geometry();

    // Removed, and held for the next run: the layer is hidden, and as no
    // label was on show, nothing is repainted.
    for (std::int16_t i = 3; i >= 1; --i)
        labels.Remove(i);
    labels.SetVisible(0, false);
    log.regions.clear();
    QTRY_VERIFY(log.All().contains(second));
    log.regions.clear();
    {
        const LabelArray::ShownTogether together(labels);
        QVERIFY(Layer(shown.parent)->isHidden());
        QTest::qWait(50);
        QCOMPARE(log.regions.size(), 0);
        // Nested, the labels still wait for the outer end.
        {
            const LabelArray::ShownTogether inner(labels);
            shown.ShowColumn(2);
        }
        QVERIFY(!labels.Label(1)->isVisible());
    }
    QVERIFY(labels.Label(1)->isVisible());

    // Without a hold, a label is on show as soon as it is made visible.
    labels.Create(2);
    labels.SetVisible(2, true);
    QVERIFY(labels.Label(2)->isVisible());
}

QTEST_MAIN(WindowLabelArrayTest)
#include "WindowLabelArrayTest.moc"
