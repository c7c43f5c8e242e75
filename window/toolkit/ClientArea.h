#pragma once
// The window's client area below the menu bar: a light grey field with the
// flag picture drawn once over it at the picture's own pixel size, its top
// left corner at the area's top left corner, neither scaled nor tiled. The
// controls stand on it; it knows nothing of them.
//
// The picture is kept as it is stored, one byte a pixel with its palette. A
// paint converts only the rows and columns it exposes, in bands small enough
// that Qt copies each on this thread, without its thread pool; no
// full-colour copy of the picture is kept.

#include "PaletteBitmap.h"

#include <QWidget>

namespace tumblepick {

// Light grey, RGB(192, 192, 192): shows only where the picture does not reach.
inline const QColor ClientBackground{192, 192, 192};

class ClientArea final : public QWidget
{
    Q_OBJECT
public:
    explicit ClientArea(PaletteBitmap picture, QWidget* parent = nullptr);

    // The picture as given.

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaletteBitmap m_picture;
};

} // namespace tumblepick
