// What the window loads to show itself, in a process of its own so that
// nothing loaded it before: no image plugin. The window's pictures are read
// in the formats they are stored in; a picture read by guessing its format
// asks every installed image plugin (gif, ico, jpeg, ...), which loads them
// all and the libraries they need.

#include "ProgramStyle.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QProxyStyle>
#include <QTest>
#include <algorithm>

using tumblepick::test::Scene;

class WindowPluginsTest : public QObject
{
    Q_OBJECT

private slots:
    void showingLoadsNoImagePlugin();
    void styleStaysTheOneQtChose_data();
    void styleStaysTheOneQtChose();
};

void WindowPluginsTest::showingLoadsNoImagePlugin()
{
    // As the program starts it: its style first, then the window.
    tumblepick::UseProgramStyle();
    Scene scene;
    QVERIFY(scene.ShowActive());
    scene.window.grab();
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/"))
            plugins << QString::fromUtf8(line.mid(line.lastIndexOf(' ') + 1));
    plugins.removeDuplicates();
    QVERIFY2(plugins.isEmpty(), qPrintable(plugins.join(QLatin1Char(' '))));
}

// The program's style changes one picture of the style Qt chose, whichever
// that is: the desktop's, or the one the user named with -style.
void WindowPluginsTest::styleStaysTheOneQtChose_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::newRow("Fusion") << QStringLiteral("Fusion");
    QTest::newRow("Windows") << QStringLiteral("Windows");
}

void WindowPluginsTest::styleStaysTheOneQtChose()
{
    QFETCH(QString, chosen);
    QApplication::setStyle(chosen);
    tumblepick::UseProgramStyle();
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    QVERIFY(style != nullptr);
    QCOMPARE(style->baseStyle()->name().toLower(), chosen.toLower());
    // The menu bar's arrow, read by the program, has every size Qt's own
    // reading of it has.
    const auto arrow = QStyle::SP_ToolBarHorizontalExtensionButton;
    const auto sorted = [](QList<QSize> sizes) {
        std::sort(sizes.begin(), sizes.end(),
                  [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
        return sizes;
    };
    const QList<QSize> sizes = sorted(style->standardIcon(arrow).availableSizes());
    QVERIFY(!sizes.isEmpty());
    QCOMPARE(sizes, sorted(style->baseStyle()->standardIcon(arrow).availableSizes()));
}

QTEST_MAIN(WindowPluginsTest)
#include "WindowPluginsTest.moc"
