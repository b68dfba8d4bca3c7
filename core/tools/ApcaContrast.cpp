/*
 * Computes APCA Lc from two packed sRGB colours, sorts its magnitude into a text-use class, and
 * formats both for the user.
 */
#include "core/tools/ApcaContrast.h"

#include <cmath>

#include "core/color/CssColorWriter.h"
#include "core/text/UserText.h"

namespace pigmora {

namespace {

// APCA's screen luminance: each channel to the power 2.4 (not the piecewise sRGB
// curve), weighted with its own coefficients.
double ScreenLuminance(ColorInt color)
{
    const Rgb rgb = SplitColor(color);
    // Dividing by 255.0 makes the power work on 0..1, so a white channel gives 1. The three
    // weights sum to about 1, so white's luminance is about 1.
    const auto channel = [](int v) { return std::pow(v / 255.0, 2.4); };
    return 0.2126729 * channel(rgb.red) + 0.7151522 * channel(rgb.green) + 0.0721750 * channel(rgb.blue);
}

// Soft clamp of the blacks.
double ClampBlack(double y)
{
    constexpr double kThreshold = 0.022;
    constexpr double kExponent = 1.414;
    // Luminances up to 0.022 are lifted by (0.022 - y)^1.414; at exactly 0.022 the lift is 0, so
    // the curve has no jump. Black becomes about 0.0045.
    return y > kThreshold ? y : y + std::pow(kThreshold - y, kExponent);
}

}  // namespace

double ApcaContrast(ColorInt text, ColorInt background)
{
    const double yText = ClampBlack(ScreenLuminance(text));
    const double yBackground = ClampBlack(ScreenLuminance(background));
    // Luminances this close count as no contrast, whichever is lighter.
    if (std::abs(yBackground - yText) < 0.0005)
        return 0;
    constexpr double kScale = 1.14;
    constexpr double kOffset = 0.027;
    constexpr double kLowClip = 0.1;
    // The two polarities use different exponents. Black on white gives (1 - 0.0045^0.57) × 1.14 ≈
    // 1.087, hence an Lc of about 106.
    if (yBackground > yText) {
        const double sapc = (std::pow(yBackground, 0.56) - std::pow(yText, 0.57)) * kScale;
        // Values under 0.1 give 0, so the smallest nonzero positive Lc is (0.1 - 0.027) × 100 =
        // 7.3.
        return sapc < kLowClip ? 0 : (sapc - kOffset) * 100;
    }
    const double sapc = (std::pow(yBackground, 0.65) - std::pow(yText, 0.62)) * kScale;
    // The mirror case: white on black gives (0.0045^0.65 - 1) × 1.14 ≈ -1.106, and adding the
    // offset leaves about -108.
    return sapc > -kLowClip ? 0 : (sapc + kOffset) * 100;
}

ApcaUse ReadApca(double lc)
{
    const double magnitude = std::abs(lc);
    // Only the magnitude counts, so -80 and 80 both read as BodyText, and 63.1 reads as LargeText.
    if (magnitude >= 75)
        return ApcaUse::BodyText;
    if (magnitude >= 60)
        return ApcaUse::LargeText;
    if (magnitude >= 45)
        return ApcaUse::Headlines;
    return ApcaUse::NotForText;
}

std::string ApcaResultText(double lc)
{
    const char* reading = "";
    switch (ReadApca(lc)) {
    case ApcaUse::BodyText: reading = USER_TEXT_NOOP("Apca", "適合內文"); break;
    case ApcaUse::LargeText: reading = USER_TEXT_NOOP("Apca", "適合大字"); break;
    case ApcaUse::Headlines: reading = USER_TEXT_NOOP("Apca", "僅適合標題"); break;
    case ApcaUse::NotForText: reading = USER_TEXT_NOOP("Apca", "不適合文字"); break;
    }
    // Each reading was marked with USER_TEXT_NOOP and is translated here under the same "Apca"
    // context. The value is formatted by ShortDecimal to one decimal place.
    return FillPlaceholders(UserText("Apca", "APCA Lc：%1　%2"), {ShortDecimal(lc, 1), UserText("Apca", reading)});
}

}  // namespace pigmora
