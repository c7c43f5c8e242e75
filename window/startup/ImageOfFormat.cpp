/*
 * Decodes one image strictly as the format its caller names.
 */
#include "ImageOfFormat.h"

#include <QImageReader>

namespace tumblepick {

QImage ReadImageOfFormat(const QString& path, const char* format)
{
    QImageReader reader(path, format);
    // While detection is on, the named format is only a hint.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace tumblepick
