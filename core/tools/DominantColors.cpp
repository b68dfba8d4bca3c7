#include "core/tools/DominantColors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>

#include "core/swatch/SwatchItem.h"
#include "core/color/ColorModels.h"

namespace pigmora {

namespace {

// Pixels are first gathered into bins of 5 bits per component, each keeping the
// exact mean of its pixels: the clustering then works on at most 32768 weighted
// points whatever the picture's size, and loses no precision.
constexpr int kBinBits = 5;
constexpr std::size_t kBinCount = std::size_t{1} << (3 * kBinBits);
constexpr int kMaxIterations = 100;
constexpr std::uint64_t kSeed = 0x9E3779B97F4A7C15ull;

struct Bin {
    std::uint64_t red = 0, green = 0, blue = 0;
    std::uint64_t count = 0;
};

double SquaredDistance(const OkLab& x, const OkLab& y)
{
    const double dl = x.l - y.l, da = x.a - y.a, db = x.b - y.b;
    return dl * dl + da * da + db * db;
}

struct Point {
    double red, green, blue;  // mean sRGB of the bin
    double weight;            // its pixel count
    OkLab lab;
};

std::vector<Point> GatherPoints(const PixelRows& picture)
{
    std::vector<Point> points;
    if (picture.bits == nullptr || picture.width <= 0 || picture.height <= 0)
        return points;
    const std::int64_t pixels = std::int64_t{picture.width} * picture.height;
    // The grid step that keeps the samples within kDominantColorSamples.
    int step = 1;
    while (pixels / (std::int64_t{step} * step) > kDominantColorSamples)
        ++step;
    std::vector<Bin> bins(kBinCount);
    constexpr int shift = 8 - kBinBits;
    for (int y = step / 2; y < picture.height; y += step) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(picture.bits + picture.bytesPerLine * y);
        for (int x = step / 2; x < picture.width; x += step) {
            const std::uint32_t pixel = row[x];
            if ((pixel >> 24) == 0)
                continue;
            const std::uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
            Bin& bin = bins[((r >> shift) << (2 * kBinBits)) | ((g >> shift) << kBinBits) | (b >> shift)];
            bin.red += r;
            bin.green += g;
            bin.blue += b;
            ++bin.count;
        }
    }
    for (const Bin& bin : bins) {
        if (bin.count == 0)
            continue;
        const double n = static_cast<double>(bin.count);
        Point point{bin.red / n, bin.green / n, bin.blue / n, n, {}};
        // The exact mean, not rounded to 8 bits, so close bins stay apart.
        point.lab = ToOkLab(ToLinear(Srgb{point.red / 255, point.green / 255, point.blue / 255}));
        points.push_back(point);
    }
    return points;
}

// A uniform draw in [0, 1) from the generator's bits, the same on every platform
// (the standard distributions may differ between libraries).
double Uniform(std::mt19937_64& random)
{
    return static_cast<double>(random() >> 11) * 0x1.0p-53;
}

// The index of the point at which the running sum of values passes target.
std::size_t PickByWeight(const std::vector<double>& values, double target)
{
    double sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sum += values[i];
        if (sum > target && values[i] > 0)
            return i;
    }
    // Rounding left the target at the very end: the last point that can be picked.
    for (std::size_t i = values.size(); i-- > 0;)
        if (values[i] > 0)
            return i;
    return 0;
}

// k-means++: the first centre drawn by weight, each further one by weight times
// the squared distance to the nearest centre so far. Stops early when every point
// sits on a centre (the picture has fewer colours than asked for).
std::vector<OkLab> SeedCentres(const std::vector<Point>& points, int count, std::mt19937_64& random)
{
    std::vector<double> chance(points.size());
    double total = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        total += chance[i] = points[i].weight;
    std::vector<OkLab> centres{points[PickByWeight(chance, Uniform(random) * total)].lab};
    std::vector<double> nearest(points.size(), std::numeric_limits<double>::infinity());
    while (static_cast<int>(centres.size()) < count) {
        total = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            nearest[i] = std::min(nearest[i], SquaredDistance(points[i].lab, centres.back()));
            total += chance[i] = points[i].weight * nearest[i];
        }
        if (total <= 0)
            break;
        centres.push_back(points[PickByWeight(chance, Uniform(random) * total)].lab);
    }
    return centres;
}

std::size_t NearestCentre(const OkLab& lab, const std::vector<OkLab>& centres)
{
    std::size_t best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t c = 0; c < centres.size(); ++c) {
        const double distance = SquaredDistance(lab, centres[c]);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = c;
        }
    }
    return best;
}

}  // namespace

std::vector<DominantColor> DominantColors(const PixelRows& picture, int count)
{
    const std::vector<Point> points = GatherPoints(picture);
    if (points.empty())
        return {};
    count = std::clamp(count, 1, kMaxDominantColors);
    std::mt19937_64 random(kSeed);
    std::vector<OkLab> centres = SeedCentres(points, count, random);

    // Lloyd's iterations until no point changes its cluster.
    std::vector<std::size_t> cluster(points.size(), centres.size());
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        bool changed = false;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const std::size_t nearest = NearestCentre(points[i].lab, centres);
            changed = changed || nearest != cluster[i];
            cluster[i] = nearest;
        }
        if (!changed)
            break;
        std::vector<OkLab> sums(centres.size());
        std::vector<double> weights(centres.size(), 0.0);
        for (std::size_t i = 0; i < points.size(); ++i) {
            OkLab& sum = sums[cluster[i]];
            sum.l += points[i].lab.l * points[i].weight;
            sum.a += points[i].lab.a * points[i].weight;
            sum.b += points[i].lab.b * points[i].weight;
            weights[cluster[i]] += points[i].weight;
        }
        // A centre that lost all its points stays where it was.
        for (std::size_t c = 0; c < centres.size(); ++c)
            if (weights[c] > 0)
                centres[c] = {sums[c].l / weights[c], sums[c].a / weights[c], sums[c].b / weights[c]};
    }

    // Each cluster is shown as the mean sRGB colour of its pixels.
    std::vector<std::array<double, 4>> totals(centres.size(), {0, 0, 0, 0});
    double all = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        std::array<double, 4>& total = totals[cluster[i]];
        total[0] += p.red * p.weight;
        total[1] += p.green * p.weight;
        total[2] += p.blue * p.weight;
        total[3] += p.weight;
        all += p.weight;
    }
    std::vector<DominantColor> colors;
    for (const auto& [red, green, blue, weight] : totals) {
        if (weight <= 0)
            continue;
        // A copy: clang before 16 cannot capture a structured binding.
        const auto component = [count = weight](double sum) { return static_cast<int>(std::lround(sum / count)); };
        colors.push_back({MakeColor(component(red), component(green), component(blue)), weight / all});
    }
    std::sort(colors.begin(), colors.end(), [](const DominantColor& x, const DominantColor& y) {
        return x.share != y.share ? x.share > y.share : x.color < y.color;
    });
    return colors;
}

std::vector<std::string> DominantColorItems(const std::vector<DominantColor>& colors, const std::string& caption)
{
    std::vector<std::string> items{"-", TextItemText(caption), "-"};
    for (const DominantColor& color : colors)
        items.push_back(ColorItemText(color.color));
    return items;
}

}  // namespace pigmora
