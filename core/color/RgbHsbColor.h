#pragma once
// The current colour, held as red/green/blue and hue/saturation/brightness at once.
//
// Setting one side recomputes the other and then calls OnChange. The HSB side keeps
// exactly what was set (a hue set on a grey survives), so RGBToHSB of the stored
// RGB may differ from the stored HSB. Nothing is clamped: callers keep red, green,
// blue in 0..255, hue in 0..360 and saturation, brightness in 0..100.

#include <functional>
#include <string>
#include <string_view>

#include "core/color/ColorConversions.h"

namespace pigmora {

class RgbHsbColor {
public:
    // Called after every effective change; may be left unset.
    std::function<void()> OnChange;

    int Red() const { return red_; }
    int Green() const { return green_; }
    int Blue() const { return blue_; }
    int Hue() const { return hue_; }
    int Saturation() const { return saturation_; }
    int Brightness() const { return brightness_; }

    // Single components do nothing at all when the value is already stored.
    void SetRed(int value);
    void SetGreen(int value);
    void SetBlue(int value);
    void SetHue(int value);  // 360 is stored as 0
    void SetSaturation(int value);
    void SetBrightness(int value);

    // Whole-colour setters always call OnChange, even when nothing changed.
    void SetRGB(int red, int green, int blue);
    void SetHSB(int hue, int saturation, int brightness);
    void SetColor(ColorInt color);
    // Six hex digits without '#', red first. Anything else leaves the colour alone.
    void SetHex(std::string_view hex);

    ColorInt GetColor() const;
    std::string GetHex() const;

    // Turns the hue half a circle.
    void Complement();

private:
    void RgbChanged();
    void HsbChanged();
    void Notify();

    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    int hue_ = 0;
    int saturation_ = 0;
    int brightness_ = 0;
};

}  // namespace pigmora
