// Finding the window's icon in the desktop's icon themes, in a small tree of
// themes over two base directories, and the icon made of what was found.

#include "IconThemeLookup.h"
#include "ProgramIcon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QTemporaryDir>
#include <QTest>

using tumblepick::FindThemeIcon;
using tumblepick::ThemeIconFile;

namespace {

// "user" inherits from "left" (which inherits from "leftparent", which
// inherits back from "user") and from "right"; all end in hicolor.
// "split" has its index in base A and its icon in base B, whose index is
// not read. "noindex" has icons but no index. "odd" has an index written
// carelessly, with a directory list that spans several of the pieces an
// index is read in, and no newline at its end.
QByteArray OddIndex()
{
    // Lines end in CRLF, a comment comes before the first group, and the keys have blanks before
    // them and around the "=", so a reader must trim both sides of a key and its value.
    QByteArray index = "# Written by hand\r\n\r\n[Icon Theme]\r\n  Name = Odd \r\n"
                       "Name[de]=Seltsam\r\n# Directories=commented/out\r\n"
                       "Directories[de] = de\r\nDirectories = ";
    // A thousand names of 10 to 12 bytes with their commas make this one line nearly 12 kB long.
    // None of them has a group or a directory, so they must add nothing to what is found.
    for (int i = 0; i < 1000; ++i)
        index += "nothing/" + QByteArray::number(i) + ',';
    index += " fixed ,, nosection,threshold ,\r\n"
             "[nosection-not-this]\r\nSize=8\r\n"
             "[threshold]\r\nContext = Apps\r\n  Size =  30 \r\nSize[de]=99\r\nScale=2\r\n"
             "Threshold=3\r\n\r\n"
             "[fixed]\r\n; not a comment here, not a key either\r\nSize=20\r\nType=Fixed";
    return index;
}

// Each pair is a path under the root and the file's content. The icons are empty, as the lookup is
// checked on names and index entries alone; an icon that has to be drawn needs real content, as
// from Xpm().
const QList<std::pair<QString, QByteArray>>& Fixture()
{
    // Built once and kept until the program ends, so the reference handed out stays valid.
    static const QList<std::pair<QString, QByteArray>> files = {
        {"A/hicolor/index.theme", "[Icon Theme]\nName=Hicolor\n"
                                  "Directories=16x16/apps,32x32/apps,scalable/apps\n\n"
                                  "[16x16/apps]\nSize=16\nType=Fixed\n\n"
                                  "[32x32/apps]\nSize=32\nType=Fixed\n\n"
                                  "[scalable/apps]\nSize=48\nMinSize=16\nMaxSize=256\n"
                                  "Type=Scalable\n"},
        {"A/hicolor/16x16/apps/flag.png", {}},
        {"A/hicolor/32x32/apps/flag.png", {}},
        {"A/hicolor/scalable/apps/flag.svg", {}},
        {"A/hicolor/16x16/apps/parental.png", {}},
        {"A/hicolor/scalable/apps/vector.svg", {}},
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
        {"A/leftparent/apps/parental.xpm", {}},
        {"A/right/index.theme", "[Icon Theme]\nDirectories=apps\n[apps]\nSize=64\nType=Fixed\n"},
        {"A/right/apps/parental.png", {}},
        {"A/split/index.theme", "[Icon Theme]\nDirectories=apps\n[apps]\nSize=64\nType=Fixed\n"},
        {"B/split/index.theme", "[Icon Theme]\nDirectories=other\n[other]\nSize=99\n"},
        {"B/split/apps/halves.png", {}},
        {"B/split/other/halves.png", {}},
        {"A/noindex/16x16/apps/flag.png", {}},
        {"A/odd/index.theme", OddIndex()},
        {"A/odd/fixed/odd.png", {}},
        {"A/odd/nosection/odd.png", {}},
        {"A/odd/threshold/odd.xpm", {}},
        {"A/odd/de/odd.png", {}},
        {"A/odd/commented/out/odd.png", {}},
    };
    return files;
}

// A file found, as "path under the fixture, nominal size, smallest-largest",
// and "scalable" where it is.
QString Describe(const ThemeIconFile& file, const QString& root)
{
    // The path is made relative because the temporary root has another name in each run. Each
    // arg() fills the lowest marker left, so a path with "%2" in it would take the next value; the
    // fixture's paths have no percent sign.
    return QStringLiteral("%1 %2 %3-%4%5")
        .arg(QDir(root).relativeFilePath(file.path))
        .arg(file.pixels)
        .arg(file.smallest)
        .arg(file.largest)
        .arg(file.scalable ? QStringLiteral(" scalable") : QString());
}

// A square XPM of one colour: a format Qt reads without a plugin, written
// without one.
QByteArray Xpm(int size)
{
    // The first string holds width, height, number of colours and characters per pixel, "16 16 1
    // 1" for 16. The one colour is pure blue, which the icon test looks for again as Qt::blue.
    QByteArray xpm = "/* XPM */\nstatic char* icon[] = {\n\"" + QByteArray::number(size) + ' ' +
                     QByteArray::number(size) + " 1 1\",\n\". c #0000FF\",\n";
    for (int y = 0; y < size; ++y)
        xpm += '"' + QByteArray(size, '.') + "\",\n";
    return xpm + "};\n";
}

} // namespace

class WindowIconThemeTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots and skips them if it fails, so they can count
    // on the whole tree being there.
    void initTestCase();
    void findsTheFirstThemeWithTheIcon_data();
    void findsTheFirstThemeWithTheIcon();
    void programIconTakesTheThemesImagesWithoutPlugins();

private:
    // False when the directory, the opening or the writing fails; the caller has to check it.
    bool Write(const QString& path, const QByteArray& content);

    // Shared by all the tests and deleted with this object, so no test may change files under A or
    // B that another reads.
    QTemporaryDir m_root;
};

bool WindowIconThemeTest::Write(const QString& path, const QByteArray& content)
{
    const QString full = m_root.filePath(path);
    QFile file(full);
    // The directory comes first, since opening a file does not create its parents. Empty content
    // passes, as 0 bytes written equal a size of 0. The file is closed on return, so what was
    // written can be read at once.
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
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QStringList>("found");

    // "48x48@2/apps" stands in both directory lists but gives one entry, of 48 * 2 = 96 pixels.
    // "48x48/apps" names no type, so it serves 2 pixels either way, 46 to 50. Hicolor's flags are
    // not added: the first theme with the icon ends the search.
    QTest::newRow("the user's theme over hicolor, a directory listed twice once")
        << "user"
        << ""
        << "flag"
        << QStringList{"A/user/48x48/apps/flag.png 48 46-50",
                       "A/user/48x48@2/apps/flag.png 96 96-96"};
    QTest::newRow("hicolor where the user's theme has no index")
        << "noindex"
        << ""
        << "flag"
        << QStringList{"A/hicolor/16x16/apps/flag.png 16 16-16",
                       "A/hicolor/32x32/apps/flag.png 32 32-32",
                       "A/hicolor/scalable/apps/flag.svg 48 16-256 scalable"};
    // "left" has no such icon, so its parent is asked before "right". The order of themes decides,
    // not size or format: an XPM of 22 wins over a PNG of 64.
    QTest::newRow("inherited, depth first, around a loop, not from an unlisted directory")
        << "user"
        << ""
        << "parental" << QStringList{"A/leftparent/apps/parental.xpm 22 22-22"};
    // Both "right" and hicolor have the icon; 64 rather than 16 shows which was asked first.
    QTest::newRow("the fallback theme before hicolor")
        << "noindex"
        << "right"
        << "parental" << QStringList{"A/right/apps/parental.png 64 64-64"};
    // None of the user's themes has this one, so the search meets the loop from "leftparent" back
    // to "user" and must still end and come to hicolor.
    QTest::newRow("scalable only")
        << "user"
        << ""
        << "vector" << QStringList{"A/hicolor/scalable/apps/vector.svg 48 16-256 scalable"};
    // The size 64 comes from A's index though the file lies in B. "other" is listed in B's index
    // only, so the icon there is not found.
    QTest::newRow("split over two bases, by the first base's index")
        << "split"
        << ""
        << "halves" << QStringList{"B/split/apps/halves.png 64 64-64"};
    // With size 30, scale 2 and threshold 3, the nominal size is 30 * 2 = 60 and the range (30 -
    // 3) * 2 = 54 to (30 + 3) * 2 = 66.
    QTest::newRow("carelessly written index")
        << "odd"
        << ""
        << "odd" << QStringList{"A/odd/fixed/odd.png 20 20-20", "A/odd/threshold/odd.xpm 60 54-66"};
    QTest::newRow("nowhere") << "user"
                             << "hicolor"
                             << "nowhere" << QStringList{};
    // Joined to "48x48/apps", this name would lead to a flag.png that exists, so only a check of
    // the name itself can give an empty list.
    QTest::newRow("a file outside the themes' directories is not an icon name")
        << "user"
        << ""
        << "../apps/flag" << QStringList{};
}

void WindowIconThemeTest::findsTheFirstThemeWithTheIcon()
{
    QFETCH(QString, theme);
    QFETCH(QString, fallback);
    QFETCH(QString, icon);
    QFETCH(QStringList, found);

    // The last base does not exist, which must neither fail nor add anything.
    const QStringList searchPaths{m_root.filePath("A"), m_root.filePath("B"),
                                  m_root.filePath("missing")};
    QStringList described;
    for (const ThemeIconFile& file : FindThemeIcon(searchPaths, theme, icon, fallback))
        described << Describe(file, m_root.path());
    // Compares order as well as content, so the rows also fix the order in which files are
    // returned.
    QCOMPARE(described, found);
}

void WindowIconThemeTest::programIconTakesTheThemesImagesWithoutPlugins()
{
    // The program's own icon at two sizes and as an SVG, which is left out
    // where there are images (reading it would load QtSvg).
    QVERIFY(Write("C/hicolor/index.theme", "[Icon Theme]\nDirectories=16,24,scalable\n"
                                           "[16]\nSize=16\nType=Fixed\n"
                                           "[24]\nSize=24\nType=Fixed\n"
                                           "[scalable]\nSize=48\nType=Scalable\n"));
    // Real images this time, as the icon is drawn below. They lie under C, which the lookup test
    // does not search.
    QVERIFY(Write("C/hicolor/16/tumblepick.xpm", Xpm(16)));
    QVERIFY(Write("C/hicolor/24/tumblepick.xpm", Xpm(24)));
    QVERIFY(Write("C/hicolor/scalable/tumblepick.svg", "<svg/>"));
    // ThemeProgramIcon() takes no arguments, so it is steered by these settings, which hold for
    // the whole process and must be made before the call.
    QIcon::setThemeSearchPaths({m_root.filePath("C")});
    QIcon::setThemeName(QStringLiteral("hicolor"));

    const QIcon icon = tumblepick::ThemeProgramIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}}));
    // The middle pixel shows that the image was really read, not just listed by its size.
    QCOMPARE(icon.pixmap(24).toImage().pixelColor(12, 12), QColor(Qt::blue));

    // Linux lists here each file mapped into the process, loaded plugins included. It is read
    // after the pixmap is made, since a plugin may be loaded only when an image is needed.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY2(!mapped.contains("/imageformats/"), "an image plugin was loaded");
    QVERIFY2(!mapped.contains("/iconengines/"), "an icon engine was loaded");

    // Where no theme has it, the window keeps its built-in icon.
    QIcon::setThemeSearchPaths({m_root.filePath("missing")});
    // The icon was found a moment ago, so this also shows that the earlier result is not kept.
    QVERIFY(tumblepick::ThemeProgramIcon().isNull());
}

QTEST_MAIN(WindowIconThemeTest)
#include "WindowIconThemeTest.moc"
