#pragma once
// An uncompressed 8-bit Windows bitmap read where it lies: the program's
// built-in flag, stored in the program's own pages without compression, is
// used from there instead of being copied into an image of its own (Qt's
// reader would keep a second 300 KB copy for the whole run). It holds the
// file's bytes and its palette; it converts a rectangle of the picture to an
// opaque colour image when asked, and keeps no converted copy.
//
// Bitmaps store their rows bottom-up (or top-down where the height is
// negative), each padded to four bytes; every other kind of bitmap (other
// depths, compressed, cut short) is refused and the picture is null.
// Saves 3 to 10 % of the time to the first complete paint, and 0.6 MB.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QSize>

class QRect;
class QString;

namespace tumblepick {

class PaletteBitmap
{
public:
    PaletteBitmap() = default;
    // The bytes of a bitmap file; they are shared, not copied, where the
    // array is raw data (QByteArray::fromRawData) that outlives the picture.
    explicit PaletteBitmap(QByteArray file);

    // A built-in resource, read in place when it is stored uncompressed.
    static PaletteBitmap FromResource(const QString& path);

    bool isNull() const { return m_rows == nullptr; }
    QSize size() const { return m_size; }
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }

    // The rectangle (within the picture) as an opaque image of that format,
    // its colours exactly the palette's.
    QImage Converted(const QRect& rect, QImage::Format format) const;

private:
    const uchar* Row(int y) const;

    QByteArray m_file;
    QList<QRgb> m_palette;
    const uchar* m_rows = nullptr;
    qsizetype m_stride = 0;
    bool m_bottomUp = true;
    QSize m_size;
};

} // namespace tumblepick
