#include "CupsPaper.h"

#include "SheetPdfFile.h"

#include <QLocale>
#include <QPageSize>
#include <QSizeF>
#include <optional>

namespace tumblepick {

namespace {

constexpr int QuarterInch = 635; // in hundredths of a millimetre

double Points(int hundredthsOfMm)
{
    return hundredthsOfMm * 72.0 / 2540.0;
}

bool HasSize(const cups_size_t& size)
{
    return size.width > 0 && size.length > 0;
}

cups_size_t WithQuarterInchEdges(int width, int length)
{
    cups_size_t size{};
    size.width = width;
    size.length = length;
    size.left = size.right = size.top = size.bottom = QuarterInch;
    return size;
}

// A paper by name: as the queue lists it, with its printable area, or else
// as CUPS knows the name, by its PWG, legacy or PPD spelling.
std::optional<cups_size_t> NamedPaper(http_t* http, cups_dest_t* dest, cups_dinfo_t* info,
                                      const char* name)
{
    if (name == nullptr || *name == '\0')
        return std::nullopt;
    cups_size_t size{};
    if (cupsGetDestMediaByName(http, dest, info, name, CUPS_MEDIA_FLAGS_DEFAULT, &size) &&
        HasSize(size))
        return size;
    const pwg_media_t* media = pwgMediaForPWG(name);
    media = media ? media : pwgMediaForLegacy(name);
    media = media ? media : pwgMediaForPPD(name);
    if (media && media->width > 0 && media->length > 0)
        return WithQuarterInchEdges(media->width, media->length);
    return std::nullopt;
}

int IntegerIn(ipp_t* collection, const char* name, int otherwise = 0)
{
    ipp_attribute_t* found = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return found ? ippGetInteger(found, 0) : otherwise;
}

// The size in a default media collection, for a printer whose default has
// no name CUPS knows.
std::optional<cups_size_t> CollectionPaper(http_t* http, cups_dest_t* dest, cups_dinfo_t* info)
{
    ipp_attribute_t* media = cupsFindDestDefault(http, dest, info, "media-col");
    ipp_t* collection = media ? ippGetCollection(media, 0) : nullptr;
    ipp_attribute_t* sizeAttribute =
        collection ? ippFindAttribute(collection, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    ipp_t* dimensions = sizeAttribute ? ippGetCollection(sizeAttribute, 0) : nullptr;
    if (dimensions == nullptr)
        return std::nullopt;
    const int width = IntegerIn(dimensions, "x-dimension");
    const int length = IntegerIn(dimensions, "y-dimension");
    if (width <= 0 || length <= 0)
        return std::nullopt;
    cups_size_t size = WithQuarterInchEdges(width, length);
    size.left = IntegerIn(collection, "media-left-margin", QuarterInch);
    size.right = IntegerIn(collection, "media-right-margin", QuarterInch);
    size.top = IntegerIn(collection, "media-top-margin", QuarterInch);
    size.bottom = IntegerIn(collection, "media-bottom-margin", QuarterInch);
    return size;
}

std::optional<cups_size_t> QueuePaper(http_t* http, cups_dest_t* dest, cups_dinfo_t* info)
{
    // cupsGetDestMediaDefault is not asked: with no media option on the
    // queue it answers Letter, whatever the printer's default is.
    if (auto chosen =
            NamedPaper(http, dest, info, cupsGetOption("media", dest->num_options, dest->options)))
        return chosen;
    if (info != nullptr) {
        ipp_attribute_t* media = cupsFindDestDefault(http, dest, info, "media");
        if (auto printers =
                NamedPaper(http, dest, info, media ? ippGetString(media, 0, nullptr) : nullptr))
            return printers;
        if (auto collection = CollectionPaper(http, dest, info))
            return collection;
    }
    return std::nullopt;
}

} // namespace

PageGeometry PaperOf(http_t* http, cups_dest_t* dest, cups_dinfo_t* info)
{
    const std::optional<cups_size_t> queue = QueuePaper(http, dest, info);
    if (!queue) {
        // The default locale is the system's, as for a saved sheet, unless
        // the program has chosen another.
        PageGeometry page = LocalePaper(QLocale());
        const double edge = Points(QuarterInch);
        page.margins = QMarginsF(edge, edge, edge, edge);
        return page;
    }
    cups_size_t size = *queue;
    const bool marginsFit = size.left >= 0 && size.right >= 0 && size.top >= 0 &&
                            size.bottom >= 0 && size.left + size.right < size.width / 2 &&
                            size.top + size.bottom < size.length / 2;
    if (!marginsFit)
        size.left = size.right = size.top = size.bottom = QuarterInch;
    PageGeometry page;
    page.size = QPageSize(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter,
                          QString(), QPageSize::FuzzyMatch);
    page.margins =
        QMarginsF(Points(size.left), Points(size.top), Points(size.right), Points(size.bottom));
    return page;
}

} // namespace tumblepick
