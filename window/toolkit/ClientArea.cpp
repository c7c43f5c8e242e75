// Paints the grey field and the flag picture.

#include "ClientArea.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace tumblepick {

namespace {

// Qt converts an image of this many pixels or more in parallel segments.
constexpr qsizetype ParallelConversionPixels = qsizetype{1} << 16;

// The pixel format of the surface a painter paints on: the window's backing
// store, or an image or pixmap when the area is grabbed.
QImage::Format SurfaceFormat(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
    if (device != nullptr && device->devType() == QInternal::Image)
        return static_cast<const QImage*>(device)->format();
    return QImage::Format_RGB32;
}

// Qt's raster engine hands a fill or a copy of 96 rows or more to its thread
// pool in parallel strips; bands of fewer rows are drawn on this thread. For
// a plain copy of a few hundred rows the threads cost more than they save.
constexpr int RowsPerBand = 64;

template <typename Draw> void InBands(const QRect& rect, Draw draw)
{
    for (int top = rect.top(); top <= rect.bottom(); top += RowsPerBand)
        draw(QRect(rect.left(), top, rect.width(), std::min(RowsPerBand, rect.bottom() + 1 - top)));
}

} // namespace

QImage ConvertedInBands(const QImage& image, QImage::Format format)
{
    if (image.isNull() || image.format() == format)
        return image;
    QImage converted(image.size(), format);
    if (converted.isNull())
        return image.convertToFormat(format);
    const int rowsPerBand =
        std::max(1, static_cast<int>((ParallelConversionPixels - 1) / std::max(1, image.width())));
    for (int top = 0; top < image.height(); top += rowsPerBand) {
        const int rows = std::min(rowsPerBand, image.height() - top);
        const QImage band = image.copy(0, top, image.width(), rows).convertToFormat(format);
        const auto lineBytes = static_cast<std::size_t>(
            std::min<qsizetype>(band.bytesPerLine(), converted.bytesPerLine()));
        for (int y = 0; y < rows; ++y)
            std::memcpy(converted.scanLine(top + y), band.constScanLine(y), lineBytes);
    }
    converted.setDevicePixelRatio(image.devicePixelRatio());
    return converted;
}

ClientArea::ClientArea(const QString& picturePath, QWidget* parent)
    : QWidget(parent), m_picture(picturePath)
{
    // The picture is drawn at its pixels as they are, one to one with the
    // window's pixels, whatever the screen's device pixel ratio.
    m_picture.setDevicePixelRatio(1.0);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& ClientArea::PictureIn(QImage::Format format)
{
    if (m_converted.isNull() || m_converted.format() != format)
        m_converted = ConvertedInBands(m_picture, format);
    return m_converted;
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QImage& picture = PictureIn(SurfaceFormat(painter));
    const QRect pictureRect(QPoint(0, 0), picture.size());
    // Only what was exposed is painted: showing a result label repaints the
    // few rows of the flag around it, not the whole picture.
    for (const QRect& exposed : event->region()) {
        const QRect onPicture = exposed & pictureRect;
        if (onPicture != exposed) {
            const QRegion grey = QRegion(exposed) - QRegion(onPicture);
            for (const QRect& part : grey)
                InBands(part, [&painter](const QRect& band) {
                    painter.fillRect(band, ClientBackground);
                });
        }
        if (!onPicture.isEmpty())
            InBands(onPicture, [&painter, &picture](const QRect& band) {
                painter.drawImage(band.topLeft(), picture, band);
            });
    }
}

} // namespace tumblepick
