// Paints the grey field and the flag picture.

#include "ClientArea.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace tumblepick {

namespace {

// The format of a window's surface on X: Qt paints widgets into an image with
// alpha even on a screen without it.
constexpr QImage::Format WindowSurfaceFormat = QImage::Format_ARGB32_Premultiplied;

// The pixel format of the surface a painter paints on: the window's backing
// store, or an image or pixmap when the area is grabbed.
QImage::Format SurfaceFormat(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
    if (device != nullptr && device->devType() == QInternal::Image)
        return static_cast<const QImage*>(device)->format();
    return WindowSurfaceFormat;
}

// Qt's raster engine hands a fill or a copy of 96 rows or more to its thread
// pool in parallel strips; a band of 64 rows of the picture is below that,
// so it is drawn on this thread. For a plain copy of a few hundred
// rows the threads cost more than they save.
constexpr int RowsPerBand = 64;

template <typename Draw> void InBands(const QRect& rect, Draw draw)
{
    for (int top = rect.top(); top <= rect.bottom(); top += RowsPerBand)
        draw(QRect(rect.left(), top, rect.width(), std::min(RowsPerBand, rect.bottom() + 1 - top)));
}

} // namespace

ClientArea::ClientArea(PaletteBitmap picture, QWidget* parent)
    : QWidget(parent), m_picture(std::move(picture))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QImage::Format format = SurfaceFormat(painter);
    // Both the field and the picture are opaque: copying is the same as
    // blending them over what was there, and quicker.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect pictureRect(QPoint(0, 0), m_picture.size());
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
            InBands(onPicture, [this, &painter, format](const QRect& band) {
                // The picture is drawn at its pixels as they are, one to one
                // with the window's, whatever the screen's pixel ratio.
                painter.drawImage(band.topLeft(), m_picture.Converted(band, format));
            });
    }
}

} // namespace tumblepick
