// What the window loads to show itself, in a process of its own so that
// nothing loaded it before: no image plugin. The window's pictures are read
// in the formats they are stored in; a picture read by guessing its format
// asks every installed image plugin (gif, ico, jpeg, ...), which loads them
// all and the libraries they need.

#include "ProgramStyle.h"
#include "WindowTestSupport.h"

#include <QFile>
#include <QTest>

using tumblepick::test::Scene;

class WindowPluginsTest : public QObject
{
    Q_OBJECT

private slots:
    void showingLoadsNoImagePlugin();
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

QTEST_MAIN(WindowPluginsTest)
#include "WindowPluginsTest.moc"
