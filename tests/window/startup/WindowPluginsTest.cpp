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
#include <QStyleOption>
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
    // The same pictures, read when they are first asked for, either way round
    // and on a screen of twice the density too.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QStyleOption option;
        option.direction = direction;
        const QIcon ours = style->standardIcon(arrow, &option);
        const QIcon qts = style->baseStyle()->standardIcon(arrow, &option);
        for (const QSize& size : sizes + QList<QSize>{QSize(12, 12), QSize(100, 100)})
            QCOMPARE(ours.actualSize(size), qts.actualSize(size));
        for (const QSize& size : sizes)
            for (const qreal ratio : {1.0, 2.0})
                QCOMPARE(ours.pixmap(size, ratio).toImage().convertToFormat(QImage::Format_ARGB32),
                         qts.pixmap(size, ratio).toImage().convertToFormat(QImage::Format_ARGB32));
    }
}

QTEST_MAIN(WindowPluginsTest)
#include "WindowPluginsTest.moc"
