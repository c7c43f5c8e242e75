/*
 * Works out the default paper in hundredths of a millimetre, from the queue's media or else from
 * its named default, and hands it on as a page size with margins in points.
 */
#include "CupsPaper.h"

#include <QPageSize>
#include <QSizeF>

namespace tumblepick {

PageGeometry PaperOf(http_t* http, cups_dest_t* dest, cups_dinfo_t* info)
{
    constexpr int QuarterInch = 635; // in hundredths of a millimetre
    cups_size_t size{};
    if (!cupsGetDestMediaDefault(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size) ||
        size.width <= 0 || size.length <= 0) {
        size = cups_size_t{};
        const char* name = cupsGetOption("media", dest->num_options, dest->options);
        const pwg_media_t* media = nullptr;
        if (name) {
            // The name may be a PWG one, an older IPP one or a PPD one such as "A4", so each table
            // is tried until one knows it.
            media = pwgMediaForPWG(name);
            media = media ? media : pwgMediaForLegacy(name);
            media = media ? media : pwgMediaForPPD(name);
        }
        media = media ? media : pwgMediaForPWG("na_letter_8.5x11in");
        size.width = media ? media->width : 21590;
        size.length = media ? media->length : 27940;
        size.left = size.right = size.top = size.bottom = QuarterInch;
    }
    PageGeometry page;
    page.size = QPageSize(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter,
                          QString(), QPageSize::FuzzyMatch);
    // One inch is 2540 units or 72 points, so a quarter-inch margin of 635 becomes 18 points.
    const auto points = [](int hundredthsOfMm) { return hundredthsOfMm * 72.0 / 2540.0; };
    // Margins must leave over half of each dimension printable; on Letter, left and right together
    // stay below 10795. If one pair fails, all four are replaced.
    const bool marginsFit = size.left >= 0 && size.right >= 0 && size.top >= 0 &&
                            size.bottom >= 0 && size.left + size.right < size.width / 2 &&
                            size.top + size.bottom < size.length / 2;
    if (!marginsFit) {
        size.left = size.right = size.top = size.bottom = QuarterInch;
    }
    page.margins =
        QMarginsF(points(size.left), points(size.top), points(size.right), points(size.bottom));
    return page;
}

} // namespace tumblepick
