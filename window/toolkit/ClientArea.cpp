// Paints the grey field and the flag picture.

#include "ClientArea.h"

#include <QPaintEvent>
#include <QPainter>

namespace tumblepick {

ClientArea::ClientArea(const QString& picturePath, QWidget* parent)
    : QWidget(parent), m_picture(picturePath)
{
    // The picture is drawn at its pixels as they are, one to one with the
    // window's pixels, whatever the screen's device pixel ratio.
    m_picture.setDevicePixelRatio(1.0);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), ClientBackground);
    if (!m_picture.isNull())
        painter.drawPixmap(QPoint(0, 0), m_picture);
}

} // namespace tumblepick
