#pragma once
// The window's client area below the menu bar: a light grey field with the
// flag picture drawn once over it at the picture's own pixel size, its top
// left corner at the area's top left corner, neither scaled nor tiled. The
// controls stand on it; it knows nothing of them.

#include <QPixmap>
#include <QWidget>

namespace tumblepick {

// Light grey, RGB(192, 192, 192): shows only where the picture does not reach.
inline const QColor ClientBackground{192, 192, 192};

class ClientArea final : public QWidget
{
    Q_OBJECT
public:
    ClientArea(const QString& picturePath, QWidget* parent = nullptr);

    const QPixmap& Picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

} // namespace tumblepick
