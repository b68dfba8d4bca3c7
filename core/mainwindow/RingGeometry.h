#pragma once
// Geometry of the colour ring: angles in degrees measured at the centre from the
// positive x axis, growing clockwise on screen (y grows downward), so hue 0 is at
// the right, 90 at the bottom, 180 at the left and 270 at the top.

#include <array>

namespace pigmora {

struct RingPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const RingPoint&, const RingPoint&) = default;
};

inline constexpr int kRingRadius = 50;      // outer radius in pixels
inline constexpr int kRingWidth = 25;       // the band covers radii 25 to 50
inline constexpr int kRingCenter = 77;      // centre of the 154 x 154 ring image

// radians = angle * 0.017453292519943295 as a 32-bit float; x = cos * r + cx and
// y = sin * r + cy, each truncated toward zero.
RingPoint PointAt(float angle, int radius, int cx, int cy);
float DistanceOf(int cx, int cy, int x, int y);
// The angle of (x, y) seen from the centre, -180 to 180 (32-bit float steps).
float AngleOf(int cx, int cy, int x, int y);
// The hue a point stands for: the angle truncated, negative angles turned into
// 360 - |a|; 0 to 359.
int HueFromPoint(int cx, int cy, int x, int y);
// Whether a click at (x, y) hits the band: the distance truncated lies in 25..50.
bool IsOnRing(int cx, int cy, int x, int y);

// The scheme markers' hues for a scheme (0 單色, 1 對分, 2 三等分, 3 四等分, 4 相鄰):
// how many markers are shown and their hues (sums modulo 360).
struct SchemeMarkers {
    int count = 0;
    std::array<int, 3> hues{};
};
SchemeMarkers SchemeHues(int style, int hue);

}  // namespace pigmora
