#pragma once
// The window's client area below the menu bar: a light grey field, and the
// flag picture painted once over it from the corner under the menu bar, one
// screen pixel for each of its pixels, never stretched or repeated. The
// controls stand on it; it knows nothing of them.
//
// The picture is kept as it is stored, one byte a pixel with its palette. A
// paint converts only the rows and columns it exposes, in bands small enough
// that Qt copies each on this thread, without its thread pool; no
// full-colour copy of the picture is kept.

#include "PaletteBitmap.h"

#include <QWidget>

namespace tumblepick {

// Light grey, RGB(192, 192, 192): seen only past the picture's right or
// bottom edge, on a screen of finer pixels.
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
