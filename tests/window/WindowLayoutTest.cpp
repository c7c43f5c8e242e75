// The window as it is built, before any event: its settings, the client
// area below the menu bar, every control's start state, place and size in
// twips and caption, what a screen reader is told of each, and the menus.

#include "ClientArea.h"
#include "LabelArray.h"
#include "ProgramTexts.h"
#include "ScrollBar.h"
#include "TextBox.h"
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tumblepick;
using tumblepick::test::Scene;

namespace {

// Finds a control by the name a data row carries, and gives null when there is no match, so
// callers check the pointer before using it. The search stops at direct children of the client
// area, which keeps out widgets nested inside a control, such as the viewport of the text box.
QWidget* ControlNamed(frmLotto& window, const QString& name)
{
    // The first label of the array is taken through the array itself, by its index, and not by a
    // search of the children.
    if (name == QLatin1String("lblSet_0"))
        return window.lblSet().Label(0);
    return test::ClientOf(window)->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

// Reads the caption through whichever class the control turns out to be, with access-key
// ampersands still in it. A control that is no label, button or text box, such as the scroll bar,
// gives an empty string.
QString CaptionOf(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    // Text() keeps the exact string, here "1\r\n", while toPlainText() would give "1\n" and fail
    // the comparison with the table.
    if (const auto* box = qobject_cast<const TextBox*>(&widget))
        return box->Text();
    return QString();
}

// Takes its own copy, because remove() changes the string in place: "Do &Quick Picks" becomes "Do
// Quick Picks". Every ampersand goes, so a caption with a doubled one, meant to be shown, would
// lose that too.
QString WithoutAccessKey(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

} // namespace

// Checks one freshly built window per test. Qt Test calls init() and cleanup() around each test
// function and around each data row, so a change made to the window in one check cannot reach the
// next. The _data functions run before init(), while m_scene is still null, so they may only fill
// tables and must not touch the window.
class WindowLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_scene = std::make_unique<Scene>(); }
    // Runs after a failed check too, so the old window is gone before init() builds another.
    void cleanup() { m_scene.reset(); }

    void windowSettings();
    void clientAreaIsExactlyItsSizeBelowTheMenuBar();
    void controlsStartInTheirStates_data();
    void controlsStartInTheirStates();
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void countStartsAtOneOfTwenty();
    void everyControlSaysItsCaption();
    void menusStartAsBuilt_data();
    void menusStartAsBuilt();
    void menuTree();

private:
    // Holds a scene only between init() and cleanup(), and is null outside them.
    std::unique_ptr<Scene> m_scene;
};

// Checks the settings that hold before the window is shown, then shows it and checks that its size
// is fixed.
void WindowLayoutTest::windowSettings()
{
    frmLotto& window = m_scene->window;
    QCOMPARE(window.windowTitle(), WindowTitle);
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.MaxID(), std::int16_t{0});
    QCOMPARE(window.property("MaxID").value<qint16>(), qint16{0});
    // setProperty() returns true only for a property declared in the class; for an unknown name it
    // would add a dynamic property and return false. Reading 7 back through MaxID() then shows
    // that the property and the getter share one value.
    QVERIFY(window.setProperty("MaxID", QVariant::fromValue<qint16>(7)));
    QCOMPARE(window.MaxID(), std::int16_t{7});
    window.SetMaxID(0);
    // A fixed single border: no maximise button, and a size the user cannot change.
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(m_scene->ShowActive());
    QCOMPARE(window.minimumSize(), window.size());
    QCOMPARE(window.maximumSize(), window.size());
    const QSize before = window.size();
    // Qt bounds a resize by the minimum and maximum sizes. As both equal the present size, the
    // request for 100 more pixels each way must leave it as it was.
    window.resize(before + QSize(100, 100));
    QCOMPARE(window.size(), before);
}

void WindowLayoutTest::clientAreaIsExactlyItsSizeBelowTheMenuBar()
{
    frmLotto& window = m_scene->window;
    QVERIFY(m_scene->ShowActive());
    const TwipScale& scale = window.Scale();
    const QWidget& client = *test::ClientOf(window);
    // Pixels are whole, so the size in twips may be off by up to half a pixel. At 96 dpi a pixel
    // is 15 twips and 9480 twips are exactly 632 pixels; at 110 dpi they come to about 724.2, and
    // 724 pixels are some 2 twips short, well inside the limit of about 6.5.
    QVERIFY(qAbs(scale.ToTwipsX(client.width()) - 9480) <= scale.PerPixelX() / 2);
    QVERIFY(qAbs(scale.ToTwipsY(client.height()) - 6180) <= scale.PerPixelY() / 2);
    // The menu bar stands above the client area, which fills the rest.
    const QMenuBar* menuBar = window.menuBar();
    QVERIFY(menuBar->isVisible());
    // QRect::bottom() is the last row inside the rectangle, y + height - 1, so the client area
    // starts one row further down.
    QCOMPARE(client.y(), menuBar->geometry().bottom() + 1);
    QCOMPARE(client.x(), 0);
    // The two heights must add up to the whole, which leaves no room for a gap, a tool bar or a
    // status bar.
    QCOMPARE(window.height(), menuBar->height() + client.height());
    QCOMPARE(window.width(), client.width());
}

// One row per control. In the last column 1 marks the selected option button and 0 the others;
// opt6 alone starts selected.
void WindowLayoutTest::controlsStartInTheirStates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("selected"); // -1 where a control cannot be selected

    QTest::newRow("lblWhatType") << "lblWhatType"
                                 << "What Type Quick Pick?" << false << true << -1;
    QTest::newRow("optBig") << "optBig"
                            << "The Big Game" << true << true << 0;
    QTest::newRow("opt6") << "opt6"
                          << "&Lotto" << true << true << 1;
    QTest::newRow("opt5") << "opt5"
                          << "Cash &5" << true << true << 0;
    QTest::newRow("optKeno") << "optKeno"
                             << "&Keno" << true << true << 0;
    QTest::newRow("opt4") << "opt4"
                          << "Pick &4" << true << true << 0;
    QTest::newRow("opt3") << "opt3"
                          << "Pick &3" << true << true << 0;
    QTest::newRow("lblHowMany") << "lblHowMany"
                                << "How Many Games?" << false << true << -1;
    QTest::newRow("txtHowMany") << "txtHowMany"
                                << "1\r\n"
                                << false << true << -1;
    QTest::newRow("hsbHowMany") << "hsbHowMany"
                                << "" << true << true << -1;
    // The label starts hidden and empty, yet it exists from the start and has its place in the
    // table of positions as well.
    QTest::newRow("lblSet 0") << "lblSet_0"
                              << "" << false << false << -1;
    QTest::newRow("cmdDoQuickPick") << "cmdDoQuickPick"
                                    << "Do &Quick Picks" << true << true << -1;
    QTest::newRow("cmdPrint") << "cmdPrint"
                              << "&Print" << false << true << -1;
    QTest::newRow("cmdClear") << "cmdClear"
                              << "&Clear" << false << true << -1;
    QTest::newRow("cmdExit") << "cmdExit"
                             << "E&xit" << true << true << -1;
}

void WindowLayoutTest::controlsStartInTheirStates()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(int, selected);
    // The window has to be shown first: isVisible() is false for every child of a hidden window,
    // whatever the child's own setting.
    QVERIFY(m_scene->ShowActive());
    QWidget* control = ControlNamed(m_scene->window, name);
    QVERIFY2(control != nullptr, qPrintable(name));
    QCOMPARE(CaptionOf(*control), caption);
    QCOMPARE(control->isEnabled(), enabled);
    QCOMPARE(control->isVisible(), visible);
    // Rows with -1 must skip this line, since the cast gives null for anything but an option
    // button. A row with 0 or 1 must therefore name one.
    if (selected >= 0)
        QCOMPARE(qobject_cast<QRadioButton*>(control)->isChecked(), selected == 1);
}

// Each rectangle is left, top, width and height in twips, measured from the client area. The count
// box and the scroll bar below it end at the same right edge: 7200 + 495 and 4920 + 2775 are both
// 7695.
void WindowLayoutTest::controlsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("lblWhatType") << "lblWhatType" << QRect(240, 120, 2535, 375);
    QTest::newRow("optBig") << "optBig" << QRect(240, 720, 2055, 375);
    QTest::newRow("opt6") << "opt6" << QRect(240, 1320, 1935, 375);
    QTest::newRow("opt5") << "opt5" << QRect(240, 1920, 1935, 375);
    QTest::newRow("optKeno") << "optKeno" << QRect(240, 2520, 2055, 375);
    QTest::newRow("opt4") << "opt4" << QRect(240, 3120, 2055, 375);
    QTest::newRow("opt3") << "opt3" << QRect(240, 3720, 1935, 375);
    QTest::newRow("lblHowMany") << "lblHowMany" << QRect(4920, 120, 2055, 375);
    QTest::newRow("txtHowMany") << "txtHowMany" << QRect(7200, 120, 495, 360);
    QTest::newRow("hsbHowMany") << "hsbHowMany" << QRect(4920, 600, 2775, 255);
    QTest::newRow("lblSet 0") << "lblSet_0" << QRect(2640, 1080, 3255, 375);
    QTest::newRow("cmdDoQuickPick") << "cmdDoQuickPick" << QRect(480, 4320, 1695, 495);
    QTest::newRow("cmdPrint") << "cmdPrint" << QRect(480, 4920, 1695, 495);
    QTest::newRow("cmdClear") << "cmdClear" << QRect(120, 5520, 1095, 495);
    QTest::newRow("cmdExit") << "cmdExit" << QRect(1440, 5520, 1095, 495);
}

void WindowLayoutTest::controlsStandAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QVERIFY(m_scene->ShowActive());
    const QWidget* control = ControlNamed(m_scene->window, name);
    QVERIFY2(control != nullptr, qPrintable(name));
    // geometry() is relative to the parent, so the places in the table only hold for direct
    // children of the client area.
    QCOMPARE(control->parentWidget(), test::ClientOf(m_scene->window));
    // The helper answers with an empty string when the place fits, and otherwise with text that
    // becomes the failure message.
    const QString mismatch = test::TwipsMismatch(*control, twips, m_scene->window.Scale());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // No control overlaps another.
    for (const QWidget* other :
         test::ClientOf(m_scene->window)
             ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The hidden label is among the children and is compared too, so it must have free space
        // to appear in. Controls that merely touch share no pixel and do not count as
        // intersecting.
        if (other != control)
            QVERIFY2(!control->geometry().intersects(other->geometry()),
                     qPrintable(name + QStringLiteral(" overlaps ") + other->objectName()));
    }
}

void WindowLayoutTest::countStartsAtOneOfTwenty()
{
    const ScrollBar& bar = *test::Find<ScrollBar>(m_scene->window, Control::hsbHowMany);
    QCOMPARE(bar.minimum(), 1);
    QCOMPARE(bar.maximum(), 20);
    QCOMPARE(bar.value(), 1);
    QCOMPARE(bar.singleStep(), 1);
    // With a page step equal to the single step, a click in the trough moves the count by one,
    // just as an arrow does.
    QCOMPARE(bar.pageStep(), 1);
    QCOMPARE(bar.orientation(), Qt::Horizontal);
    // The box shows the digit 1 alone on its first line.
    const TextBox& box = *test::Find<TextBox>(m_scene->window, "txtHowMany");
    QCOMPARE(box.ShownLines().split(QLatin1Char('\n')).first(), QStringLiteral("1"));
}

void WindowLayoutTest::everyControlSaysItsCaption()
{
    frmLotto& window = m_scene->window;
    QVERIFY(m_scene->ShowActive());
    const QList<QWidget*> controls =
        test::ClientOf(window)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // This is the number of rows in the two control tables, so a control added to the window fails
    // here until the count is raised, a reminder to give it rows there as well.
    QCOMPARE(controls.size(), 15);
    for (QWidget* control : controls) {
        QString expected = WithoutAccessKey(CaptionOf(*control));
        // The scroll bar has no caption of its own and takes the words of the label lblHowMany.
        if (control == test::Find<ScrollBar>(window, Control::hsbHowMany))
            expected = QStringLiteral("How Many Games?");
        // For the text box CaptionOf() gives its content, "1\r\n", which is a value and no name,
        // so the name is set out here.
        if (control == test::Find<TextBox>(window, "txtHowMany"))
            expected = QStringLiteral("Number of games");
        QCOMPARE(control->accessibleName(), expected);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible != nullptr);
        // The name is asked for a second time through the accessibility interface, the way a
        // screen reader gets it, because the widget's property alone does not show what the
        // interface reports.
        QCOMPARE(accessible->text(QAccessible::Name), expected);
    }
}

// Menus and menu items share one table. Only mnuPrintOff starts checked, so printing is off at the
// start.
void WindowLayoutTest::menusStartAsBuilt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("checked");
    QTest::newRow("mnuTumblepick") << "mnuTumblepick"
                                   << "Tumblepick" << false;
    QTest::newRow("mnuPrintOptions") << "mnuPrintOptions"
                                     << "Printing Options" << false;
    QTest::newRow("mnuPrintOff") << "mnuPrintOff"
                                 << "Printing Off" << true;
    QTest::newRow("mnuPrintOn") << "mnuPrintOn"
                                << "Printing On" << false;
    // A separator is a line alone: a style draws any text it has beside it.
    QTest::newRow("mnuSeparator") << "mnuSeparator"
                                  << "" << false;
    QTest::newRow("mnuExit") << "mnuExit"
                             << "E&xit" << false;
    QTest::newRow("mnuHelp") << "mnuHelp"
                             << "Help" << false;
    QTest::newRow("mnuAbout") << "mnuAbout"
                              << "&About Tumblepick" << false;
}

void WindowLayoutTest::menusStartAsBuilt()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, checked);
    frmLotto& window = m_scene->window;
    QAction* item = window.findChild<QAction*>(name);
    // A menu is no QAction itself, but its menuAction() carries its caption and state, so both
    // kinds go through the same checks below.
    if (item == nullptr) {
        const QMenu* menu = window.findChild<QMenu*>(name);
        QVERIFY2(menu != nullptr, qPrintable(name));
        item = menu->menuAction();
    }
    QCOMPARE(item->text(), caption);
    QVERIFY(item->isEnabled());
    QVERIFY(item->isVisible());
    // An item that cannot be checked also answers false here; menuTree() checks separately that
    // the two printing items are checkable.
    QCOMPARE(item->isChecked(), checked);
    QVERIFY(item->shortcut().isEmpty());
    // shortcut() gives only the first key sequence, so the whole list is checked as well. The
    // ampersand in a caption is an access key and adds nothing to it.
    QVERIFY(item->shortcuts().isEmpty());
}

// Checks which entries each menu holds and in what order, by comparing the very action objects and
// not their captions.
void WindowLayoutTest::menuTree()
{
    frmLotto& window = m_scene->window;
    const QList<QAction*> bar = window.menuBar()->actions();
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar[0], test::Find<QMenu>(window, "mnuTumblepick")->menuAction());
    QCOMPARE(bar[1], test::Find<QMenu>(window, "mnuHelp")->menuAction());
    const QList<QAction*> first = test::Find<QMenu>(window, "mnuTumblepick")->actions();
    QCOMPARE(first.size(), 3);
    QCOMPARE(first[0], test::Find<QMenu>(window, "mnuPrintOptions")->menuAction());
    QVERIFY(first[1]->isSeparator());
    QCOMPARE(first[1], test::Find<QAction>(window, "mnuSeparator"));
    // A screen reader finds a separator and nothing to read on it.
    QAccessibleInterface* menu =
        QAccessible::queryAccessibleInterface(test::Find<QMenu>(window, "mnuTumblepick"));
    QVERIFY(menu != nullptr);
    // Children count from 0, so this is the second entry, between Printing Options and Exit.
    QAccessibleInterface* separator = menu->child(1);
    QVERIFY(separator != nullptr);
    QCOMPARE(separator->role(), QAccessible::Separator);
    QCOMPARE(separator->text(QAccessible::Name), QString());
    QCOMPARE(first[2], test::Find<QAction>(window, "mnuExit"));
    // The lists compare in order: Off must stand above On.
    QCOMPARE(test::Find<QMenu>(window, "mnuPrintOptions")->actions(),
             (QList<QAction*>{test::Find<QAction>(window, Control::mnuPrintOff),
                              test::Find<QAction>(window, Control::mnuPrintOn)}));
    QCOMPARE(test::Find<QMenu>(window, "mnuHelp")->actions(),
             QList<QAction*>{test::Find<QAction>(window, "mnuAbout")});
    QVERIFY(test::Find<QAction>(window, Control::mnuPrintOff)->isCheckable());
    QVERIFY(test::Find<QAction>(window, Control::mnuPrintOn)->isCheckable());
    // A native menu bar may be drawn outside the window, as on macOS, and then take no height
    // above the client area.
    QVERIFY(!window.menuBar()->isNativeMenuBar());
}

// Qt Test finds the tests through the meta-object, so a new one must be declared among the private
// slots. As the class is defined in this source file, its moc output has to be included after it.
QTEST_MAIN(WindowLayoutTest)
#include "WindowLayoutTest.moc"
