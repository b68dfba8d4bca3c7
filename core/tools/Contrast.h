#pragma once
// The contrast tool's rules: the verdict on a pair of colours, how the percentage is
// written, the colours of the open set that contrast well enough with either, the
// pair as saved, and the WCAG 2.2 contrast ratio with its grades.

#include <string>
#include <vector>

#include "core/color/ColorConversions.h"
#include "core/color/ColorHelpers.h"

namespace pigmora {

// Single precision, as the percentage is held.
constexpr float kStandardContrast = 61.8f;
constexpr float kStrongContrast = 70.0f;
constexpr int kStandardBrightnessDifference = 125;
constexpr int kStandardColorDifference = 500;

enum class ContrastGrade {
    TooLowButBrightness,  // below the standard, but the brightness difference reaches its own
    TooLowButColor,       // below the standard, but the colour difference reaches its own
    TooLow,
    Standard,
    Strong,
};

ContrastGrade GradeContrast(const ColorContrastResult& contrast);
// "過低，但亮度對比達到標準", "過低，但顏色對比達到標準", "過低", "達到標準", "強烈" (UTF-8),
// in the interface language.
std::string VerdictText(ContrastGrade grade);
// The colour the verdict is written in.
ColorInt VerdictColor(ContrastGrade grade);

// The percentage rounded half up to two decimals, in its shortest form: "61.76",
// "70.1", "100", "0".
std::string FormatContrastPercent(float percent);
// "對比度：76.47 %   強烈" (UTF-8), in the interface language.
std::string ContrastResultText(const ColorContrastResult& contrast);

// True when the pair reaches the standard percentage.
bool ReachesStandard(ColorInt a, ColorInt b);

struct ContrastMatches {
    std::vector<ColorInt> withForeground;  // reach the standard against the foreground
    std::vector<ColorInt> withBackground;  // reach the standard against the background
};

// The colour items of a swatch set, in order, that reach the standard against the
// foreground and against the background; separators and captions are skipped.
ContrastMatches MatchContrast(ColorInt foreground, ColorInt background, const std::vector<std::string>& items);

// The pair as the tool saves it: foreground, then background.
std::vector<std::string> ContrastSaveItems(ColorInt foreground, ColorInt background);

// --- WCAG 2.2 ---

// Relative luminance 0..1 of an sRGB colour (the sRGB transfer function undone,
// then 0.2126 R + 0.7152 G + 0.0722 B).
double RelativeLuminance(ColorInt color);
// (L1 + 0.05) / (L2 + 0.05), the lighter colour's luminance on top: 1 to 21.
double WcagContrastRatio(ColorInt a, ColorInt b);
// Two decimals without trailing zeros: "4.48:1", "21:1".
std::string FormatWcagRatio(double ratio);

struct WcagGrades {
    bool normalAA = false;   // 4.5:1 for normal text
    bool normalAAA = false;  // 7:1
    bool largeAA = false;    // 3:1 for large text
    bool largeAAA = false;   // 4.5:1
};
// Graded on the exact ratio: a ratio shown as "4.50:1" may still miss 4.5.
WcagGrades GradeWcag(double ratio);

}  // namespace pigmora
