/*
 * Builds the page preview's colour scheme from one current colour. ComputePageScheme turns the
 * colour into HSB, sets the five hues from the scheme, then sets saturation and brightness from
 * the tone, or by its own rule for an achromatic colour, and converts all five triples into the
 * record's colours. PageColorsOf then spreads those colours over the preview's parts and picks
 * black or white text for each fill. The record must have been computed before PageColorsOf reads
 * it; DistinctColors is a separate helper for removing repeats.
 */
#include "core/tools/PageLayoutScheme.h"

#include <algorithm>

#include "core/color/ColorHelpers.h"

namespace pigmora {

namespace {

constexpr ColorInt kBlack = 0;
constexpr ColorInt kWhite = 0xFFFFFF;
constexpr ColorInt kBlue = 0xFF0000;    // (0, 0, 255): blue is the high byte
constexpr ColorInt kYellow = 0x00FFFF;  // (255, 255, 0)

// Short local names for the shared percent helpers, so the long tone table below stays on one line
// per tone.
int Clamp(int value, int offset) { return ClampPercent(value, offset); }
int Bounce(int value, int offset) { return BouncePercent(value, offset); }

void SetHues(PageSchemeRecord& record, int h, PageScheme scheme)
{
    auto& t = record.t;
    // Wraps each hue offset back into 0..359; for example h = 300 with offset 180 gives 120.
    const auto at = [h](int offset) { return (h + offset) % 360; };
    // Only Contrasting assigns t[4].hue. The other schemes leave it as the previous computation
    // set it, or 0 before the first one.
    switch (scheme) {
    case PageScheme::Complementary:
        t[0].hue = at(0), t[1].hue = at(180), t[2].hue = at(0), t[3].hue = at(180);
        break;
    case PageScheme::Analogous:
        t[0].hue = at(0), t[1].hue = at(30), t[2].hue = at(330), t[3].hue = at(0);
        break;
    case PageScheme::SameHue:
        t[0].hue = at(0), t[1].hue = at(0), t[2].hue = at(0), t[3].hue = at(0);
        break;
    case PageScheme::Contrasting:
        t[0].hue = at(0), t[1].hue = at(120), t[2].hue = at(0), t[3].hue = at(120), t[4].hue = at(240);
        break;
    }
}

// Saturation and brightness of one triple.
void Set(Hsb& t, int saturation, int brightness)
{
    t.saturation = saturation;
    t.brightness = brightness;
}

// Every tone assigns saturation and brightness to all five triples, so T4 keeps only its hue from
// before. The sameHue branches change only T1, because with one hue throughout the menu would
// otherwise match the header.
void SetTone(PageSchemeRecord& record, int s, int b, PageScheme scheme, PageTone tone)
{
    auto& t = record.t;
    const bool sameHue = scheme == PageScheme::SameHue;
    switch (tone) {
    case PageTone::Basic:
        Set(t[0], s, b), Set(t[1], s, b), Set(t[2], Clamp(s, -90), Clamp(b, 80)), Set(t[3], Clamp(s, -95), 100);
        Set(t[4], s, b);
        if (sameHue) t[1].brightness = Bounce(b, 20);
        break;
    case PageTone::Vivid:
        Set(t[0], Clamp(s, 30), 100), Set(t[1], Clamp(s, 30), 100), Set(t[2], Clamp(s, -90), Clamp(b, 90));
        Set(t[3], Clamp(s, -95), 100), Set(t[4], Clamp(s, 30), 100);
        // T1 bounces from T0's saturation, which has already had 30 added, not from the raw s.
        if (sameHue) Set(t[1], Bounce(t[0].saturation, 20), Clamp(b, 10));
        break;
    case PageTone::Sober:
        Set(t[0], 25, b), Set(t[1], 35, b), Set(t[2], Clamp(s, -70), Clamp(b, 70)), Set(t[3], Clamp(s, -80), 90);
        Set(t[4], 35, b);
        if (sameHue) t[1].brightness = Clamp(b, -10);
        break;
    case PageTone::Bright:
        Set(t[0], 30, Clamp(b, 50)), Set(t[1], 30, Clamp(b, 50)), Set(t[2], Clamp(s, -90), Clamp(b, 90));
        Set(t[3], Clamp(s, -95), 100), Set(t[4], 30, Clamp(b, 50));
        if (sameHue) t[1].brightness = Clamp(b, 60);
        break;
    case PageTone::Dark:
        Set(t[0], s, 35), Set(t[1], s, 35), Set(t[2], 20, 80), Set(t[3], 20, 80), Set(t[4], 35, b);
        if (sameHue) t[1].brightness = Clamp(b, -10);
        break;
    case PageTone::Pastel:
        Set(t[0], 20, 90), Set(t[1], 20, 100), Set(t[2], 10, 100), Set(t[3], 10, 100), Set(t[4], 20, 90);
        break;
    }
}

// The tone is ignored here, and the hues have already been set by SetHues. T1 to T3 are greys,
// with saturation 0.
void SetAchromatic(PageSchemeRecord& record, int s, int b)
{
    auto& t = record.t;
    Set(t[0], s, b);
    Set(t[1], 0, Bounce(b, 30));
    // From 31 to 69 the step of 70 leaves the range either way: a mid grey gets a
    // white page rather than a black one.
    const int background = Bounce(b, 70);
    Set(t[2], 0, background < 0 ? 100 : background);
    // The modulo wraps the brightness into 0..99 before the offset: b = 50 gives 40, b = 10 gives
    // 0 and b = 100 gives 90.
    Set(t[3], 0, Clamp((b + 90) % 100, 20));
    // T4 keeps the last computation's saturation and brightness; before the first
    // there is none worth keeping, so it takes T3's.
    if (!record.computed) Set(t[4], t[3].saturation, t[3].brightness);
}

}  // namespace

void ComputePageScheme(PageSchemeRecord& record, Rgb current, PageScheme scheme, PageTone tone)
{
    const Hsb hsb = RGBToHSB(current.red, current.green, current.blue);
    SetHues(record, hsb.hue, scheme);
    // Only exact equality of the three components counts as achromatic. A near-grey still goes
    // through the tone table.
    if (current.red == current.green && current.green == current.blue)
        SetAchromatic(record, hsb.saturation, hsb.brightness);
    else
        SetTone(record, hsb.saturation, hsb.brightness, scheme, tone);
    // This must come after SetAchromatic, which checks the flag to decide whether T4 has anything
    // worth keeping.
    record.computed = true;
    // All five colours are rebuilt, including C4, even in schemes whose preview never shows it.
    for (int i = 0; i < 5; ++i) {
        const Hsb& t = record.t[i];
        const Rgb rgb = HSBToRGB(t.hue, t.saturation, t.brightness);
        record.c[i] = MakeColor(rgb.red, rgb.green, rgb.blue);
    }
}

bool BlackTextReadsBetter(ColorInt fill)
{
    // The comparison is strict, so a fill where black and white contrast equally gets white text.
    return ColorContrast(fill, kBlack).percent > ColorContrast(fill, kWhite).percent;
}

PageColors PageColorsOf(const PageSchemeRecord& record, PageScheme scheme)
{
    PageColors colors;
    colors.header = record.c[0];
    // Only the Contrasting scheme gives the footer its own colour; every other scheme repeats the
    // header.
    colors.footer = scheme == PageScheme::Contrasting ? record.c[4] : record.c[0];
    colors.menu = record.c[1];
    colors.background = record.c[2];
    colors.content = record.c[3];
    const auto text = [](ColorInt fill) { return BlackTextReadsBetter(fill) ? kBlack : kWhite; };
    colors.title = text(colors.header);
    colors.options = text(colors.menu);
    colors.contentText = text(colors.content);
    // Emphasis follows the same test as contentText: blue goes with black text and yellow with
    // white.
    colors.emphasis = BlackTextReadsBetter(colors.content) ? kBlue : kYellow;
    colors.footerText = text(colors.footer);
    return colors;
}

// A linear search for each element keeps the first occurrence in input order. An empty input gives
// an empty result.
std::vector<ColorInt> DistinctColors(const std::vector<ColorInt>& colors)
{
    std::vector<ColorInt> distinct;
    for (ColorInt color : colors) {
        if (std::find(distinct.begin(), distinct.end(), color) == distinct.end()) distinct.push_back(color);
    }
    return distinct;
}

}  // namespace pigmora
