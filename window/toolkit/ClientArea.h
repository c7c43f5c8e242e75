#pragma once
// The window's client area below the menu bar: a light grey field with the
// flag picture drawn once over it at the picture's own pixel size, its top
// left corner at the area's top left corner, neither scaled nor tiled. The
// controls stand on it; it knows nothing of them.
//
// The picture is kept converted to the pixel format of the surface it is
// painted on, so that a paint is a plain copy of the rectangles that need it;
// the conversion is made once, on the first paint, without Qt's thread pool.

#include <QImage>
#include <QWidget>

namespace tumblepick {

// Light grey, RGB(192, 192, 192): shows only where the picture does not reach.
inline const QColor ClientBackground{192, 192, 192};

class ClientArea final : public QWidget
{
    Q_OBJECT
public:
    ClientArea(const QString& picturePath, QWidget* parent = nullptr);

    // The picture as loaded, before any conversion.
    const QImage& Picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& PictureIn(QImage::Format format);

    QImage m_picture;
    QImage m_converted; // m_picture in the format it was last painted in
};

// The image in another pixel format, converted in bands small enough that Qt
// converts each on the calling thread: Qt hands a large conversion to its
// thread pool, which would start a row of threads for one picture.
QImage ConvertedInBands(const QImage& image, QImage::Format format);

} // namespace tumblepick
