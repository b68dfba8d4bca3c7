/*
 * Keeps the RGB and HSB sides of one colour in step: each setter writes its own side, then
 * RgbChanged or HsbChanged derives the other side through RGBToHSB or HSBToRGB and ends in Notify,
 * which runs OnChange only when it is set. Single-component setters return early on an unchanged
 * value, while SetRGB and SetHSB never compare. SetColor and SetHex funnel into SetRGB, and
 * Complement funnels into SetHSB.
 */
#include "core/color/RgbHsbColor.h"

#include <algorithm>
#include <charconv>

namespace pigmora {

void RgbHsbColor::Notify()
{
    if (OnChange)
        OnChange();
}

void RgbHsbColor::RgbChanged()
{
    // All three HSB fields are overwritten, so a hue or saturation set earlier lasts only until
    // the next RGB change.
    const Hsb hsb = RGBToHSB(red_, green_, blue_);
    hue_ = hsb.hue;
    saturation_ = hsb.saturation;
    brightness_ = hsb.brightness;
    Notify();
}

void RgbHsbColor::HsbChanged()
{
    const Rgb rgb = HSBToRGB(hue_, saturation_, brightness_);
    red_ = rgb.red;
    green_ = rgb.green;
    blue_ = rgb.blue;
    Notify();
}

void RgbHsbColor::SetRed(int value)
{
    if (value == red_)
        return;
    red_ = value;
    RgbChanged();
}

void RgbHsbColor::SetGreen(int value)
{
    if (value == green_)
        return;
    green_ = value;
    RgbChanged();
}

void RgbHsbColor::SetBlue(int value)
{
    if (value == blue_)
        return;
    blue_ = value;
    RgbChanged();
}

void RgbHsbColor::SetHue(int value)
{
    if (value == hue_)
        return;
    hue_ = value == 360 ? 0 : value;
    HsbChanged();
}

void RgbHsbColor::SetSaturation(int value)
{
    if (value == saturation_)
        return;
    saturation_ = value;
    HsbChanged();
}

void RgbHsbColor::SetBrightness(int value)
{
    if (value == brightness_)
        return;
    brightness_ = value;
    HsbChanged();
}

void RgbHsbColor::SetRGB(int red, int green, int blue)
{
    red_ = red;
    green_ = green;
    blue_ = blue;
    RgbChanged();
}

void RgbHsbColor::SetHSB(int hue, int saturation, int brightness)
{
    hue_ = hue == 360 ? 0 : hue;
    saturation_ = saturation;
    brightness_ = brightness;
    HsbChanged();
}

void RgbHsbColor::SetColor(ColorInt color)
{
    const Rgb rgb = SplitColor(color);
    SetRGB(rgb.red, rgb.green, rgb.blue);
}

void RgbHsbColor::SetHex(std::string_view hex)
{
    const auto isHexDigit = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    };
    // Length and digits are checked before parsing, so a bad text returns before any field
    // changes; "FF8000" gives 255, 128, 0.
    if (hex.size() != 6 || !std::all_of(hex.begin(), hex.end(), isHexDigit))
        return;
    int components[3];
    for (int i = 0; i < 3; ++i) {
        const char* first = hex.data() + 2 * i;
        const auto [end, error] = std::from_chars(first, first + 2, components[i], 16);
        if (error != std::errc() || end != first + 2)
            return;
    }
    SetRGB(components[0], components[1], components[2]);
}

ColorInt RgbHsbColor::GetColor() const
{
    return MakeColor(red_, green_, blue_);
}

std::string RgbHsbColor::GetHex() const
{
    return HexOf(red_, green_, blue_);
}

void RgbHsbColor::Complement()
{
    // Hue 200 gives 380, wrapped to 20; hue 180 gives 360, which SetHSB stores as 0.
    int hue = hue_ + 180;
    if (hue > 360)
        hue -= 360;
    SetHSB(hue, saturation_, brightness_);
}

}  // namespace pigmora
