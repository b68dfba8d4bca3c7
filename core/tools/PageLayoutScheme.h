#pragma once
// The page layout tool's automatic colour scheme: from the current colour, a scheme
// and a tone, five (hue, saturation, brightness) triples T0..T4 and their colours
// C0..C4, then the fill of every part of the page preview and a readable text
// colour on each.

#include <array>
#include <vector>

#include "core/color/ColorConversions.h"

namespace pigmora {

// In the order of the scheme list.
enum class PageScheme { Complementary, Analogous, SameHue, Contrasting };
// In the order of the tone list.
enum class PageTone { Basic, Vivid, Sober, Bright, Dark, Pastel };

// Survives from one computation to the next: T4 keeps parts of the last one.
struct PageSchemeRecord {
    std::array<Hsb, 5> t{};
    std::array<ColorInt, 5> c{};
    bool computed = false;  // a computation has been made before
};

// Recomputes the record for the current colour. An achromatic colour (red = green =
// blue) ignores the tone, keeps T4's saturation and brightness from the computation
// before, and has a white page background where its own step would leave the range.
void ComputePageScheme(PageSchemeRecord& record, Rgb current, PageScheme scheme, PageTone tone);

// The colours of the preview, parts and texts.
struct PageColors {
    ColorInt header = 0;
    ColorInt footer = 0;
    ColorInt menu = 0;
    ColorInt background = 0;
    ColorInt content = 0;
    ColorInt title = 0;        // on the header
    ColorInt options = 0;      // on the menu column
    ColorInt contentText = 0;  // on the content area
    ColorInt emphasis = 0;     // on the content area
    ColorInt footerText = 0;   // on the footer
    friend bool operator==(const PageColors&, const PageColors&) = default;
};

// Fills from the record and the text colour that reads best on each.
PageColors PageColorsOf(const PageSchemeRecord& record, PageScheme scheme);

// Text on a fill: black when black contrasts strictly more than white, else white.
bool BlackTextReadsBetter(ColorInt fill);

// The colours in the order given, each only the first time it appears.
std::vector<ColorInt> DistinctColors(const std::vector<ColorInt>& colors);

}  // namespace pigmora
