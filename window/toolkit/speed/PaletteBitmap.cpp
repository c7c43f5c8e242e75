/*
 * Reads an 8-bit bitmap's headers once, in the constructor, and afterwards turns rectangles of it
 * into colour images by palette lookup. The constructor checks the header fields against the byte
 * count before it sets the row pointer, so a refused file leaves the picture null. Row and
 * Converted rely on those checks and do none on the file's bytes themselves.
 */
#include "PaletteBitmap.h"

#include <QRect>
#include <QResource>
#include <QString>
#include <QtEndian>
#include <cstdlib>
#include <utility>

namespace tumblepick {

namespace {

// The file header is 14 bytes; the information header that follows is 40
// bytes or more (later versions add to its end).
constexpr qsizetype FileHeaderSize = 14;
constexpr quint32 InfoHeaderSize = 40;
constexpr quint32 UncompressedRgb = 0;

// Takes the bytes at any alignment and checks no bounds; the caller makes sure that they exist.
quint16 Word(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 DWord(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

PaletteBitmap::PaletteBitmap(QByteArray file) : m_file(std::move(file))
{
    // These 54 bytes cover every fixed field read below, the last of which ends at byte 50.
    if (m_file.size() < FileHeaderSize + InfoHeaderSize || !m_file.startsWith("BM"))
        return;
    const quint32 pixelsAt = DWord(m_file, 10);
    const quint32 infoSize = DWord(m_file, 14);
    const qint32 width = qint32(DWord(m_file, 18));
    const qint32 height = qint32(DWord(m_file, 22));
    const quint16 bitsPerPixel = Word(m_file, 28);
    const quint32 compression = DWord(m_file, 30);
    const quint32 colours = DWord(m_file, 46);
    // INT32_MIN is refused because std::abs cannot represent its positive value.
    if (infoSize < InfoHeaderSize || bitsPerPixel != 8 || compression != UncompressedRgb ||
        width <= 0 || height == 0 || height == INT32_MIN || colours > 256)
        return;
    const qsizetype paletteAt = FileHeaderSize + qsizetype(infoSize);
    // A count of 0 stands for the full 256 entries.
    const qsizetype paletteSize = colours == 0 ? 256 : qsizetype(colours);
    const qsizetype rows = std::abs(height);
    // Rounds up to a multiple of four: a width of 5 gives 8, and 8 stays 8.
    const qsizetype stride = (qsizetype(width) + 3) / 4 * 4;
    // Dividing the bytes left by the stride avoids a product of rows and stride that could
    // overflow.
    if (paletteAt + 4 * paletteSize > qsizetype(pixelsAt) || qsizetype(pixelsAt) > m_file.size() ||
        (m_file.size() - qsizetype(pixelsAt)) / stride < rows)
        return;

    m_palette.reserve(256);
    for (qsizetype i = 0; i < paletteSize; ++i) {
        const auto* quad = reinterpret_cast<const uchar*>(m_file.constData() + paletteAt + 4 * i);
        // Blue, green, red and a byte that is not used.
        m_palette.append(qRgb(quad[2], quad[1], quad[0]));
    }
    // A pixel beyond the palette shows black, as it would be opaque anyway.
    m_palette.resize(256, qRgb(0, 0, 0));
    // Points into m_file's buffer, so m_file must stay unmodified from here on.
    m_rows = reinterpret_cast<const uchar*>(m_file.constData()) + pixelsAt;
    m_stride = stride;
    m_bottomUp = height > 0;
    m_size = QSize(width, int(rows));
}

PaletteBitmap PaletteBitmap::FromResource(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return PaletteBitmap(QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                     resource.size()));
    return PaletteBitmap(resource.uncompressedData());
}

const uchar* PaletteBitmap::Row(int y) const
{
    // In a bottom-up picture 10 rows high, y = 0 is stored row 9.
    return m_rows + m_stride * (m_bottomUp ? height() - 1 - y : y);
}

QImage PaletteBitmap::Converted(const QRect& rect, QImage::Format format) const
{
    // The result has the clipped size, which can be smaller than the rectangle asked for.
    const QRect within = rect & QRect(QPoint(0, 0), m_size);
    if (isNull() || within.isEmpty())
        return {};
    // Every colour is opaque, so the premultiplied pixels are the plain ones
    // and need no multiplying.
    QImage converted(within.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb* palette = m_palette.constData();
    for (int y = 0; y < within.height(); ++y) {
        const uchar* from = Row(within.top() + y) + within.left();
        auto* to = reinterpret_cast<QRgb*>(converted.scanLine(y));
        // Any byte is a valid index, since the palette was filled up to 256 entries.
        for (int x = 0; x < within.width(); ++x)
            to[x] = palette[from[x]];
    }
    if (format == QImage::Format_ARGB32_Premultiplied)
        return converted;
    return std::move(converted).convertToFormat(format);
}

} // namespace tumblepick
