// Controls drawn from pictures of their looks kept in Qt's pixmap cache.

#include "KeptLooks.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace tumblepick {

namespace {

// Set on a control at its first paint.
constexpr char PaintedProperty[] = "tumblepick-painted";

// Whether the control has been painted before. Its first paint shows the
// look it starts with, most often the only time it shows it: that one is
// drawn straight and not kept, so the window's start keeps no pictures and
// spends nothing on them. Any look after that is a change of state, which
// runs and "&Clear" make back and forth, and is kept the first time.
bool PaintedBefore(QWidget& control)
{
    if (control.property(PaintedProperty).toBool())
        return true;
    control.setProperty(PaintedProperty, true);
    return false;
}

} // namespace

void PaintKeptLook(QWidget& control, const QString& look,
                   const std::function<void(QPainter&)>& draw)
{
    QPixmap picture;
    if (!QPixmapCache::find(look, &picture)) {
        if (!PaintedBefore(control)) {
            // Qt sets up a painter on the control as the control's own paint
            // event has it.
            QPainter painter(&control);
            draw(painter);
            return;
        }
        const qreal ratio = control.devicePixelRatioF();
        // Drawn on an image that has the control's dots per inch, so that
        // its font comes out the size it has on the screen.
        QImage image((QSizeF(control.size()) * ratio).toSize(),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        constexpr double MetresPerInch = 0.0254;
        image.setDotsPerMeterX(qRound(control.logicalDpiX() / MetresPerInch));
        image.setDotsPerMeterY(qRound(control.logicalDpiY() / MetresPerInch));
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(control.font());
        painter.setPen(QPen(control.palette().brush(control.foregroundRole()), 1));
        painter.setBackground(control.palette().brush(control.backgroundRole()));
        draw(painter);
        painter.end();
        picture = QPixmap::fromImage(std::move(image));
        QPixmapCache::insert(look, picture);
    }
    QPainter(&control).drawPixmap(0, 0, picture);
}

QString LookBase(const QWidget& control, const char* kind)
{
    const QPalette palette = control.palette();
    return QStringLiteral("tumblepick-%1-%2-%3x%4-%5-%6x%7-%8-%9-%10")
        .arg(QLatin1String(kind), control.style()->name())
        .arg(control.width())
        .arg(control.height())
        .arg(control.devicePixelRatioF())
        .arg(control.logicalDpiX())
        .arg(control.logicalDpiY())
        .arg(palette.cacheKey())
        .arg(int(palette.currentColorGroup()))
        .arg(control.font().key());
}

} // namespace tumblepick
