/*
 * Builds the blending tool's colour steps from a base towards one or two target colours, in sRGB
 * components or in OKLab, parses the typed step count, and turns the results into swatch items and
 * the list that gets saved.
 */
#include "core/tools/Blending.h"

#include <algorithm>
#include <charconv>

#include "core/color/GamutMapping.h"
#include "core/swatch/SwatchItem.h"

namespace pigmora {

namespace {

int StepComponent(int from, int to, int steps, int i)
{
    // The long double division keeps the fraction until the final truncation. From 0 to 255 with 3
    // steps, i = 1..3 gives 51, 102 and 153; 255 itself would fall at i = 5.
    return static_cast<int>(from + static_cast<long double>(to - from) / (steps + 2) * i);
}

ColorInt OkLabStep(const OkLab& a, const OkLab& b, int steps, int i)
{
    // The fraction i / (steps + 2) is the same as on the sRGB path, so both spaces place their
    // steps at the same proportions.
    const double t = static_cast<double>(i) / (steps + 2);
    const OkLab mixed{a.l + (b.l - a.l) * t, a.a + (b.a - a.a) * t, a.b + (b.b - a.b) * t};
    // A mixed OKLab value can fall outside sRGB. It is mapped back into gamut through OKLCh before
    // it is rounded to 8 bits.
    const Rgb rgb = ToRgb8(GamutMapToSrgb(ToOkLch(mixed)).color);
    return MakeColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace

std::vector<ColorInt> BlendColors(ColorInt from, ColorInt to, int steps, bool includeEnds, BlendSpace space)
{
    const Rgb a = SplitColor(from);
    const Rgb b = SplitColor(to);
    const OkLab labA = OkLabFromRgb8(a.red, a.green, a.blue);
    const OkLab labB = OkLabFromRgb8(b.red, b.green, b.blue);
    std::vector<ColorInt> colors;
    // std::max keeps a negative step count from turning into a huge reservation. With steps ≤ 0
    // the loop adds nothing, so only the ends remain, if they were asked for.
    colors.reserve(static_cast<std::size_t>(std::max(steps, 0)) + 2);
    if (includeEnds)
        colors.push_back(from);
    for (int i = 1; i <= steps; ++i) {
        if (space == BlendSpace::OkLab)
            colors.push_back(OkLabStep(labA, labB, steps, i));
        else
            colors.push_back(MakeColor(StepComponent(a.red, b.red, steps, i), StepComponent(a.green, b.green, steps, i),
                                       StepComponent(a.blue, b.blue, steps, i)));
    }
    if (includeEnds)
        colors.push_back(to);
    return colors;
}

int NormalizeStepCount(std::string_view text)
{
    // Only the space character is trimmed. A tab or another blank keeps the text from counting as
    // digits, and it falls back to 1.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!IsDigits(text))
        return kMinBlendSteps;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports result_out_of_range for a digit string too long for an int, such as
    // "99999999999", and that case also falls back to 1.
    if (error != std::errc() || end != text.data() + text.size())
        return kMinBlendSteps;  // too many digits for a number: refused like any other text
    // " 300 " becomes 255 and "0" becomes 1.
    return std::clamp(value, kMinBlendSteps, kMaxBlendSteps);
}

BlendLists BuildBlendLists(ColorInt base, ColorInt blend1, ColorInt blend2, int steps, bool includeEnds,
                           bool doubleBlend, BlendSpace space)
{
    BlendLists lists;
    // Both lists start from the same base colour. Without doubleBlend the second list stays empty
    // and blend2 is never used.
    lists.first = BlendColors(base, blend1, steps, includeEnds, space);
    if (doubleBlend)
        lists.second = BlendColors(base, blend2, steps, includeEnds, space);
    return lists;
}

std::vector<std::string> ColorItems(const std::vector<ColorInt>& colors)
{
    std::vector<std::string> items;
    items.reserve(colors.size());
    for (ColorInt color : colors)
        items.push_back(ColorItemText(color));
    return items;
}

std::vector<std::string> BlendSaveItems(const std::vector<std::string>& first, const std::vector<std::string>& second,
                                        bool doubleBlend)
{
    // The first list is copied, so the caller's lists stay unchanged. The second list's items are
    // appended only when doubleBlend is set.
    std::vector<std::string> items = first;
    if (doubleBlend)
        items.insert(items.end(), second.begin(), second.end());
    return items;
}

}  // namespace pigmora
