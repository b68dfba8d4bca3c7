#include "core/color/GamutMapping.h"

#include <algorithm>
#include <cmath>

namespace pigmora {

namespace {

constexpr double kJustNoticeable = 0.02;  // in deltaEOK
constexpr double kChromaPrecision = 0.0001;
// Conversions to and from OKLab lose about 1e-12; more than this is really outside.
constexpr double kGamutTolerance = 1e-7;

Srgb ToSrgb(const OkLch& lch) { return ToSrgb(ToLinearSrgb(ToOkLab(lch))); }

Srgb Clipped(const Srgb& c)
{
    return {std::clamp(c.red, 0.0, 1.0), std::clamp(c.green, 0.0, 1.0), std::clamp(c.blue, 0.0, 1.0)};
}

OkLab ToOkLab(const Srgb& srgb) { return pigmora::ToOkLab(ToLinear(srgb)); }


}  // namespace

bool WithinOneStep(const Srgb& c)
{
    constexpr double kStep = 1.0 / 255;
    const auto inside = [](double v) { return v > -kStep && v < 1 + kStep; };
    return inside(c.red) && inside(c.green) && inside(c.blue);
}

bool InSrgbGamut(const Srgb& srgb)
{
    const auto inside = [](double v) { return v >= -kGamutTolerance && v <= 1 + kGamutTolerance; };
    return inside(srgb.red) && inside(srgb.green) && inside(srgb.blue);
}

GamutMapped GamutMapToSrgb(const OkLch& requested)
{
    if (!std::isfinite(requested.l) || !std::isfinite(requested.c) || !std::isfinite(requested.h))
        return {{0, 0, 0}, true};
    // No colour anyone can see has a chroma near 1; limiting it keeps the search
    // finite for absurd inputs ("oklch(50% 1e300 0)").
    OkLch origin = requested;
    origin.c = std::min(origin.c, 1.0);
    if (origin.l >= 1)
        return {{1, 1, 1}, origin.c > kGamutTolerance || origin.l > 1 + kGamutTolerance};
    if (origin.l <= 0)
        return {{0, 0, 0}, origin.c > kGamutTolerance || origin.l < -kGamutTolerance};
    const Srgb direct = ToSrgb(origin);
    if (InSrgbGamut(direct))
        return {Clipped(direct), false};
    // Less than one 8-bit step outside (texts rounded from sRGB colours end up
    // there): the algorithm would return the clipped colour anyway, and the colour
    // counts as inside.
    if (WithinOneStep(direct))
        return {Clipped(direct), false};

    OkLch current = origin;
    Srgb clipped = Clipped(direct);
    if (DeltaEOk(ToOkLab(clipped), ToOkLab(current)) < kJustNoticeable)
        return {clipped, true};

    // Bisect the chroma; once a point outside the gamut was close enough to its
    // clipped colour, in-gamut checks are no longer needed below it.
    double low = 0;
    double high = origin.c;
    bool lowInGamut = true;
    while (high - low > kChromaPrecision) {
        const double chroma = (low + high) / 2;
        current.c = chroma;
        const Srgb candidate = ToSrgb(current);
        if (lowInGamut && InSrgbGamut(candidate)) {
            low = chroma;
            continue;
        }
        clipped = Clipped(candidate);
        const double difference = DeltaEOk(ToOkLab(clipped), ToOkLab(current));
        if (difference < kJustNoticeable) {
            if (kJustNoticeable - difference < kChromaPrecision)
                return {clipped, true};
            lowInGamut = false;
            low = chroma;
        } else {
            high = chroma;
        }
    }
    return {clipped, true};
}

GamutMapped GamutMapToSrgb(const Srgb& origin)
{
    if (InSrgbGamut(origin) || WithinOneStep(origin))
        return {Clipped(origin), false};
    return GamutMapToSrgb(ToOkLch(ToOkLab(origin)));
}

}  // namespace pigmora
