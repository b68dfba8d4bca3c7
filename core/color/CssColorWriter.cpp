/*
 * Formats an 8-bit sRGB colour as CSS Color 4 text in several models. Each writer converts the
 * colour with the ColorModels functions, rounds every number with ShortDecimal and joins the
 * pieces with Function. Hues go through Hue so that a rounded 360 reads as 0, and the chroma
 * writers zero a near-grey chroma so greys print with hue 0.
 */
#include "core/color/CssColorWriter.h"

#include <cmath>
#include <cstdio>

#include "core/color/ColorModels.h"

namespace pigmora {

namespace {

// Scales a 0..1 fraction to percent before rounding: 0.20392 with two decimals gives "20.39%".
std::string Percent(double fraction, int decimals) { return ShortDecimal(fraction * 100, decimals) + "%"; }

// A hue that rounds to 360 is written as 0.
std::string Hue(double degrees)
{
    const std::string text = ShortDecimal(degrees, 2);
    // For example, 359.996 rounds to "360" and is written "0".
    return text == "360" ? "0" : text;
}

std::string Function(const char* name, const std::string& first, const std::string& second,
                     const std::string& third)
{
    return std::string(name) + "(" + first + " " + second + " " + third + ")";
}

// Scales the 8-bit channels to 0..1, undoes the transfer curve, then converts to D65 XYZ.
XyzD65 XyzOf(const Rgb& rgb) { return ToXyz(ToLinear(ToSrgb(rgb))); }

}  // namespace

std::string ShortDecimal(double value, int decimals)
{
    char buffer[64];
    // Rounds in the scaled domain with std::round, so halves go away from zero: 0.125 at two
    // decimals becomes 12.5, then 13, and prints "0.13".
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals));
    std::string text = buffer;
    // Trailing zeros are stripped only after a decimal point, so "100" keeps its zeros while
    // "65.50" becomes "65.5" and "3.00" becomes "3".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    // A small negative value such as -0.001 at two decimals rounds to -0, prints "-0.00" and
    // strips to "-0".
    if (text == "-0")
        text = "0";
    return text;
}

std::string CssRgbText(const Rgb& rgb)
{
    return Function("rgb", std::to_string(rgb.red), std::to_string(rgb.green), std::to_string(rgb.blue));
}

std::string CssHslText(const Rgb& rgb)
{
    const Hsl hsl = ToHsl(ToSrgb(rgb));
    return Function("hsl", Hue(hsl.h), Percent(hsl.s, 2), Percent(hsl.l, 2));
}

std::string CssHwbText(const Rgb& rgb)
{
    const Hwb hwb = ToHwb(ToSrgb(rgb));
    return Function("hwb", Hue(hwb.h), Percent(hwb.w, 2), Percent(hwb.b, 2));
}

std::string CssLabText(const Rgb& rgb)
{
    const CieLab lab = ToCieLab(ToD50(XyzOf(rgb)));
    // Lightness gets a "%" because in CSS lab() 100% of lightness is 100, so the number is
    // unchanged.
    return Function("lab", ShortDecimal(lab.l, 2) + "%", ShortDecimal(lab.a, 2), ShortDecimal(lab.b, 2));
}

std::string CssLchText(const Rgb& rgb)
{
    CieLch lch = ToCieLch(ToCieLab(ToD50(XyzOf(rgb))));
    // Greys come out of the matrices with a chroma of a few thousandths at most.
    if (lch.c < 0.005)
        lch = {lch.l, 0, 0};
    return Function("lch", ShortDecimal(lch.l, 2) + "%", ShortDecimal(lch.c, 2), Hue(lch.h));
}

std::string CssOkLabText(const Rgb& rgb)
{
    const OkLab lab = OkLabFromRgb8(rgb.red, rgb.green, rgb.blue);
    // OKLab lightness is 0..1, so Percent scales it to match 100% being 1; a and b keep four
    // decimals.
    return Function("oklab", Percent(lab.l, 2), ShortDecimal(lab.a, 4), ShortDecimal(lab.b, 4));
}

std::string CssOkLchText(const Rgb& rgb)
{
    OkLch lch = ToOkLch(OkLabFromRgb8(rgb.red, rgb.green, rgb.blue));
    // A chroma below 0.00005 would print as 0 at four decimals anyway; its hue is noise, so both
    // are set to 0.
    if (lch.c < 0.00005)
        lch = {lch.l, 0, 0};
    return Function("oklch", Percent(lch.l, 2), ShortDecimal(lch.c, 4), Hue(lch.h));
}

std::string CssDisplayP3Text(const Rgb& rgb)
{
    const DisplayP3 p3 = ToDisplayP3(XyzOf(rgb));
    return "color(display-p3 " + ShortDecimal(p3.red, 4) + " " + ShortDecimal(p3.green, 4) + " "
           + ShortDecimal(p3.blue, 4) + ")";
}

}  // namespace pigmora
