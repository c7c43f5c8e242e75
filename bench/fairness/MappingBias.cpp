/*
 * Works out by division how 2^24 values share out over a range, then sends each of those values
 * through Digit or LotteryNumber and counts where it lands, so the arithmetic is checked against
 * the mapping in use.
 */
#include "MappingBias.h"

#include "DrawSet.h"

#include <vector>

namespace tumblepick::fairness {

namespace {
constexpr std::uint32_t Values = 1u << 24;
}

MappingBias BiasOf(int range, bool digits)
{
    MappingBias bias;
    bias.range = range;
    // For range 50, q is 335544 and r is 16.
    bias.q = Values / static_cast<std::uint32_t>(range);
    bias.r = Values % static_cast<std::uint32_t>(range);
    bias.likelier = (bias.q + (bias.r > 0 ? 1.0 : 0.0)) / Values;
    bias.rarer = static_cast<double>(bias.q) / Values;
    bias.likelierExcess = bias.likelier * range - 1;
    bias.rarerShortfall = 1 - bias.rarer * range;
    bias.ratio = bias.r > 0 ? 1.0 / bias.q : 0.0;

    std::vector<std::uint32_t> shares(static_cast<std::size_t>(range), 0);
    const auto top = static_cast<std::int16_t>(range);
    for (std::uint32_t i = 0; i < Values; ++i) {
        // Exact: a float holds every integer below 2^24, and the factor is a power of two.
        const float value = static_cast<float>(i) * 0x1p-24f;
        const int index = digits ? Digit(value) : LotteryNumber(top, value) - 1;
        // Returning here leaves matchesTheMapping false and keeps the increment below inside
        // shares.
        if (index < 0 || index >= range) {
            return bias;
        }
        ++shares[static_cast<std::size_t>(index)];
    }
    std::uint32_t larger = 0;
    bool onlyTwoSizes = true;
    for (const std::uint32_t share : shares) {
        larger += share == bias.q + 1 ? 1 : 0;
        onlyTwoSizes = onlyTwoSizes && (share == bias.q || share == bias.q + 1);
    }
    bias.matchesTheMapping = onlyTwoSizes && larger == bias.r;
    return bias;
}

} // namespace tumblepick::fairness
