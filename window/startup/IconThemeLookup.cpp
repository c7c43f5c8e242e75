#include "IconThemeLookup.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace tumblepick {
namespace {

// One line of an index.theme: a section's header, a key with its value, or
// a line to pass over (blank, a comment, anything else). Keys keep their
// locale suffix ("Name[de]"), so they never match the keys read here.
struct IndexLine
{
    enum Kind
    {
        Other,
        Section,
        Entry
    };
    Kind kind = Other;
    QByteArrayView name; // the section's or the key's
    QByteArrayView value;
};

IndexLine ParseIndexLine(QByteArrayView line)
{
    line = line.trimmed(); // also the '\r' of a CRLF line
    if (line.isEmpty() || line.front() == '#')
        return {};
    if (line.front() == '[' && line.back() == ']')
        return {IndexLine::Section, line.sliced(1, line.size() - 2).trimmed(), {}};
    const qsizetype equals = line.indexOf('=');
    if (equals <= 0)
        return {};
    return {IndexLine::Entry, line.first(equals).trimmed(), line.sliced(equals + 1).trimmed()};
}

// Calls use(item) for every item of a comma-separated list, trimmed, and
// passes over empty ones ("a,,b," is a and b).
template <typename Use> void ForEachListItem(QByteArrayView list, Use use)
{
    while (!list.isEmpty()) {
        const qsizetype comma = list.indexOf(',');
        const QByteArrayView item = (comma < 0 ? list : list.first(comma)).trimmed();
        if (!item.isEmpty())
            use(item);
        list = comma < 0 ? QByteArrayView() : list.sliced(comma + 1);
    }
}

// Calls use(line) for every line of the file until use returns false. The
// file is read unbuffered, 4 KB at a time, and split into lines here: Qt's
// buffered readLine would keep a 16 KB buffer and grow a 32 KB copy of the
// one long line of an index, its 11 KB list of directories.
template <typename Use> void ForEachIndexLine(const QString& path, Use use)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return;
    QByteArray pending; // the start of a line the next chunk goes on with
    char chunk[4096];
    qint64 got = 0;
    while ((got = file.read(chunk, sizeof chunk)) > 0) {
        QByteArrayView rest(chunk, got);
        for (qsizetype newline = rest.indexOf('\n'); newline >= 0; newline = rest.indexOf('\n')) {
            QByteArrayView line = rest.first(newline);
            if (!pending.isEmpty()) {
                pending.append(line);
                line = pending;
            }
            const bool more = use(ParseIndexLine(line));
            pending.clear();
            if (!more)
                return;
            rest = rest.sliced(newline + 1);
        }
        pending.append(rest);
    }
    if (!pending.isEmpty())
        use(ParseIndexLine(pending));
}

// A directory that holds a file of the icon, and what its section says.
struct IconHit
{
    QByteArray directory;
    QString path;
    int size = 0;
    int scale = 1;
    int minSize = -1; // -1: not given, the Size
    int maxSize = -1;
    int threshold = 2;
    QByteArray type = "Threshold";
};

void ReadDirectorySections(const QString& indexPath, QList<IconHit>& hits)
{
    QByteArrayView section;
    ForEachIndexLine(indexPath, [&](const IndexLine& line) {
        if (line.kind == IndexLine::Section) {
            // The view dies with the line: keep the hit's own name instead.
            section = {};
            for (const IconHit& hit : hits)
                if (hit.directory == line.name)
                    section = hit.directory;
        } else if (line.kind == IndexLine::Entry && !section.isEmpty()) {
            for (IconHit& hit : hits) {
                if (hit.directory != section)
                    continue;
                if (line.name == "Size")
                    hit.size = line.value.toInt();
                else if (line.name == "Scale")
                    hit.scale = line.value.toInt();
                else if (line.name == "MinSize")
                    hit.minSize = line.value.toInt();
                else if (line.name == "MaxSize")
                    hit.maxSize = line.value.toInt();
                else if (line.name == "Threshold")
                    hit.threshold = line.value.toInt();
                else if (line.name == "Type")
                    hit.type = line.value.toByteArray();
            }
        }
        return true;
    });
}

ThemeIconFile ToIconFile(const IconHit& hit)
{
    const int scale = hit.scale > 0 ? hit.scale : 1;
    ThemeIconFile file{hit.path, hit.size * scale, hit.size * scale, hit.size * scale, false};
    if (hit.type == "Scalable") {
        file.scalable = true;
        file.smallest = (hit.minSize > 0 ? hit.minSize : hit.size) * scale;
        file.largest = (hit.maxSize > 0 ? hit.maxSize : hit.size) * scale;
    } else if (hit.type != "Fixed") {
        file.smallest = (hit.size - hit.threshold) * scale;
        file.largest = (hit.size + hit.threshold) * scale;
    }
    return file;
}

class ThemeSearch
{
public:
    ThemeSearch(const QStringList& searchPaths, const QString& iconName)
        : m_searchPaths(searchPaths), m_iconName(iconName)
    {
    }

    // Looks in theme, then depth first in the themes it inherits from.
    // Returns true once a theme had the icon.
    bool Visit(const QString& theme)
    {
        if (theme.isEmpty() || theme.contains(u'/') || m_visited.contains(theme))
            return false;
        m_visited.append(theme);

        QString indexPath;
        QStringList themeDirs;
        for (const QString& base : m_searchPaths) {
            const QString themeDir = base + u'/' + theme;
            if (!QFileInfo(themeDir).isDir())
                continue;
            themeDirs.append(themeDir);
            const QString index = themeDir + QStringLiteral("/index.theme");
            if (indexPath.isEmpty() && QFileInfo(index).isFile())
                indexPath = index;
        }
        if (indexPath.isEmpty())
            return false;

        // The [Icon Theme] section: its lists of directories are looked
        // through as they are read, and only the Inherits are kept.
        QStringList inherits;
        QList<IconHit> hits;
        bool inHead = false;
        ForEachIndexLine(indexPath, [&](const IndexLine& line) {
            if (line.kind == IndexLine::Section) {
                if (inHead)
                    return false; // the rest are the directories' sections
                inHead = line.name == "Icon Theme";
            } else if (inHead && line.kind == IndexLine::Entry) {
                if (line.name == "Inherits") {
                    ForEachListItem(line.value, [&](QByteArrayView parent) {
                        inherits.append(QString::fromUtf8(parent));
                    });
                } else if (line.name == "Directories" || line.name == "ScaledDirectories") {
                    ForEachListItem(line.value, [&](QByteArrayView directory) {
                        FindFiles(directory, themeDirs, hits);
                    });
                }
            }
            return true;
        });
        if (!hits.isEmpty()) {
            ReadDirectorySections(indexPath, hits);
            for (const IconHit& hit : std::as_const(hits))
                if (hit.size > 0)
                    m_found.append(ToIconFile(hit));
            if (!m_found.isEmpty())
                return true;
        }
        for (const QString& parent : std::as_const(inherits))
            if (Visit(parent))
                return true;
        return false;
    }

    QList<ThemeIconFile> TakeFound() { return std::move(m_found); }

private:
    // Adds the files of the icon in one listed directory, under every base
    // directory that has the theme; a file is looked for only where its
    // directory is there. A directory listed twice is looked at once.
    void FindFiles(QByteArrayView directory, const QStringList& themeDirs,
                   QList<IconHit>& hits) const
    {
        const QString subdir = u'/' + QString::fromUtf8(directory) + u'/';
        for (const QString& themeDir : themeDirs) {
            const QString dir = themeDir + subdir;
            if (!QFileInfo(dir).isDir())
                continue;
            for (const QStringView suffix : {u".png", u".svg", u".xpm"}) {
                QString path = dir + m_iconName;
                path.append(suffix);
                const bool known = std::any_of(hits.cbegin(), hits.cend(), [&](const IconHit& hit) {
                    return hit.path == path;
                });
                if (!known && QFileInfo::exists(path))
                    hits.append({directory.toByteArray(), std::move(path)});
            }
        }
    }

    const QStringList& m_searchPaths;
    const QString& m_iconName;
    QStringList m_visited;
    QList<ThemeIconFile> m_found;
};

} // namespace

QList<ThemeIconFile> FindThemeIcon(const QStringList& searchPaths, const QString& themeName,
                                   const QString& iconName, const QString& fallbackTheme)
{
    if (iconName.isEmpty() || iconName.contains(u'/'))
        return {};
    ThemeSearch search(searchPaths, iconName);
    if (!search.Visit(themeName) && !search.Visit(fallbackTheme))
        search.Visit(QStringLiteral("hicolor"));
    return search.TakeFound();
}

} // namespace tumblepick
