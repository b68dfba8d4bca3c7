/*
 * Grades a pair's contrast percentage, falling back on brightness and colour difference, and turns
 * grades into text and colours. It also filters a swatch set by the standard and computes the WCAG
 * ratio from relative luminance. The percentage and the ratio share one two-decimal trimming
 * formatter.
 */
#include "core/tools/Contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/swatch/SwatchItem.h"
#include "core/text/UserText.h"

namespace pigmora {

namespace {

// Two decimals, then trailing zeros and a bare point dropped: "70.1", "100".
std::string TwoDecimalsTrimmed(long double value)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2Lf", value);
    std::string text = buffer;
    // Zeros are trimmed back only as far as the point, so "100.00" becomes "100." and then "100",
    // and "0.00" becomes "0".
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

}  // namespace

ContrastGrade GradeContrast(const ColorContrastResult& contrast)
{
    // The percentage decides first. The brightness fallback is tested before the colour one, so a
    // pair below 61.8 that meets both is graded TooLowButBrightness.
    if (contrast.percent >= kStrongContrast)
        return ContrastGrade::Strong;
    if (contrast.percent >= kStandardContrast)
        return ContrastGrade::Standard;
    if (contrast.brightnessDifference >= kStandardBrightnessDifference)
        return ContrastGrade::TooLowButBrightness;
    if (contrast.colorDifference >= kStandardColorDifference)
        return ContrastGrade::TooLowButColor;
    return ContrastGrade::TooLow;
}

std::string VerdictText(ContrastGrade grade)
{
    switch (grade) {
    case ContrastGrade::TooLowButBrightness: return UserText("Contrast", "過低，但亮度對比達到標準");
    case ContrastGrade::TooLowButColor: return UserText("Contrast", "過低，但顏色對比達到標準");
    case ContrastGrade::TooLow: return UserText("Contrast", "過低");
    case ContrastGrade::Standard: return UserText("Contrast", "達到標準");
    // Strong breaks out to the final return, which also covers any value outside the named cases,
    // so every path returns text.
    case ContrastGrade::Strong: break;
    }
    return UserText("Contrast", "強烈");
}

ColorInt VerdictColor(ContrastGrade grade)
{
    switch (grade) {
    case ContrastGrade::TooLowButBrightness: return MakeColor(255, 0, 255);
    case ContrastGrade::TooLowButColor: return MakeColor(153, 0, 102);
    case ContrastGrade::TooLow: return MakeColor(255, 0, 0);
    case ContrastGrade::Standard: return MakeColor(0, 153, 0);
    case ContrastGrade::Strong: break;
    }
    return MakeColor(0, 0, 255);
}

std::string FormatContrastPercent(float percent)
{
    // RoundToDigits rounds first; printing with two decimals then only pads, and the trim removes
    // that padding.
    return TwoDecimalsTrimmed(RoundToDigits(percent, 2));
}

std::string ContrastResultText(const ColorContrastResult& contrast)
{
    return FillPlaceholders(UserText("Contrast", "對比度：%1 %   %2"),
                            {FormatContrastPercent(contrast.percent), VerdictText(GradeContrast(contrast))});
}

bool ReachesStandard(ColorInt a, ColorInt b)
{
    return ColorContrast(a, b).percent >= kStandardContrast;
}

ContrastMatches MatchContrast(ColorInt foreground, ColorInt background, const std::vector<std::string>& items)
{
    ContrastMatches matches;
    for (const std::string& item : items) {
        // Only all-digit items are colours, so separators, captions and other text are skipped. A
        // colour can land in both lists, and the set's order is kept.
        if (!IsDigits(item))
            continue;
        const std::optional<ColorInt> color = ColorOfItem(item);
        if (!color)
            continue;  // digits too large for a colour are no colour to compare
        if (ReachesStandard(foreground, *color))
            matches.withForeground.push_back(*color);
        if (ReachesStandard(background, *color))
            matches.withBackground.push_back(*color);
    }
    return matches;
}

std::vector<std::string> ContrastSaveItems(ColorInt foreground, ColorInt background)
{
    return {ColorItemText(foreground), ColorItemText(background)};
}

namespace {

double LinearComponent(int component)
{
    const double c = component / 255.0;
    // The sRGB transfer function: linear below 0.04045, a 2.4 power above it.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(ColorInt color)
{
    const Rgb rgb = SplitColor(color);
    return 0.2126 * LinearComponent(rgb.red) + 0.7152 * LinearComponent(rgb.green) +
           0.0722 * LinearComponent(rgb.blue);
}

double WcagContrastRatio(ColorInt a, ColorInt b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The order of the arguments does not matter. White against black gives (1 + 0.05) / (0 +
    // 0.05) = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string FormatWcagRatio(double ratio)
{
    // A ratio of 4.5 prints as "4.50" and leaves "4.5:1".
    return TwoDecimalsTrimmed(ratio) + ":1";
}

WcagGrades GradeWcag(double ratio)
{
    // Braced in the struct's field order: normal AA, normal AAA, large AA, large AAA. Large AAA
    // uses the same 4.5 threshold as normal AA.
    return {ratio >= 4.5, ratio >= 7.0, ratio >= 3.0, ratio >= 4.5};
}

}  // namespace pigmora
