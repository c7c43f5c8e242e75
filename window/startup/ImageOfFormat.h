#pragma once
// Reads an image the program carries (a Qt resource), or an icon theme's
// file, in the one format it is stored in. QPixmap and QIcon given a file
// name guess the format and ask every installed image plugin (gif, ico,
// jpeg, ...) first, which loads them all; naming the format and turning the
// guessing off reads PNG with Qt's own decoder and loads no plugin.

#include <QImage>
#include <QString>

namespace tumblepick {

// A null image when the file is missing or not of that format.
QImage ReadImageOfFormat(const QString& path, const char* format);

} // namespace tumblepick
