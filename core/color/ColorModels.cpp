/*
 * Converts colours among 8-bit RGB, gamma-encoded and linear sRGB, XYZ under the D65 and D50
 * whites, HSL, HWB, OKLab/OKLCH, CIE Lab/LCh and display-p3, all in double. Linear sRGB and XYZ
 * D65 are the hubs: most conversions pass through one of them by 3×3 matrices. The inverses, the
 * XYZ-to-cone matrix and the Bradford adaptation are computed during static initialisation from
 * the matrices defined above them, so their order must be kept. The gamma curves keep the sign, so
 * out-of-range values pass through. Conversion from linear sRGB to 8-bit uses a lookup table built
 * on first use and shared with the batch conversion from LmsRoot.
 */
#include "core/color/ColorModels.h"
#include "core/color/LmsRoot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <span>

namespace pigmora {

namespace {

using Vector3 = std::array<double, 3>;
using Matrix3 = std::array<Vector3, 3>;

Vector3 Multiply(const Matrix3& m, const Vector3& v)
{
    Vector3 result{};
    for (int row = 0; row < 3; ++row)
        result[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    return result;
}

Matrix3 Product(const Matrix3& a, const Matrix3& b)
{
    Matrix3 result{};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            result[row][column] = a[row][0] * b[0][column] + a[row][1] * b[1][column] + a[row][2] * b[2][column];
    return result;
}

// The inverses are computed rather than copied, so each pair is exact to double
// precision and a mistyped digit cannot make the two directions disagree.
Matrix3 Inverse(const Matrix3& m)
{
    // Cofactor expansion along the first row.
    const double determinant = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
                               - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
                               + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix3 result{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Cofactor of the transposed position.
            const int r1 = (column + 1) % 3;
            const int r2 = (column + 2) % 3;
            const int c1 = (row + 1) % 3;
            const int c2 = (row + 2) % 3;
            result[row][column] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / determinant;
        }
    }
    return result;
}

// Linear sRGB to XYZ (D65), as the exact fractions CSS Color 4 publishes.
const Matrix3 kLinearSrgbToXyz = {{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};
// Initialised at start-up from the matrix just above, which must therefore stay defined before it.
const Matrix3 kXyzToLinearSrgb = Inverse(kLinearSrgbToXyz);

// CSS Color 4: linear display-p3 to XYZ (D65).
const Matrix3 kLinearP3ToXyz = {{
    {608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
    {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
    {0.0, 32229.0 / 714400, 5220557.0 / 5000800},
}};
const Matrix3 kXyzToLinearP3 = Inverse(kLinearP3ToXyz);

// The OKLab paper (Björn Ottosson, 2020): linear sRGB to cone responses, and the
// cube-rooted responses to Lab.
const Matrix3 kLinearSrgbToLms = {{
    {0.4122214708, 0.5363325363, 0.0514459929},
    {0.2119034982, 0.6806995451, 0.1073969566},
    {0.0883024619, 0.2817188376, 0.6299787005},
}};
const Matrix3 kLmsToLinearSrgb = Inverse(kLinearSrgbToLms);
// The paper's XYZ matrix M1 was fitted to a slightly different sRGB matrix; CSS
// Color 4 recomputes it from the sRGB one so that both ways into OKLab agree, and
// so do we (the two differ by about 1e-4).
const Matrix3 kXyzToLms = Product(kLinearSrgbToLms, kXyzToLinearSrgb);
const Matrix3 kLmsToXyz = Inverse(kXyzToLms);
const Matrix3 kLmsRootToOkLab = {{
    {0.2104542553, 0.7936177850, -0.0040720468},
    {1.9779984951, -2.4285922050, 0.4505937099},
    {0.0259040371, 0.7827717662, -0.8086757660},
}};
const Matrix3 kOkLabToLmsRoot = Inverse(kLmsRootToOkLab);

// The two whites as CSS Color 4 writes them (from their chromaticities).
constexpr Vector3 kWhiteD65 = {0.3127 / 0.3290, 1.0, (1.0 - 0.3127 - 0.3290) / 0.3290};
constexpr Vector3 kWhiteD50 = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// Bradford: scale the cone responses of one white to those of the other.
Matrix3 BradfordAdaptation(const Vector3& from, const Vector3& to)
{
    const Matrix3 bradford = {{
        {0.8951, 0.2664, -0.1614},
        {-0.7502, 1.7135, 0.0367},
        {0.0389, -0.0685, 1.0296},
    }};
    const Vector3 coneFrom = Multiply(bradford, from);
    const Vector3 coneTo = Multiply(bradford, to);
    Matrix3 scale{};
    for (int i = 0; i < 3; ++i)
        scale[i][i] = coneTo[i] / coneFrom[i];
    return Product(Inverse(bradford), Product(scale, bradford));
}
const Matrix3 kD65ToD50 = BradfordAdaptation(kWhiteD65, kWhiteD50);
// Inverted rather than built the other way round, so ToD50 followed by ToD65 returns the input to
// double precision.
const Matrix3 kD50ToD65 = Inverse(kD65ToD50);

double ToLinearComponent(double v)
{
    // The curve is applied to the magnitude and the sign restored, so negative out-of-gamut values
    // map symmetrically.
    const double magnitude = std::abs(v);
    if (magnitude <= 0.04045)
        return v / 12.92;
    return std::copysign(std::pow((magnitude + 0.055) / 1.055, 2.4), v);
}

double ToGammaComponent(double v)
{
    const double magnitude = std::abs(v);
    if (magnitude <= 0.0031308)
        return v * 12.92;
    return std::copysign(1.055 * std::pow(magnitude, 1 / 2.4) - 0.055, v);
}

Vector3 AsVector(const LinearSrgb& c) { return {c.red, c.green, c.blue}; }
LinearSrgb AsLinearSrgb(const Vector3& v) { return {v[0], v[1], v[2]}; }
XyzD65 AsXyz(const Vector3& v) { return {v[0], v[1], v[2]}; }

OkLab FromLms(const Vector3& lms)
{
    // cbrt accepts negative cone responses, which std::pow would turn into NaN.
    const Vector3 root = Multiply(kLmsRootToOkLab, {std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2])});
    return {root[0], root[1], root[2]};
}

Vector3 ToLms(const OkLab& lab)
{
    const Vector3 root = Multiply(kOkLabToLmsRoot, {lab.l, lab.a, lab.b});
    return {root[0] * root[0] * root[0], root[1] * root[1] * root[1], root[2] * root[2] * root[2]};
}

// Polar form shared by OKLCH and CIE LCh.
struct Polar {
    double chroma;
    double hue;
};

Polar ToPolar(double a, double b)
{
    const double chroma = std::hypot(a, b);
    // Below this the hue is noise: greys get hue 0.
    if (chroma < 1e-7)
        return {chroma, 0};
    // atan2 gives -180..180 degrees; NormalizeHue moves that into 0..360.
    return {chroma, NormalizeHue(std::atan2(b, a) * 180 / std::numbers::pi)};
}

struct Cartesian {
    double a;
    double b;
};

Cartesian FromPolar(double chroma, double hue)
{
    const double radians = hue * std::numbers::pi / 180;
    return {chroma * std::cos(radians), chroma * std::sin(radians)};
}

double HueOf(double max, double min, const Srgb& c)
{
    const double delta = max - min;
    // A grey has no defined hue and gets 0.
    if (delta == 0)
        return 0;
    double hue;
    // Ties go to red, then green. The +6 when green is below blue keeps the red sector
    // non-negative.
    if (max == c.red)
        hue = (c.green - c.blue) / delta + (c.green < c.blue ? 6 : 0);
    else if (max == c.green)
        hue = (c.blue - c.red) / delta + 2;
    else
        hue = (c.red - c.green) / delta + 4;
    return NormalizeHue(hue * 60);
}

}  // namespace

Srgb ToSrgb(const Rgb& rgb8) { return {rgb8.red / 255.0, rgb8.green / 255.0, rgb8.blue / 255.0}; }

Rgb ToRgb8(const Srgb& srgb)
{
    // Clamps to 0..1 and rounds half up: 0.5 gives 127.5 + 0.5, floored to 128.
    const auto component = [](double v) { return static_cast<int>(std::floor(std::clamp(v, 0.0, 1.0) * 255 + 0.5)); };
    return {component(srgb.red), component(srgb.green), component(srgb.blue)};
}

namespace {

// bounds[i]: the linear value from which a component rounds to i + 1 (none past
// 255). The bounds lie at least 0.0003 apart (near black), so each of the 8192
// cells of `first` holds at most one: a look-up and one comparison, without a
// branch, find the step.
struct Rgb8Steps {
    std::array<double, 256> bounds{};
    std::array<std::uint8_t, 8193> first{};  // bounds at or below the cell's start
};

const Rgb8Steps& Steps()
{
    static const Rgb8Steps steps = [] {
        Rgb8Steps table;
        // bounds[i] is the linear value of the gamma-encoded midpoint between steps i and i + 1,
        // so any linear value at or above it rounds to at least i + 1.
        for (std::size_t i = 0; i < 255; ++i)
            table.bounds[i] = ToLinearComponent((static_cast<double>(i) + 0.5) / 255);
        // An infinite last bound is never reached, so 255 is the highest result.
        table.bounds[255] = std::numeric_limits<double>::infinity();
        // The 8193rd cell gives an input of exactly 1.0 (index 8192) a cell of its own.
        for (std::size_t j = 0; j < table.first.size(); ++j) {
            const double start = static_cast<double>(j) / 8192;
            table.first[j] = static_cast<std::uint8_t>(
                std::upper_bound(table.bounds.begin(), table.bounds.end(), start) - table.bounds.begin());
        }
        return table;
    }();
    return steps;
}

int Rgb8Component(const Rgb8Steps& steps, double v)
{
    const double inside = std::min(std::max(0.0, v), 1.0);  // NaN to 0
    // k counts the bounds at or below the cell's start; at most one more bound lies inside the
    // cell, so a single comparison adds the last step.
    const int k = steps.first[static_cast<std::size_t>(static_cast<int>(inside * 8192))];
    return k + (inside >= steps.bounds[static_cast<std::size_t>(k)] ? 1 : 0);
}

}  // namespace

Rgb ToRgb8(const LinearSrgb& linear)
{
    const Rgb8Steps& steps = Steps();
    return {Rgb8Component(steps, linear.red), Rgb8Component(steps, linear.green), Rgb8Component(steps, linear.blue)};
}

LinearSrgb ToLinear(const Srgb& srgb)
{
    return {ToLinearComponent(srgb.red), ToLinearComponent(srgb.green), ToLinearComponent(srgb.blue)};
}

Srgb ToSrgb(const LinearSrgb& linear)
{
    return {ToGammaComponent(linear.red), ToGammaComponent(linear.green), ToGammaComponent(linear.blue)};
}

XyzD65 ToXyz(const LinearSrgb& linear) { return AsXyz(Multiply(kLinearSrgbToXyz, AsVector(linear))); }

LinearSrgb ToLinearSrgb(const XyzD65& xyz) { return AsLinearSrgb(Multiply(kXyzToLinearSrgb, {xyz.x, xyz.y, xyz.z})); }

Hsl ToHsl(const Srgb& srgb)
{
    const double max = std::max({srgb.red, srgb.green, srgb.blue});
    const double min = std::min({srgb.red, srgb.green, srgb.blue});
    const double lightness = (max + min) / 2;
    const double delta = max - min;
    double saturation = 0;
    // Greys, black and white keep saturation 0, which also avoids a zero denominator at lightness
    // 0 or 1.
    if (delta != 0 && lightness > 0 && lightness < 1)
        saturation = delta / (1 - std::abs(2 * lightness - 1));
    return {HueOf(max, min, srgb), saturation, lightness};
}

Srgb ToSrgb(const Hsl& hsl)
{
    // CSS Color 4's hslToRgb.
    const double hue = NormalizeHue(hsl.h);
    const auto channel = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12);
        const double a = hsl.s * std::min(hsl.l, 1 - hsl.l);
        return hsl.l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    // Offsets 0, 8 and 4 on the 12-step hue scale give red, green and blue.
    return {channel(0), channel(8), channel(4)};
}

Hwb ToHwb(const Srgb& srgb)
{
    const double max = std::max({srgb.red, srgb.green, srgb.blue});
    const double min = std::min({srgb.red, srgb.green, srgb.blue});
    return {HueOf(max, min, srgb), min, 1 - max};
}

Srgb ToSrgb(const Hwb& hwb)
{
    // Whiteness and blackness adding to 1 or more are scaled to sum 1, giving a grey: 0.6 and 0.6
    // give 0.5.
    if (hwb.w + hwb.b >= 1) {
        const double grey = hwb.w / (hwb.w + hwb.b);
        return {grey, grey, grey};
    }
    // The full-strength hue at lightness 0.5, then compressed into w..1 - b.
    const Srgb pure = ToSrgb(Hsl{hwb.h, 1, 0.5});
    const double span = 1 - hwb.w - hwb.b;
    return {pure.red * span + hwb.w, pure.green * span + hwb.w, pure.blue * span + hwb.w};
}

OkLab ToOkLab(const LinearSrgb& linear) { return FromLms(Multiply(kLinearSrgbToLms, AsVector(linear))); }

LinearSrgb ToLinearSrgb(const OkLab& lab) { return AsLinearSrgb(Multiply(kLmsToLinearSrgb, ToLms(lab))); }

LmsRoot ToLmsRoot(const OkLab& lab)
{
    const Vector3 root = Multiply(kOkLabToLmsRoot, {lab.l, lab.a, lab.b});
    return {root[0], root[1], root[2]};
}

namespace {

inline LinearSrgb LinearOf(const LmsRoot& root)
{
    return AsLinearSrgb(Multiply(kLmsToLinearSrgb, {root.l * root.l * root.l, root.m * root.m * root.m,
                                                    root.s * root.s * root.s}));
}

}  // namespace

LinearSrgb ToLinearSrgb(const LmsRoot& root) { return LinearOf(root); }

// linear and rgb must hold at least roots.size() entries; entry i of each belongs to roots[i]. The
// step table is fetched once for the whole batch.
void ToLinearSrgbAndRgb8(std::span<const LmsRoot> roots, std::span<LinearSrgb> linear, std::span<Rgb> rgb)
{
    const Rgb8Steps& steps = Steps();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const LinearSrgb c = LinearOf(roots[i]);
        linear[i] = c;
        rgb[i] = {Rgb8Component(steps, c.red), Rgb8Component(steps, c.green), Rgb8Component(steps, c.blue)};
    }
}

OkLab ToOkLab(const XyzD65& xyz) { return FromLms(Multiply(kXyzToLms, {xyz.x, xyz.y, xyz.z})); }

XyzD65 ToXyz(const OkLab& lab) { return AsXyz(Multiply(kLmsToXyz, ToLms(lab))); }

OkLab OkLabFromRgb8(int red, int green, int blue)
{
    // The 256 gamma-decoded 8-bit values are built once, and inputs are clamped to 0..255 before
    // the lookup.
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (int i = 0; i < 256; ++i)
            table[static_cast<std::size_t>(i)] = ToLinearComponent(i / 255.0);
        return table;
    }();
    const auto at = [&](int v) { return linear[static_cast<std::size_t>(std::clamp(v, 0, 255))]; };
    return ToOkLab(LinearSrgb{at(red), at(green), at(blue)});
}

OkLch ToOkLch(const OkLab& lab)
{
    const Polar polar = ToPolar(lab.a, lab.b);
    return {lab.l, polar.chroma, polar.hue};
}

OkLab ToOkLab(const OkLch& lch)
{
    const Cartesian ab = FromPolar(lch.c, lch.h);
    return {lch.l, ab.a, ab.b};
}

double DeltaEOk(const OkLab& first, const OkLab& second)
{
    const double dl = first.l - second.l;
    const double da = first.a - second.a;
    const double db = first.b - second.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

XyzD50 ToD50(const XyzD65& xyz)
{
    const Vector3 v = Multiply(kD65ToD50, {xyz.x, xyz.y, xyz.z});
    return {v[0], v[1], v[2]};
}

XyzD65 ToD65(const XyzD50& xyz) { return AsXyz(Multiply(kD50ToD65, {xyz.x, xyz.y, xyz.z})); }

namespace {
constexpr double kLabEpsilon = 216.0 / 24389;
constexpr double kLabKappa = 24389.0 / 27;
}  // namespace

CieLab ToCieLab(const XyzD50& xyz)
{
    // Cube root above epsilon, linear segment below; x and z are taken relative to the D50 white.
    const auto f = [](double t) { return t > kLabEpsilon ? std::cbrt(t) : (kLabKappa * t + 16) / 116; };
    const double fx = f(xyz.x / kWhiteD50[0]);
    const double fy = f(xyz.y / kWhiteD50[1]);
    const double fz = f(xyz.z / kWhiteD50[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

XyzD50 ToXyz(const CieLab& lab)
{
    const double fy = (lab.l + 16) / 116;
    const double fx = lab.a / 500 + fy;
    const double fz = fy - lab.b / 200;
    const auto inverse = [](double f) { return f * f * f > kLabEpsilon ? f * f * f : (116 * f - 16) / kLabKappa; };
    // Lightness at or below kappa·epsilon, which is exactly 8, uses the linear segment.
    const double y = lab.l > kLabKappa * kLabEpsilon ? fy * fy * fy : lab.l / kLabKappa;
    return {inverse(fx) * kWhiteD50[0], y * kWhiteD50[1], inverse(fz) * kWhiteD50[2]};
}

CieLch ToCieLch(const CieLab& lab)
{
    const Polar polar = ToPolar(lab.a, lab.b);
    return {lab.l, polar.chroma, polar.hue};
}

CieLab ToCieLab(const CieLch& lch)
{
    const Cartesian ab = FromPolar(lch.c, lch.h);
    return {lch.l, ab.a, ab.b};
}

DisplayP3 ToDisplayP3(const XyzD65& xyz)
{
    const Vector3 linear = Multiply(kXyzToLinearP3, {xyz.x, xyz.y, xyz.z});
    // display-p3 shares sRGB's gamma curve, so the same sign-keeping helpers apply.
    return {ToGammaComponent(linear[0]), ToGammaComponent(linear[1]), ToGammaComponent(linear[2])};
}

XyzD65 ToXyz(const DisplayP3& p3)
{
    return AsXyz(
        Multiply(kLinearP3ToXyz, {ToLinearComponent(p3.red), ToLinearComponent(p3.green), ToLinearComponent(p3.blue)}));
}

double NormalizeHue(double degrees)
{
    // fmod keeps the sign, so -30 becomes 330. A tiny negative such as -1e-20 plus 360 rounds to
    // 360 in double, which the last line maps to 0.
    double hue = std::fmod(degrees, 360.0);
    if (hue < 0)
        hue += 360;
    return hue >= 360 ? 0 : hue;
}

}  // namespace pigmora
