/*
 * Converts between ring angles and screen points: PointAt places a marker, HueFromPoint and
 * IsOnRing read a click through AngleOf and DistanceOf, and SchemeHues gives the hues of a
 * scheme's extra markers.
 */
#include "core/mainwindow/RingGeometry.h"

#include <cmath>
#include <initializer_list>

namespace pigmora {

namespace {
constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kRadiansPerDegree = 0.017453292519943295L;
}  // namespace

RingPoint PointAt(float angle, int radius, int cx, int cy)
{
    // The angle becomes float radians before cos and sin, and the int casts below then truncate
    // toward zero.
    const float radians = static_cast<float>(angle * kRadiansPerDegree);
    const long double x = std::cos(static_cast<long double>(radians)) * radius + cx;
    const long double y = std::sin(static_cast<long double>(radians)) * radius + cy;
    return {static_cast<int>(x), static_cast<int>(y)};
}

float DistanceOf(int cx, int cy, int x, int y)
{
    const long double dx = x - cx;
    const long double dy = y - cy;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

float AngleOf(int cx, int cy, int x, int y)
{
    const long double dx = x - cx;
    const long double dy = y - cy;
    const long double length = std::sqrt(dx * dx + dy * dy);
    // The centre itself has no direction; it counts as the left.
    float f = length == 0 ? -1.0f : static_cast<float>(dx / length);
    // Rounding can push the ratio just past ±1, where acos has no real result.
    if (f > 1)
        f = 1;
    if (f < -1)
        f = -1;

    const float a = static_cast<float>(std::acos(static_cast<long double>(f)));
    // a == 0 avoids dividing by zero; a point straight above the centre gives f 0, a = pi/2 and 90
    // degrees, negated below to -90.
    float angle = a == 0 ? 0.0f : static_cast<float>(180 / (kPi / a));
    if (dy < 0)
        angle = -angle;
    if (dy == 0 && dx < 0)
        angle = 180;
    return angle;
}

int HueFromPoint(int cx, int cy, int x, int y)
{
    // Truncation toward zero: -90 becomes 270, and -0.5 becomes 0.
    const int a = static_cast<int>(AngleOf(cx, cy, x, y));
    return a >= 0 ? a : 360 + a;
}

bool IsOnRing(int cx, int cy, int x, int y)
{
    const int d = static_cast<int>(DistanceOf(cx, cy, x, y));
    // Truncated first, so a distance of 50.9 still hits and 24.9 misses.
    return d >= kRingRadius - kRingWidth && d <= kRingRadius;
}

SchemeMarkers SchemeHues(int style, int hue)
{
    const auto markers = [hue](std::initializer_list<int> offsets) {
        SchemeMarkers result;
        for (const int offset : offsets)
            result.hues[result.count++] = (hue + offset) % 360;
        return result;
    };
    switch (style) {
    case 1: return markers({180});
    // With hue 300 the markers sit at 60 and 180.
    case 2: return markers({120, 240});
    case 3: return markers({90, 180, 270});
    case 4: return markers({30, 330});
    default: return {};
    }
}

}  // namespace pigmora
