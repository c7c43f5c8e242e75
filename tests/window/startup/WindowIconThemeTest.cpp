// Finding the window's icon in the desktop's icon themes, in a small tree of
// themes over two base directories, and the icon made of what was found.

#include "ProgramIcon.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// "user" inherits from "left" (which inherits from "leftparent", which
// inherits back from "user") and from "right"; all end in hicolor.
// "split" has its index in base A and its icon in base B, whose index is
// not read. "noindex" has icons but no index.
const QList<std::pair<QString, QByteArray>>& Fixture()
{
    static const QList<std::pair<QString, QByteArray>> files = {
        {"A/hicolor/index.theme", "[Icon Theme]\nName=Hicolor\n"
                                  "Directories=16x16/apps,32x32/apps,scalable/apps\n\n"
                                  "[16x16/apps]\nSize=16\nType=Fixed\n\n"
                                  "[32x32/apps]\nSize=32\nType=Fixed\n\n"
                                  "[scalable/apps]\nSize=48\nMinSize=16\nMaxSize=256\n"
                                  "Type=Scalable\n"},
        {"A/hicolor/16x16/apps/flag.png", {}},
        {"A/hicolor/32x32/apps/flag.png", {}},
        {"A/hicolor/16x16/apps/parental.png", {}},
        {"A/user/index.theme", "[Icon Theme]\nInherits=left,right\n"
                               "Directories=48x48/apps,48x48@2/apps\n"
                               "ScaledDirectories=48x48@2/apps\n\n"
                               "[48x48/apps]\nSize=48\n\n"
                               "[48x48@2/apps]\nSize=48\nScale=2\nType=Fixed\n"},
        {"A/user/48x48/apps/flag.png", {}},
        {"A/user/48x48@2/apps/flag.png", {}},
        {"A/user/unlisted/parental.png", {}},
        {"A/left/index.theme", "[Icon Theme]\nInherits=leftparent\nDirectories=apps\n"
                               "[apps]\nSize=24\nType=Fixed\n"},
        {"A/leftparent/index.theme", "[Icon Theme]\nInherits=user\nDirectories=apps\n"
                                     "[apps]\nSize=22\nType=Fixed\n"},
        {"A/leftparent/apps/parental.png", {}},
        {"A/right/index.theme", "[Icon Theme]\nDirectories=apps\n[apps]\nSize=64\nType=Fixed\n"},
        {"A/right/apps/parental.png", {}},
        {"A/split/index.theme", "[Icon Theme]\nDirectories=apps\n[apps]\nSize=64\nType=Fixed\n"},
        {"B/split/index.theme", "[Icon Theme]\nDirectories=other\n[other]\nSize=99\n"},
        {"B/split/apps/halves.png", {}},
        {"B/split/other/halves.png", {}},
        {"A/noindex/16x16/apps/flag.png", {}},
    };
    return files;
}

// A square PNG of one colour.
QByteArray Png(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

class WindowIconThemeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findsTheFirstThemeWithTheIcon_data();
    void findsTheFirstThemeWithTheIcon();
    void programIconIsTheThemesOrTheBuiltInOne();

private:
    bool Write(const QString& path, const QByteArray& content);

    QTemporaryDir m_root;
};

bool WindowIconThemeTest::Write(const QString& path, const QByteArray& content)
{
    const QString full = m_root.filePath(path);
    QFile file(full);
    return QDir().mkpath(QFileInfo(full).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(content) == content.size();
}

void WindowIconThemeTest::initTestCase()
{
    QVERIFY(m_root.isValid());
    for (const auto& [path, content] : Fixture())
        QVERIFY2(Write(path, content), qPrintable(path));
}

void WindowIconThemeTest::findsTheFirstThemeWithTheIcon_data()
{
    // The sizes the icon offers, smallest first, say which theme's
    // directories it came from: 48 only "user" has (twice, at two scales), 22
    // only "leftparent", 64 "right" and "split", 16 and 32 hicolor.
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QList<int>>("sizes");

    QTest::newRow("the user's theme over hicolor") << "user"
                                                   << ""
                                                   << "flag" << QList<int>{48, 48};
    QTest::newRow("the fallback theme where the user's theme has no index")
        << "noindex"
        << "hicolor"
        << "flag" << QList<int>{16, 32};
    QTest::newRow("inherited, depth first, around a loop, not from an unlisted directory")
        << "user"
        << ""
        << "parental" << QList<int>{22};
    QTest::newRow("the fallback theme before hicolor") << "noindex"
                                                       << "right"
                                                       << "parental" << QList<int>{64};
    QTest::newRow("split over two bases") << "split"
                                          << ""
                                          << "halves" << QList<int>{64};
    QTest::newRow("nowhere") << "user"
                             << "hicolor"
                             << "nowhere" << QList<int>{};
}

void WindowIconThemeTest::findsTheFirstThemeWithTheIcon()
{
    QFETCH(QString, theme);
    QFETCH(QString, fallback);
    QFETCH(QString, icon);
    QFETCH(QList<int>, sizes);

    QIcon::setThemeSearchPaths(
        {m_root.filePath("A"), m_root.filePath("B"), m_root.filePath("missing")});
    QIcon::setThemeName(theme);
    QIcon::setFallbackThemeName(fallback);
    const QIcon found = QIcon::fromTheme(icon);
    QList<int> offered;
    for (const QSize& size : found.availableSizes())
        offered << size.width();
    std::sort(offered.begin(), offered.end());
    QCOMPARE(offered, sizes);
}

void WindowIconThemeTest::programIconIsTheThemesOrTheBuiltInOne()
{
    // The program's own icon at two sizes, as PNGs, which Qt reads itself.
    QVERIFY(Write("C/hicolor/index.theme", "[Icon Theme]\nDirectories=16,24\n"
                                           "[16]\nSize=16\nType=Fixed\n"
                                           "[24]\nSize=24\nType=Fixed\n"));
    QVERIFY(Write("C/hicolor/16/tumblepick.png", Png(16)));
    QVERIFY(Write("C/hicolor/24/tumblepick.png", Png(24)));
    QIcon::setThemeSearchPaths({m_root.filePath("C")});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    QIcon::setFallbackThemeName(QString());

    const QIcon icon = tumblepick::ThemeProgramIcon(QIcon());
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(),
              [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    QCOMPARE(sizes, (QList<QSize>{{16, 16}, {24, 24}}));
    QCOMPARE(icon.pixmap(24).toImage().pixelColor(12, 12), QColor(Qt::blue));

    // Qt's image reader looks at its format plugins for any file; only an SVG
    // would bring in an icon engine, and the theme has none.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY2(!mapped.contains("/iconengines/"), "an icon engine was loaded");

    // Where no theme has it, the window keeps its built-in icon.
    QIcon::setThemeSearchPaths({m_root.filePath("missing")});
    const QIcon builtIn = tumblepick::BuiltInProgramIcon();
    QCOMPARE(tumblepick::ThemeProgramIcon(builtIn).cacheKey(), builtIn.cacheKey());
}

QTEST_MAIN(WindowIconThemeTest)
#include "WindowIconThemeTest.moc"
