// The program's style sits over the style Qt chose, whichever that is: the
// desktop's, or the one the user named with -style.

#include "ProgramStyle.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>

class WindowStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void styleStaysTheOneQtChose_data();
    void styleStaysTheOneQtChose();
};

void WindowStyleTest::styleStaysTheOneQtChose_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::newRow("Fusion") << QStringLiteral("Fusion");
    QTest::newRow("Windows") << QStringLiteral("Windows");
}

void WindowStyleTest::styleStaysTheOneQtChose()
{
    QFETCH(QString, chosen);
    QApplication::setStyle(chosen);
    tumblepick::UseProgramStyle();
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    QVERIFY(style != nullptr);
    QCOMPARE(style->baseStyle()->name().toLower(), chosen.toLower());
    // Set again, it stays over the same style, not over itself.
    tumblepick::UseProgramStyle();
    style = qobject_cast<const QProxyStyle*>(QApplication::style());
    QVERIFY(style != nullptr);
    QCOMPARE(style->baseStyle()->name().toLower(), chosen.toLower());
}

QTEST_MAIN(WindowStyleTest)
#include "WindowStyleTest.moc"
